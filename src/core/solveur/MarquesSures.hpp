// The marks the rules and each clue alone conclude from the board, to a
// fixed point: what holds in every solution that agrees with the board, the
// solver's starting point.
#pragma once

#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// The board's marks with every conclusion of rules A, B, C and of each clue
// read alone, until none is new; nothing when they cannot all hold (then no
// solution agrees with the board and the clues). The clues are read once
// each per pass, never in pairs: the cost grows with their number, not its
// square.
std::optional<TMarques> MarquesSures(const TDocGrille& plateau,
                                     const std::vector<indices::TIndiceGrille>& liste);

}  // namespace amarovelis::solveur
