// The clue notebook as amarovelis-grd lists it: "indices" and "show".
#pragma once

#include <string>

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {
class TCarnet;
}  // namespace amarovelis::indices

namespace amarovelis::outil {

// One line a clue, "  3. sentence", an unticked one marked « (écarté) »; an
// unreadable line as « illisible (ligne 7) : » and the line itself. UTF-8,
// indented by two blanks; empty when the notebook holds nothing.
std::string ListerCarnet(const indices::TCarnet& carnet, const TDocGrille& doc);

}  // namespace amarovelis::outil
