// What a clue proposes against the board: typed marks with their reasons.
// For the assistants' kinds these are exactly what their dialogs place, in
// the same order, duplicates included: the engines' typed results taken
// through the names at the edge (Homonymes.hpp), so that elements that share
// a name stay one, as the dialogs see them.
#pragma once

#include <optional>
#include <vector>

#include "Indice.hpp"
#include "Proposition.hpp"
#include "Trouvaille.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

// True/false: the pairs of "&Placer". Chronology: the list of "Rechercher les
// Indices" (nothing when it warns). Gap: the list of "Rechercher les Indices"
// from a fresh dialog. Ou bien: A and B never together (when of two
// categories); X without A gives X with B, X with A gives X without B, and
// the same the other way round, each only when the board does not hold it yet.
std::vector<TProposition> Propositions(const TIndiceGrille& indice, const TDocGrille& doc);

// "Rechercher les déductions" as proposals.
std::vector<TProposition> PropositionsDeductions(const TDocGrille& doc);

// An assistant's list as its dialog places it: an item whose elements' names
// pair several cells gives each of them, in the order placing visits them.
std::vector<TProposition> PropositionsDe(const TDocGrille& doc,
                                         const std::vector<TTrouvaille>& liste);

// The cell that pairs two elements of different categories; nothing for one
// category.
std::optional<TCellule> CelluleDe(TForme forme, const TElementIndice& a, const TElementIndice& b);

}  // namespace amarovelis::indices
