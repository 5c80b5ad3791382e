#include "Solution.hpp"

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis {

std::vector<TEntreeSolution> EntreesSolution(const TDocGrille& doc) {
    std::vector<TEntreeSolution> entrees;
    for (int z = 1; z <= 3; ++z) {
        for (int r = 1; r <= kTailleZone; ++r) {
            for (int c = 1; c <= kTailleZone; ++c) {
                if (doc.Case({z, r, c}) == kOui) {
                    entrees.push_back({r, z + 1, doc.Element(z + 1, c).str()});
                }
            }
        }
    }
    return entrees;
}

}  // namespace amarovelis
