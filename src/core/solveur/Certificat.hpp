// The step finder's conclusions made into certificates: the marks they read
// and the clues they cite, checked by VerifierEtape and cut down to what they
// cannot do without.
#pragma once

#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// The conclusion drawn from the marks as a checked step: it reads the marks
// its reasoning names, or else those of the zones between the categories it
// involves, or else every mark; then each cited clue and each premise is left
// out in turn, and stays out when the step still holds (one pass leaves an
// irreducible set: fewer constraints only admit more solutions). Its kind
// follows from what is left: one clue without premise is the clue read alone.
// A contradiction (conclusion.Cellule unused) is a link that admits no
// solution. Nothing when no certificate holds.
// tirees, for a link of a chain, lists the cells the chain drew before it, in
// order: a premise among the later of them is left out first, so that the
// link reads the board and the early links rather than the late ones, and
// the chain that the links read stays short. The marks are those of a grid
// of that shape.
std::optional<TEtape> Certifier(TForme forme, const TMarques& marques,
                                const TConclusion& conclusion,
                                const std::vector<indices::TIndiceGrille>& liste,
                                bool contradiction = false,
                                const std::vector<TCellule>& tirees = {});

// A contradiction found by the reasoning, as a certificate.
std::optional<TEtape> CertifierContradiction(TForme forme, const TMarques& marques,
                                             const TContradiction& contradiction,
                                             const std::vector<indices::TIndiceGrille>& liste,
                                             const std::vector<TCellule>& tirees = {});

}  // namespace amarovelis::solveur
