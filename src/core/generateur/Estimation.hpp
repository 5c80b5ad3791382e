// A quick first grade, to spare the step finder the puzzles that cannot have
// the Force asked: the same reasoning as the step finder, simplest first, but
// every conclusion of a kind applied at once and no check against the
// solutions (each conclusion follows from the marks and clues, all sound). The
// hardest kind it needs is, nearly always, the step finder's; the step
// finder's grade alone decides.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::generateur {

// The hardest kind needed to fill the board from plateau: Regle, UnIndice,
// Deduction or DeuxIndices; Hypothese when those leave the board unfinished.
solveur::TGenreEtape EstimerGenre(const TDocGrille& plateau,
                                  const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::generateur
