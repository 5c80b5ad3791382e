// A puzzle's Force, read from the steps that solve it: which reasoning they
// need (each step's Niveau), how many clues one step combines, how long a
// hypothesis runs, and how many steps of each kind.
//
//   Force 1  the rules and clues read alone, without the board
//   Force 2  a clue read against the board's marks
//   Force 3  the deductions assistant's reasoning, or two clues together
//            once or twice
//   Force 4  two clues together, 3 to 5 times
//   Force 5  two clues together, 6 times or more
//   Force 6  a hypothesis one level deep, each chain at most 4 links long
//   Force 7  a hypothesis two levels deep, or a chain of 5 links or more
//
// A chain's links are counted without the rules' own: the board applies
// those by itself, as it does between steps. A puzzle whose solving needs the
// solutions themselves (Elimination) is past Force 7: the generator keeps none.
//
// The step finder takes the simplest step first, so the hardest kind it needs
// is one no simpler reasoning avoids.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "solveur/Etapes.hpp"

namespace amarovelis::generateur {

struct TNote {
    // The hardest reasoning a step needs.
    solveur::TGenreEtape Genre = solveur::TGenreEtape::Regle;
    // The most clues one step reads together.
    int Indices = 0;
    // The longest hypothesis, in links that are not the rules'.
    int Chaine = 0;
    // Steps of each kind, by TGenreEtape's value.
    std::array<int, 9> ParGenre{};
    // Every step.
    int Etapes = 0;

    int De(solveur::TGenreEtape genre) const { return ParGenre[static_cast<std::size_t>(genre)]; }
    // The steps a person reasons out: every step but the rules'.
    int Raisonnees() const { return Etapes - De(solveur::TGenreEtape::Regle); }
};

constexpr int kPairesForce4 = 3;
constexpr int kPairesForce5 = 6;
constexpr int kMaillonsForce7 = 5;
// The grade of a puzzle past the scale.
constexpr int kForceHorsEchelle = 8;

// A hypothesis's links that are not the rules', those of the hypotheses
// within it included.
int Maillons(const solveur::TEtape& etape);

// One step more: the Force can only stay or grow.
void AjouterEtape(TNote& note, const solveur::TEtape& etape);
// The same from what a quick reading knows of a step.
void AjouterEtape(TNote& note, solveur::TGenreEtape genre, int indices, int maillons);

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes);

// 1..7, or kForceHorsEchelle.
int ForceDeNote(const TNote& note);

}  // namespace amarovelis::generateur
