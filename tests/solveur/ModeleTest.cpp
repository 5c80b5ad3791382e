#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Enigmes.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::essais {
namespace {

using solveur::CelluleDe;

struct TCasModele {
    const char* Nom;
    std::vector<std::pair<TCellule, TMarque>> Marques;
    indices::TIndiceGrille Indice;
    // Cells the clue alone must mark, and cells it must leave alone.
    std::vector<std::pair<TCellule, TMarque>> Attendues;
    std::vector<TCellule> Absentes;
};

// What one clue concludes against the board, beyond its plain proposals.
TEST(Modele, CeQuUnIndiceSeulDonneContreLePlateau) {
    const std::vector<TCasModele> cas = {
        {"un écart de sens connu borne (1) par la dernière place de (2)",
         {{CelluleDe(1, 2, 4, 5), kNon}, {CelluleDe(1, 2, 4, 4), kNon}},
         indices::TIndiceEcart{0, 4, El(1, 1), El(1, 2), true},
         {{CelluleDe(1, 1, 4, 3), kNon},
          {CelluleDe(1, 1, 4, 4), kNon},
          {CelluleDe(1, 1, 4, 5), kNon},
          {CelluleDe(1, 2, 4, 1), kNon}},
         {CelluleDe(1, 1, 4, 2)}},
        {"deux éléments qui couvrent les deux places extrêmes",
         {},
         indices::TIndiceEcart{4, 4, El(1, 1), El(1, 2), false},
         {{CelluleDe(1, 3, 4, 1), kNon},
          {CelluleDe(1, 4, 4, 5), kNon},
          {CelluleDe(1, 1, 4, 3), kNon}},
         {CelluleDe(1, 1, 4, 1)}},
        {"une chronologie serrée place ses trois éléments",
         {{CelluleDe(1, 1, 4, 1), kNon}, {CelluleDe(1, 1, 4, 2), kNon}},
         indices::TIndiceChrono{4, El(1, 3), TDistance::Un, El(2, 2), TDistance::Un, El(1, 1)},
         {{CelluleDe(1, 3, 2, 2), kNon},
          {CelluleDe(1, 1, 2, 2), kNon},
          {CelluleDe(2, 2, 4, 1), kNon}},
         {}},
        {"ou bien : l'un exclu, l'autre tient",
         {{CelluleDe(1, 1, 2, 1), kNon}},
         indices::TIndiceOuBien{El(1, 1), El(2, 1), El(3, 1)},
         {{CelluleDe(1, 1, 3, 1), kOui}, {CelluleDe(3, 1, 2, 1), kNon}},
         {}},
    };
    for (const TCasModele& c : cas) {
        TDocGrille doc = GrilleNommee();
        for (const auto& [cellule, marque] : c.Marques) {
            Poser(doc, cellule, marque);
        }
        const auto bilan = solveur::ConclureIndices(doc, doc.Cases, {c.Indice}, {0}, 100000);
        ASSERT_FALSE(bilan.Contradiction.has_value()) << c.Nom;
        const auto trouvee = [&](const TCellule& cellule, TMarque* marque) {
            for (const auto& conclusion : bilan.Conclusions) {
                if (conclusion.Cellule == cellule) {
                    *marque = conclusion.Marque;
                    return true;
                }
            }
            return false;
        };
        for (const auto& [cellule, marque] : c.Attendues) {
            TMarque m = kBlanc;
            EXPECT_TRUE(trouvee(cellule, &m)) << c.Nom;
            EXPECT_EQ(m, marque) << c.Nom;
        }
        for (const TCellule& cellule : c.Absentes) {
            TMarque m = kBlanc;
            EXPECT_FALSE(trouvee(cellule, &m)) << c.Nom;
        }
    }
}

TEST(Modele, UnIndiceImpossibleAvecLePlateauEstUneContradiction) {
    TDocGrille doc = GrilleNommee();
    Poser(doc, CelluleDe(1, 1, 2, 1), kNon);
    Poser(doc, CelluleDe(1, 1, 3, 1), kNon);
    const auto bilan = solveur::ConclureIndices(
        doc, doc.Cases, {indices::TIndiceOuBien{El(1, 1), El(2, 1), El(3, 1)}}, {0}, 100000);
    ASSERT_TRUE(bilan.Contradiction.has_value());
    EXPECT_EQ(bilan.Contradiction->Texte, "contradiction avec l'indice 1");
    EXPECT_EQ(bilan.Contradiction->Premisses.size(), 2u);
}

}  // namespace
}  // namespace amarovelis::essais
