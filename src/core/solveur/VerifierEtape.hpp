// The checker of the step finder's certificates. It trusts nothing the finder
// computed: it searches, by itself, the solutions that a step's premises and
// cited clues alone allow, and shares no reasoning code with the finder.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "Forme.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::solveur {

// True exactly when the step holds:
// - a step with no chain: every solution of the one-to-one matching that
//   agrees with its premises and satisfies the clues it cites gives its cell
//   its mark (a contradiction link: no such solution at all);
// - a hypothesis: with the other mark supposed on its cell, each link of the
//   chain holds in turn, reading only the supposed mark, earlier links and
//   the step's own premises, citing only the step's clues, and the last link
//   is a contradiction.
// Rules and deductions cite no clue: the matching alone forces them.
// The cells and elements are those of a grid of that shape.
bool VerifierEtape(TForme forme, const TEtape& etape,
                   const std::vector<indices::TIndiceGrille>& indices);

// One link of a chain on its own, a contradiction link included (it holds
// when its premises and clues or rule admit no solution).
bool VerifierMaillon(TForme forme, const TEtape& maillon,
                     const std::vector<indices::TIndiceGrille>& indices);

// The same, and every premise holds that mark on the board.
bool VerifierEtape(const TEtape& etape, const std::vector<indices::TIndiceGrille>& indices,
                   const TDocGrille& plateau);

}  // namespace amarovelis::solveur
