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

// Simple reasoning is the rules and single clues only; the full one adds the
// deductions and pairs of clues.
TPropagation Propager(const TDocGrille& noms, const TMarques& depart,
                      const std::vector<indices::TIndiceGrille>& liste, bool complete = true);

// The board with what the rules and single clues conclude, so that the
// solver's search starts from fewer candidates; the board itself when that
// ends in a contradiction (the search then finds none either).
TMarques Renforcer(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste);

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
constexpr long kBudgetPaire = 4000;

}  // namespace amarovelis::solveur
