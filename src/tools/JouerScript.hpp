// Runs the commands of a script on a grid session, the very commands the main
// window gives for its pop-up menu, undo and erase buttons and assistants.
#pragma once

#include <ostream>
#include <vector>

#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

// The commands refused, in the order of their lines: the first that the full
// journal refused a change, and each hypothesis line with no hypothesis to
// act on or nine already open, which leaves the board as it was. The run
// goes on after a refusal, as the window goes on after telling the user.
// What the assistants' lines list is written on the output.
std::vector<TErreurScript> JouerScript(TPartie& partie, const TRegles& regles,
                                       const std::vector<TInstruction>& instructions,
                                       std::ostream& sortie);

}  // namespace amarovelis::outil
