// Marks that follow from each clue alone, written on a board for the solver:
// its search prunes a mark before it tries a partner, a clue only once the
// partners it reads are placed. The marks hold in every solution of the
// clues, so the count of solutions does not change, only its speed.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::generateur {

// The board with, for each clue: "O" for true, "N" for false; the ranks
// an element cannot take in the ordered category (smaller than, before,
// after, gaps); "N" between two elements that a clue sets apart.
TDocGrille PlateauDesIndices(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::generateur
