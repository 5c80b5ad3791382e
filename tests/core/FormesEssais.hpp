// Grids of any shape for the assistants' tests: names, every solution of a
// shape, what a clue means in a solution, and boards and clues drawn at random
// from a hidden solution, so that every proposal can be checked against the
// solutions that remain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Forme.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::essais {

inline const TForme kFormesEssai[] = {TForme(3, 3), TForme(3, 4), TForme(4, 4),
                                      TForme(4, 5), TForme(5, 6), TForme(6, 8)};

std::string NomForme(TForme forme);

// Names "R2E3", blank cells, no move. The last category is ordered, and so is
// category 2 from four categories on.
TDocGrille GrilleOrdonnee(TForme forme);

// Which element of category 1 each element of every category goes with.
struct TSolution {
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> Places{};

    int& Place(int r, int e) {
        return Places[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
    }
    int Place(int r, int e) const {
        return Places[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
    }
    bool Ensemble(int ra, int ea, int rb, int eb) const { return Place(ra, ea) == Place(rb, eb); }
    // The rank in category c of what element e of category r goes with.
    int Rang(int r, int e, int c) const;
    bool Vraie(TForme forme, const TCellule& cellule) const;
};

// Every solution of the shape: (n!)^(k - 1) of them.
std::vector<TSolution> Solutions(TForme forme);

// A solution drawn at random.
TSolution SolutionAuHasard(TForme forme, std::mt19937_64& hasard);

// Whether every "O" of the board holds in the solution and no "N" does.
bool Compatible(const TDocGrille& doc, const TSolution& solution);

// Whether the clue holds in the solution.
bool Tient(const indices::TIndiceGrille& indice, const TSolution& solution);

// A board of the solution's own marks: some of its false cells "N", a few of
// its true cells "O" with the rest of their row and column "N", one percent
// chance in `densite` of each.
void PoserPlateauAuHasard(TDocGrille& doc, const TSolution& solution, int densite,
                          std::mt19937_64& hasard);

// A clue of each kind that holds in the solution (kind 0 true/false/less/
// greater, 1 chronology, 2 gap, 3 "ou bien").
indices::TIndiceGrille IndiceAuHasard(const TDocGrille& doc, const TSolution& solution, int genre,
                                      std::mt19937_64& hasard);

// 0 .. n - 1, the same on every library.
int Tirer(std::mt19937_64& hasard, int n);

}  // namespace amarovelis::essais
