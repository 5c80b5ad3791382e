// Counting the complete solutions that the board's marks and a set of clues
// allow: a backtracking search over the partners of category 1's elements in
// the other categories, pruned by the marks and by each clue as soon as its
// elements are placed.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {
struct TDocGrille;
}

namespace amarovelis::solveur {

// A complete solution: Partenaire[r][e] is the element of category r that
// goes with element e of category 1 (Partenaire[1][e] == e). Slot 0 unused.
struct TSolution {
    TForme Forme = kFormeGrd;
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> Partenaire{};
    friend bool operator==(const TSolution&, const TSolution&) = default;
};

// The element of category r that goes with element e of category c.
int PartenaireDe(const TSolution& solution, int c, int e, int r);

// Whether a clue holds in a solution; its ordered category is read from the
// clue itself (the solver never reads names).
bool Satisfait(const indices::TIndiceGrille& indice, const TSolution& solution);

struct TComptage {
    // How many solutions, counted up to the limit asked.
    int Nombre = 0;
    // The first solutions found, at most the limit and at most
    // kSolutionsGardees: a count of all 1,728,000 keeps only their number.
    std::vector<TSolution> Solutions;
};
constexpr std::size_t kSolutionsGardees = 1000;

// A board of the shape without a grid: it constrains nothing.
TDocGrille PlateauVide(TForme forme);

// The solutions that agree with every "O" and "N" on the board (a board
// without a grid, or all blank, constrains nothing) and satisfy every clue;
// the search stops once limite are found.
TComptage CompterSolutions(const TDocGrille& plateau,
                           const std::vector<indices::TIndiceGrille>& indices, int limite);

// The mark a solution gives a cell: 'O' when its two elements go together.
TMarque MarqueDans(const TSolution& solution, const TCellule& cellule);

}  // namespace amarovelis::solveur
