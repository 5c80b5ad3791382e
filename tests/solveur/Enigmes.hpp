// Puzzles for the solver's tests: a small named grid, random solutions and
// random clues that hold in them, drawn from a seeded engine.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::essais {

// Prénom (Bruno, Chloé, ...), Animal, Couleur and the ordered Âge (7 to 11):
// blank cells, no move. On another shape, the first k - 1 of Prénom, Animal,
// Couleur, Ville and Sport, then Âge (from 7), n elements each.
TDocGrille GrilleNommee(TForme forme = kFormeGrd);

// An integer in 0..n-1 (the engine's own bits, never a library distribution).
int Tirer(std::mt19937_64& g, int n);

solveur::TSolution SolutionAleatoire(std::mt19937_64& g, TForme forme = kFormeGrd);

// A clue of a kind drawn among all five (true/false, smaller/greater,
// chronology, gap with or without its direction, either-or) that holds in s.
// The last category is the ordered one; the clue's shape is the solution's.
indices::TIndiceGrille IndiceAleatoire(std::mt19937_64& g, const solveur::TSolution& s);

// Clues drawn until they leave one solution (or nombreMax are drawn).
std::vector<indices::TIndiceGrille> IndicesJusquAUne(std::mt19937_64& g,
                                                     const solveur::TSolution& s, int nombreMax);

// Leaves out, from the last on, every clue that the others do without: the
// clues still leave one solution, none of them superfluous.
std::vector<indices::TIndiceGrille> Reduire(std::vector<indices::TIndiceGrille> liste,
                                            TForme forme = kFormeGrd);

// Writes the mark that s gives a cell, as a move without rules.
void Poser(TDocGrille& doc, const TCellule& cellule, TMarque marque);

// Whether the board's marks are exactly those of the solution s.
bool PlateauEgal(const TDocGrille& doc, const solveur::TSolution& s);

// Shorthands for clues: element r.e.
indices::TElementIndice El(int r, int e);
indices::TIndiceGrille Vrai(int r1, int e1, int r2, int e2);
indices::TIndiceGrille Faux(int r1, int e1, int r2, int e2);

}  // namespace amarovelis::essais
