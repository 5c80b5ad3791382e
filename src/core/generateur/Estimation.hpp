// A quick grade, to spare the step finder the puzzles that cannot have the
// Force asked: the step finder's own reasoning, in its order, one mark at a
// time, without its check of each step against every solution (each
// conclusion here follows from sound marks and the clues). It nearly always
// gives the step finder's grade; the step finder's grade alone decides.
#pragma once

#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "generateur/Note.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Lectures.hpp"

namespace amarovelis::generateur {

// The steps from plateau to a full board, graded; Hypothese when rules,
// single clues, deductions and pairs of clues leave it unfinished. Stops
// early, with what it has, once the grade is past forceMaximale.
TNote EstimerNote(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& indices,
                  int forceMaximale = 7, solveur::TPlacementsPartages* partages = nullptr);

// Whether rules, single clues, deductions and pairs of clues leave the board
// unfinished. Every conclusion of a round is applied at once: the reasoning
// only adds sound marks, so the board where it stops does not depend on the
// order, and the rounds are far fewer than the marks.
bool BloqueSansHypothese(const TDocGrille& plateau,
                         const std::vector<indices::TIndiceGrille>& indices,
                         solveur::TPlacementsPartages* partages = nullptr);

// Whether the rules and single clues alone fill the board, read the same way.
// The step finder tries them first, so it then needs nothing harder: the
// grade is Force 1 or 2. Fewer clues, or fewer marks, never let them conclude
// more.
bool ResoluParIndicesSeuls(const TDocGrille& plateau,
                           const std::vector<indices::TIndiceGrille>& indices,
                           solveur::TPlacementsPartages* partages = nullptr);

// Whether the rules and the clues read alone, each without the board's
// marks, fill the board: the step finder then needs nothing harder, and the
// grade is Force 1.
bool ResoluParIndicesLusSeuls(const TDocGrille& plateau,
                              const std::vector<indices::TIndiceGrille>& indices,
                              solveur::TPlacementsPartages* partages = nullptr);

}  // namespace amarovelis::generateur
