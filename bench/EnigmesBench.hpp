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

// A typical puzzle: a dozen clues of every kind, drawn at random, that leave
// one solution.
TEnigme EnigmeTypique();

// The hardest puzzle the tests draw: twelve clues, no superfluous one, and
// hypotheses needed on the way.
TEnigme EnigmeDifficile();

}  // namespace amarovelis::bench
