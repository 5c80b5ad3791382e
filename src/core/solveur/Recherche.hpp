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

// The same, over the solutions in which contraire is false: it cuts a branch
// as soon as contraire holds there. Whether a clue can go from a set that
// fixes one solution is whether the others allow one that breaks it.
void ParcourirSolutionsSauf(const TPermis& permis,
                            const std::vector<indices::TIndiceGrille>& indices,
                            const indices::TIndiceGrille& contraire,
                            const std::function<bool(const TSolution&)>& visiter);

// What every solution agrees on: for each cell, 'O' or 'N' when all the
// solutions give it that mark, kBlanc when two of them differ.
struct TAccord {
    int Nombre = 0;  // solutions seen (every one, no limit)
    decltype(TDocGrille::Cases) Cases{};
    TMarque Case(const TCellule& c) const {
        return Cases[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
                    [static_cast<std::size_t>(c.Colonne)];
    }
};

TAccord AccordDesSolutions(const TPermis& permis,
                           const std::vector<indices::TIndiceGrille>& indices);

// The same for clues known to allow just that solution.
TAccord AccordDeLaSolution(const TSolution& solution);

}  // namespace amarovelis::solveur
