// The board as the solver reads it: for each ordered pair of categories and
// each element of the first, the elements of the second it may still go with.
#pragma once

#include <array>
#include <cstdint>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis::solveur {

// A set of elements 1..n as bits 1..n.
using TEnsemble = std::uint16_t;
// Every element of a category of n.
constexpr TEnsemble Tous(int n) {
    return static_cast<TEnsemble>((1U << static_cast<unsigned>(n + 1)) - 2U);
}

constexpr TEnsemble Singleton(int e) {
    return static_cast<TEnsemble>(1U << static_cast<unsigned>(e));
}

// The two elements a cell pairs: (A, a) on its row, (B, b) on its column.
struct TPaire {
    int A = 1;
    int a = 1;
    int B = 2;
    int b = 1;
};

TPaire PaireDe(TForme forme, const TCellule& cellule);
// The cell that pairs element a of category A with element b of category B
// (A != B), whichever of the two lies on the rows; zone 0 for no such cell.
TCellule CelluleDe(TForme forme, int A, int a, int B, int b);
// The same on the 4 x 5 grid.
TPaire PaireDe(const TCellule& cellule);
TCellule CelluleDe(int A, int a, int B, int b);

struct TPermis {
    TForme Forme = kFormeGrd;
    // Masque[A][B][a]: the elements of B that element a of A may go with.
    std::array<std::array<std::array<TEnsemble, kElementsStockes + 1>, kRubriquesStockees + 1>,
               kRubriquesStockees + 1>
        Masque{};

    TEnsemble De(int A, int a, int B) const {
        return Masque[static_cast<std::size_t>(A)][static_cast<std::size_t>(B)]
                     [static_cast<std::size_t>(a)];
    }
    TEnsemble& De(int A, int a, int B) {
        return Masque[static_cast<std::size_t>(A)][static_cast<std::size_t>(B)]
                     [static_cast<std::size_t>(a)];
    }
};

// Nothing excluded.
TPermis PermisLibre(TForme forme = kFormeGrd);
// What the board's "O" and "N" allow: an "N" removes its pair, an "O" leaves
// each of its two elements only the other in that category. A board without
// a grid, or blank, allows everything.
TPermis PermisDuPlateau(const TDocGrille& plateau);
TPermis PermisDesMarques(const decltype(TDocGrille::Cases)& marques, TForme forme = kFormeGrd);

}  // namespace amarovelis::solveur
