/*
 * Lists the partners of category 1 by reading each "O" in the zones of the first row band.
 */
#include "Solution.hpp"

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis {

std::vector<TEntreeSolution> EntreesSolution(const TDocGrille& doc) {
    std::vector<TEntreeSolution> entrees;
    // The first row band pairs category 1 with each of the others.
    const TForme forme = doc.Forme;
    for (int z = 1; z <= ZonesDeBandeLigne(forme, 1); ++z) {
        // Category 1 lies on the rows of this band, so r is its element; on 4 x 5, zones 1 to 3
        // give categories 2 to 4.
        const int rubrique = RubriquesZone(forme, z).Colonne;
        for (int r = 1; r <= forme.Elements(); ++r) {
            for (int c = 1; c <= forme.Elements(); ++c) {
                if (doc.Case({z, r, c}) == kOui) {
                    entrees.push_back({r, rubrique, doc.Element(rubrique, c).str()});
                }
            }
        }
    }
    return entrees;
}

}  // namespace amarovelis
