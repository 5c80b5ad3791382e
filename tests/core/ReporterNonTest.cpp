// The related-zones rule, checked against what an O means rather than
// against the rule's own tables: if X goes with Y, an element t of a third
// category that X does not go with cannot go with Y, and the other way round.
#include <gtest/gtest.h>

#include <utility>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

using essais::CellulePaire;
using essais::EcrireCellule;

struct TElement {
    int Rubrique;
    int Numero;
};

TEST(ReporterNonZones, ChaqueTransfertPorteLeNonDeLAutreCote) {
    // Row and column category of each zone, as the board lays them out.
    const int kRubriques[7][2] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {4, 2}, {4, 3}, {3, 2}};
    int transferts = 0;
    for (int z = 1; z <= 6; ++z) {
        for (const auto& [r, c] : {std::pair{2, 4}, std::pair{5, 1}}) {
            const TElement x{kRubriques[z][0], r};
            const TElement y{kRubriques[z][1], c};
            for (int t = 1; t <= 4; ++t) {
                if (t == x.Rubrique || t == y.Rubrique) {
                    continue;
                }
                for (const auto& [de, vers] : {std::pair{x, y}, std::pair{y, x}}) {
                    for (int e = 1; e <= 5; ++e) {
                        const TCellule source = CellulePaire(de.Rubrique, de.Numero, t, e);
                        const TCellule cible = CellulePaire(vers.Rubrique, vers.Numero, t, e);
                        TDocGrille doc = essais::NouvelleGrille();
                        essais::PoserMarques(doc, EcrireCellule({z, r, c}) + "O");
                        const int depuis = doc.IndexJournal;
                        TMarqueur(doc, essais::Regles("C")).Non(source);
                        EXPECT_EQ(essais::CoupsDepuis(doc, depuis),
                                  "BN" + EcrireCellule(source) + " BN" + EcrireCellule(cible))
                            << "O en " << EcrireCellule({z, r, c}) << ", rubrique " << t
                            << ", élément " << e;
                        ++transferts;
                    }
                }
            }
        }
    }
    // 6 zones, two O each, 2 other categories, both ways, 5 elements.
    EXPECT_EQ(transferts, 6 * 2 * 2 * 2 * 5);
}

}  // namespace
}  // namespace amarovelis
