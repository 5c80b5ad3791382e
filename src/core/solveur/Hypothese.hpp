// A hypothesis one level deep: a mark supposed on a cell, followed by the
// rules, single clues, the deductions and pairs of clues until the marks
// cannot all hold.
#pragma once

#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// The conclusions drawn from the marks, until a contradiction or nothing new.
struct TPropagation {
    std::vector<TConclusion> Chaine;
    std::optional<TContradiction> Contradiction;
    TMarques Marques{};
};

TPropagation Propager(const TDocGrille& noms, const TMarques& depart,
                      const std::vector<indices::TIndiceGrille>& liste);

// Supposes marque on the cell and propagates; when that ends in a
// contradiction, the step that marks the cell the other way, its chain of
// reasoning reduced to what the contradiction rests on.
std::optional<TConclusion> Refuter(const TDocGrille& noms, const TMarques& marques,
                                   const TCellule& cellule, TMarque supposee,
                                   const std::vector<indices::TIndiceGrille>& liste);

// The pairs of clues worth reading together: they share an element, or read
// the same ordered category.
std::vector<std::vector<int>> PairesDIndices(const std::vector<indices::TIndiceGrille>& liste);

constexpr long kBudgetModele = 20000;

}  // namespace amarovelis::solveur
