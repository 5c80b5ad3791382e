// A puzzle's Force, read from the steps that solve it: the hardest kind of
// step its solving needs, and how many steps of that kind.
//
//   Force 1  rules and single clues only (no step above UnIndice)
//   Force 2  the deductions assistant's reasoning, at most twice
//   Force 3  the deductions assistant's reasoning, three times or more
//   Force 4  two clues together, at most twice
//   Force 5  two clues together, three times or more
//   Force 6  a hypothesis one level deep, at most twice
//   Force 7  a hypothesis, three times or more, or deeper reasoning
//
// The step finder takes the simplest step first, so the hardest kind it needs
// is one no simpler reasoning avoids.
#pragma once

#include <vector>

#include "solveur/Etapes.hpp"

namespace amarovelis::generateur {

struct TNote {
    solveur::TGenreEtape Genre = solveur::TGenreEtape::Regle;
    // Steps of the hardest kind.
    int Nombre = 0;
    // Every step.
    int Etapes = 0;
};

// Below this many steps of its hardest kind a puzzle is the easier Force of
// the pair.
constexpr int kEtapesForceHaute = 3;

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes);

// 1..7.
int ForceDeNote(const TNote& note);

}  // namespace amarovelis::generateur
