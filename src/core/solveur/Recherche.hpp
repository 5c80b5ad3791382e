// The search behind the solver: every solution that the board's masks and
// the clues allow, handed over one by one.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "indices/Indice.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::solveur {

// Calls visiter on each solution, in a fixed order; stops as soon as it
// returns false.
void ParcourirSolutions(const TPermis& permis, const std::vector<indices::TIndiceGrille>& indices,
                        const std::function<bool(const TSolution&)>& visiter);

// What every solution agrees on: for each cell, 'O' or 'N' when all the
// solutions give it that mark, kBlanc when two of them differ.
struct TAccord {
    int Nombre = 0;  // solutions seen (every one, no limit)
    std::array<std::array<std::array<TMarque, kTailleZone + 1>, kTailleZone + 1>, kNombreZones + 1>
        Cases{};
    TMarque Case(const TCellule& c) const {
        return Cases[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
                    [static_cast<std::size_t>(c.Colonne)];
    }
};

TAccord AccordDesSolutions(const TPermis& permis,
                           const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::solveur
