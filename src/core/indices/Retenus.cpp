/*
 * Picks the ticked, readable clues out of a notebook and drops repeats. Each clue is reduced by
 * FormeCanonique and written as a play line, and a set of those lines tells whether it was already
 * seen.
 */
#include "Retenus.hpp"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>

#include "Carnet.hpp"
#include "LigneJeu.hpp"

namespace amarovelis::indices {

namespace {

template <typename T>
void Ordonner(T& a, T& b) {
    if (b < a) {
        std::swap(a, b);
    }
}

}  // namespace

TIndiceGrille FormeCanonique(const TIndiceGrille& indice) {
    TIndiceGrille forme = indice;
    if (auto* v = std::get_if<TIndiceVraiFaux>(&forme)) {
        // Only "is" and "is not" read the same both ways; swapping the sides of "less than" would
        // reverse the clue.
        if (v->Relation == TRelation::Vrai || v->Relation == TRelation::Faux) {
            Ordonner(v->Premier, v->Second);
        }
    } else if (auto* e = std::get_if<TIndiceEcart>(&forme)) {
        if (!e->SensConnu) {
            Ordonner(e->Un, e->Deux);
        }
    } else if (auto* o = std::get_if<TIndiceOuBien>(&forme)) {
        Ordonner(o->A, o->B);
    }
    return forme;
}

TIndicesRetenus IndicesRetenus(const TCarnet& carnet) {
    TIndicesRetenus retenus;
    if (carnet.Etranger()) {
        return retenus;
    }
    // The canonical play line stands for the clue: a notebook of thousands
    // of lines is sorted out in one pass.
    std::unordered_set<std::string> vus;
    const auto& entrees = carnet.Entrees();
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        // The order of these tests matters: an unticked clue must not enter the set, or it would
        // hide a ticked copy further down.
        if (entrees[k].Indice && entrees[k].Coche &&
            vus.insert(LigneJeu(FormeCanonique(*entrees[k].Indice))).second) {
            // The clue is kept as written, not in its canonical form.
            retenus.Indices.push_back(*entrees[k].Indice);
            // Counts skipped entries too: if the first is unticked, the second still gets number
            // 2.
            retenus.Numeros.push_back(static_cast<int>(k) + 1);
        }
    }
    return retenus;
}

}  // namespace amarovelis::indices
