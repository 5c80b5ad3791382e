// A hypothesis one level deep: a mark supposed on a cell, followed by the
// rules, single clues, the deductions and pairs of clues until the marks
// cannot all hold.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// A chain as long as it runs.
constexpr std::size_t kSansPlafond = std::numeric_limits<std::size_t>::max();
// A propagation followed until it ends.
constexpr int kSansLimite = std::numeric_limits<int>::max();

// The conclusions drawn from the marks, until a contradiction or nothing new.
struct TPropagation {
    std::vector<TConclusion> Chaine;
    // The marks each conclusion of the chain was drawn from.
    std::vector<TMarques> Avant;
    std::optional<TContradiction> Contradiction;
    TMarques Marques{};
    // Drawn level by level: the levels drawn before the contradiction.
    int Niveaux = 0;
};

// Simple reasoning is the rules and single clues only; the full one adds the
// deductions and pairs of clues.
TPropagation Propager(const TDocGrille& noms, const TMarques& depart,
                      const std::vector<indices::TIndiceGrille>& liste, bool complete = true);

// The same breadth-first: each level draws everything that the rules, the
// single clues and the deductions conclude from the marks of the level
// before, and the pairs of clues too when paires is set or when nothing else
// draws a mark; until a contradiction or nothing new. Its chains are shallow:
// a conclusion comes at the first level its premises allow. It stops after
// niveauxMax levels, without a contradiction when none came by then.
TPropagation PropagerParNiveaux(const TDocGrille& noms, const TMarques& depart,
                                const std::vector<indices::TIndiceGrille>& liste, bool paires,
                                int niveauxMax = kSansLimite);
TPropagation SupposerParNiveaux(const TDocGrille& noms, const TMarques& marques,
                                const TCellule& cellule, TMarque supposee,
                                const std::vector<indices::TIndiceGrille>& liste, bool paires,
                                int niveauxMax = kSansLimite);

// The board with what the rules and single clues conclude, so that the
// solver's search starts from fewer candidates; the board itself when that
// ends in a contradiction (the search then finds none either).
TMarques Renforcer(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste);

// The propagation that follows the mark supposed on the cell.
TPropagation Supposer(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
                      TMarque supposee, const std::vector<indices::TIndiceGrille>& liste);

// Supposes marque on the cell and propagates; when that ends in a
// contradiction, the step that marks the cell the other way, its chain the
// links the contradiction rests on, each a checked certificate.
std::optional<TEtape> Refuter(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee,
                              const std::vector<indices::TIndiceGrille>& liste);

// The same from the propagation p that followed the supposed mark and ended
// in a contradiction; nothing when its chain would run past plafond links.
std::optional<TEtape> Prouver(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee, const TPropagation& p,
                              const std::vector<indices::TIndiceGrille>& liste,
                              std::size_t plafond = kSansPlafond);

// The same step as the reasoning found it, unchecked and without sentences:
// its links are the conclusions the contradiction rests on, each reading only
// the marks a clue's conclusion cannot do without (found by leaving each out
// in turn, the others kept). Its chain, often shorter than the certificate's,
// only ranks the refutations.
TEtape Esquisser(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
                 TMarque supposee, const TPropagation& p,
                 const std::vector<indices::TIndiceGrille>& liste);

// Two levels deep: the mark supposed on the cell, then on another cell each
// mark in turn; when both end in a contradiction, the step that marks the
// first cell the other way (both cases are followed before either is made a
// certificate). Each refutation tried counts against budget.
std::optional<TEtape> RefuterDeuxNiveaux(const TDocGrille& noms, const TMarques& marques,
                                         const TCellule& cellule, TMarque supposee,
                                         const std::vector<indices::TIndiceGrille>& liste,
                                         int& budget);

// The step that refutes the mark supposed on the cell, from the propagation
// that followed it and the last links (certified, the contradiction last):
// the conclusions of p that those read, certified against the marks each was
// drawn from, then the last links; the board marks the links read are the
// step's premises, their clues its clues. Nothing when it does not check, or
// when its chain would run past plafond links (the links past it are not made).
std::optional<TEtape> Chainer(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee, const TPropagation& p,
                              std::vector<TEtape> derniers,
                              const std::vector<indices::TIndiceGrille>& liste, TGenreEtape genre,
                              std::size_t plafond = kSansPlafond);

// The same unchecked: each conclusion of p that a later link reads becomes a
// link that reads only the marks its reasoning cannot do without.
TEtape Relier(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
              TMarque supposee, const TPropagation& p, std::vector<TEtape> derniers,
              const std::vector<indices::TIndiceGrille>& liste, TGenreEtape genre);

// The contradiction p ended in, as an unchecked link.
TEtape ContradictionBrute(const TDocGrille& noms, const TPropagation& p,
                          const std::vector<indices::TIndiceGrille>& liste);

// The pairs of clues worth reading together: they share an element, or read
// the same ordered category.
std::vector<std::vector<int>> PairesDIndices(const std::vector<indices::TIndiceGrille>& liste);

constexpr long kBudgetModele = 20000;
constexpr long kBudgetPaire = 4000;
// Refutations that the search two levels deep may try for one step.
constexpr int kBudgetDeuxNiveaux = 60;

}  // namespace amarovelis::solveur
