// Building a clue set that fixes one solution: clues are added until the
// solver finds no other, then every clue that the others make unnecessary is
// taken out.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Parallele.hpp"
#include "generateur/Tirage.hpp"
#include "indices/Indice.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::generateur {

// Clues, each true in the solution, until it is the only one. Each clue added
// rules out the other solution the solver last found, so every solver call
// makes progress; a candidate that leaves that solution standing is drawn
// again without asking the solver. plateau is a blank board of the grid. The
// other solutions found on the way go to temoins when given.
// inutile, when given, stops the work between two searches; what is left
// then is no use.
std::vector<indices::TIndiceGrille> AjouterJusquAUnique(
    THasard& hasard, const TDocGrille& plateau, const solveur::TSolution& solution, int ordonnee,
    const TPoidsGenres& poids, std::vector<solveur::TSolution>* temoins = nullptr,
    const TInutile& inutile = {});

// Takes out, in a random order, every clue whose removal leaves the solution
// unique: none left can go, so none follows from the others, a fortiori none
// repeats or follows from a single other one. indices must fix one solution.
// temoins: other solutions, known beforehand (those met while adding the
// clues) or met here, kept for the next minimal set of the same draw.
void RendreMinimal(THasard& hasard, const TDocGrille& plateau,
                   std::vector<indices::TIndiceGrille>& indices,
                   std::vector<solveur::TSolution>& temoins, const TInutile& inutile = {});

}  // namespace amarovelis::generateur
