// The "paire" lines of a script that can place nothing on this grid: a
// silent line would let a misspelt name pass for a played move.
#pragma once

#include <string>
#include <vector>

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::outil {

struct TInstruction;

// One warning per such line, with its line number: a name that is no
// element's, or two elements of one category, which no cell pairs.
std::vector<std::string> AvertissementsPaires(const TDocGrille& doc,
                                              const std::vector<TInstruction>& instructions);

}  // namespace amarovelis::outil
