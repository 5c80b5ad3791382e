// The grids the benchmarks work on.
#pragma once

#include <string>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Zones.hpp"

namespace amarovelis::bench {

// Whether a cell pairs two elements of the benchmarks' hidden solution.
bool EstSolution(const TCellule& cellule);

// The sample grid shipped with the tests.
const std::string& CheminZoo();

// The sample grid's puzzle with a full journal: 599 moves that leave a
// realistic mix of O and N on the board.
TDocGrille GrilleDe599Coups();

// A board that a single "Non" with all three rules turns into a whole
// solution, and that command.
struct TCascade {
    TDocGrille Avant;
    TCellule Commande;
    TRegles Regles;
};
TCascade PireCascade();

}  // namespace amarovelis::bench
