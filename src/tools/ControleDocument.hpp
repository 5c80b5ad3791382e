// What "create" checks on a whole document before writing it: what the
// program could not hold, and what its design dialog would warn about.
#pragma once

#include <vector>

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::outil {

struct TAvis;

// Errors: no title (no grid without one), a control character in a one-line
// text (title, difficulty, category and element names). Warning: two
// elements of one name, in the design dialog's words.
void ControlerDocument(const TDocGrille& doc, std::vector<TAvis>& avis);

}  // namespace amarovelis::outil
