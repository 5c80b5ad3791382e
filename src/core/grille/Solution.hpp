// What the summary table under the board shows.
#pragma once

#include <string>
#include <vector>

namespace amarovelis {

struct TDocGrille;

// One partner in the table: in the row of element Ligne of category 1 and the
// column of category Rubrique (2 to the last), the name of the partner element.
struct TEntreeSolution {
    int Ligne;
    int Rubrique;
    std::string Nom;
    friend bool operator==(const TEntreeSolution&, const TEntreeSolution&) = default;
};

// The partners of every O now on the first row band's zones (Z1 to Z3 on
// 4 x 5), in board order. Built from
// the marks as they stand, so an O turned to N since no longer shows.
std::vector<TEntreeSolution> EntreesSolution(const TDocGrille& doc);

}  // namespace amarovelis
