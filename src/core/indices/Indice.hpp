// A clue as a value: its kind and its elements, typed (category, element),
// never names. The notebook stores clues, the assistants propose marks from
// them, the solver and the step finder reason on them, the generator draws
// them.
#pragma once

#include <compare>
#include <variant>

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Paires.hpp"

namespace amarovelis::indices {

using amarovelis::TElementIndice;

// "X is Y", "X is not Y", and for an ordered category of Y: "X's value in
// Y's category is smaller (or greater) than Y", strictly.
struct TIndiceVraiFaux {
    TElementIndice Premier;
    TRelation Relation = TRelation::Vrai;  // never Aucune
    TElementIndice Second;
    friend bool operator==(const TIndiceVraiFaux&, const TIndiceVraiFaux&) = default;
};

// In the ordered category Chrono: P comes before M, which comes before G,
// with the distance from P to M (Moins) and from M to G (Plus) when known.
struct TIndiceChrono {
    int Chrono = 1;
    TElementIndice P;
    TDistance Moins = TDistance::Inconnue;
    TElementIndice M;
    TDistance Plus = TDistance::Inconnue;
    TElementIndice G;
    friend bool operator==(const TIndiceChrono&, const TIndiceChrono&) = default;
};

// In the ordered category Chrono, (1) and (2) lie Ecart places apart (1..n - 1;
// 0 when unknown); with SensConnu, (1) is the smaller.
struct TIndiceEcart {
    int Ecart = 0;
    int Chrono = 1;
    TElementIndice Un;
    TElementIndice Deux;
    bool SensConnu = true;
    friend bool operator==(const TIndiceEcart&, const TIndiceEcart&) = default;
};

// X goes with A or with B, never with both (A and B of categories other than
// X's; they may share a category).
struct TIndiceOuBien {
    TElementIndice X;
    TElementIndice A;
    TElementIndice B;
    friend bool operator==(const TIndiceOuBien&, const TIndiceOuBien&) = default;
};

using TIndiceGrille = std::variant<TIndiceVraiFaux, TIndiceChrono, TIndiceEcart, TIndiceOuBien>;

}  // namespace amarovelis::indices
