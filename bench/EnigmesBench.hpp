// The puzzles the solver's benchmarks work on.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::bench {

struct TEnigme {
    TDocGrille Plateau;  // blank, names set
    std::vector<indices::TIndiceGrille> Indices;
};

// A blank grid with names and an ordered fourth category.
TDocGrille GrilleBlanche();

// A typical puzzle: eleven clues of every kind that leave one solution.
TEnigme EnigmeTypique();

}  // namespace amarovelis::bench
