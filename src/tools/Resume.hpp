// The readable summary of "show".
#pragma once

#include <QString>

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::outil {

// Title, statement, difficulty, categories (the ordered ones marked),
// elements, clues, number of moves, then the six zones as grids of O, N and
// "." (blank). The document is expected after the replay of its journal.
QString FormerResume(const TDocGrille& doc);

}  // namespace amarovelis::outil
