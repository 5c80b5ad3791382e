// A puzzle's Force, read from the steps that solve it: the hardest reasoning
// its solving needs (each step's Niveau), and how many steps of that kind.
//
//   Force 1  rules and single clues only, fewer than 45 steps from the clues
//            (the rules place the rest)
//   Force 2  rules and single clues only, 45 steps from the clues or more
//   Force 3  the deductions assistant's reasoning, or two clues together once
//   Force 4  two clues together, 2 to 4 times
//   Force 5  two clues together, 5 times or more
//   Force 6  a hypothesis one level deep, once or twice
//   Force 7  a hypothesis three times or more, or deeper reasoning
//
// The step finder takes the simplest step first, so the hardest kind it needs
// is one no simpler reasoning avoids. The thresholds split the puzzles that
// the generator draws into Forces that each come up often enough.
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

constexpr int kUnIndiceForce2 = 45;
constexpr int kDeuxIndicesForce4 = 2;
constexpr int kDeuxIndicesForce5 = 5;
constexpr int kHypothesesForce7 = 3;

// One step more: the grade can only stay or grow.
void AjouterEtape(TNote& note, solveur::TGenreEtape genre);

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes);

// 1..7.
int ForceDeNote(const TNote& note);

}  // namespace amarovelis::generateur
