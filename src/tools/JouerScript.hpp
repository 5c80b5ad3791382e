// Runs the commands of a script on a grid session, the very commands the main
// window gives for its pop-up menu, undo and erase buttons and assistants.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

namespace amarovelis {
class TPartie;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

struct TInstruction;

// The line of the first command that the full journal refused a change;
// nothing when the journal always had room. The run goes on after a refusal,
// as the window goes on after telling the user.
// What the assistants' lines list is written on the output.
std::optional<int> JouerScript(TPartie& partie, const TRegles& regles,
                               const std::vector<TInstruction>& instructions, std::ostream& sortie);

}  // namespace amarovelis::outil
