// A clue read against a solution that may still be partly built: each clue
// is true, false, or not yet decided by the partners placed so far.
#pragma once

#include <array>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::solveur {

// Partners placed so far: Part[r][e] is the element of category r that goes
// with element e of category 1, Inv[r][v] the element of category 1 that goes
// with element v of category r; 0 while not placed. Category 1 is placed
// from the start.
struct TEtatPartiel {
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> Part{};
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> Inv{};

    // Category 1 placed for its n elements.
    explicit TEtatPartiel(int elements);
    void Placer(int r, int e, int v) {
        Part[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)] = v;
        Inv[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] = e;
    }
    void Retirer(int r, int e, int v) {
        Part[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)] = 0;
        Inv[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] = 0;
    }
    // The element of category k that goes with x, 0 when not known yet.
    int Position(const indices::TElementIndice& x, int k) const;
};

enum class TVerite { Faux = 0, Vrai = 1, Indecis = 2 };

// Whether x and y go together.
TVerite Ensemble(const TEtatPartiel& etat, const indices::TElementIndice& x,
                 const indices::TElementIndice& y);

TVerite Evaluer(const indices::TIndiceGrille& indice, const TEtatPartiel& etat);

// The categories a clue reads, as bits 1..k: its elements' and its ordered one.
unsigned RubriquesLues(const indices::TIndiceGrille& indice);

}  // namespace amarovelis::solveur
