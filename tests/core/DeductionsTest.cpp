// The deductions search: the twelve routes through a third category and the
// closed pairs, in their order, duplicates kept, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Aides.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

using essais::AjouterMot;
using essais::CellulePaire;
using essais::NouvelleGrille;

// "Z1 2 BNBNN": a row of a zone; "Z1 c2 BNBNN": a column.
void Poser(TDocGrille& doc, std::string_view ligne) {
    const int zone = ligne[1] - '0';
    const bool colonne = ligne[3] == 'c';
    const int rang = ligne[colonne ? 4 : 3] - '0';
    const std::string_view marques = ligne.substr(colonne ? 6 : 5);
    for (int k = 1; k <= kTailleZone; ++k) {
        const TCellule c = colonne ? TCellule{zone, k, rang} : TCellule{zone, rang, k};
        doc.Case(c) = marques[static_cast<std::size_t>(k - 1)];
    }
}

// The items as the dialog shows them; each one's cell pairs its elements.
std::string Lister(const TDocGrille& doc, const std::vector<TTrouvaille>& liste) {
    std::string texte;
    for (const TTrouvaille& t : liste) {
        std::string item = ItemPaire(doc, t.Premier, t.Second);
        if (t.Cellule != CelluleDePaire(doc.Forme, t.Premier, t.Second)) {
            item += " (case ?)";
        }
        // Character by character: replace() of a substring makes g++ 12 at
        // -O3 warn falsely (-Wrestrict).
        std::replace(item.begin(), item.end(), '\x87', '=');
        AjouterMot(texte, item, " | ");
    }
    return texte;
}

struct TCas {
    const char* nom;
    std::vector<const char*> lignes;
    std::vector<const char*> cases;  // single cells as "Z3 12N"
    const char* attendu;
};

TEST(ChercherDeductions, CasDuPlateau) {
    const TCas cas[] = {
        {"tout blanc", {}, {}, ""},
        {"route 5", {"Z1 1 NNNBB"}, {"Z4 24N", "Z4 25N"}, "Alice = 7"},
        {"route 5, N en catégorie tierce", {"Z1 1 NNNBB"}, {"Z4 24N", "Z4 25N", "Z3 12N"}, ""},
        {"route 5, un O dans la ligne", {"Z1 1 NNOBB"}, {"Z4 24N", "Z4 25N"}, ""},
        {"un seul N", {"Z1 1 NBBBB", "Z4 2 BNNNN"}, {}, ""},
        {"quatre N", {"Z1 1 NNNNB"}, {"Z4 25N"}, ""},
        {"paire fermée de lignes",
         {"Z1 2 BNBNN", "Z1 4 BNBNN"},
         {},
         "Alice = Lion | Chlo\xE9 = Lion | \xC9mile = Lion | Alice = Z\xE8"
         "bre | Chlo\xE9 = Z\xE8"
         "bre | \xC9mile = Z\xE8"
         "bre"},
        {"paire fermée de colonnes",
         {"Z1 c2 BNBNN", "Z1 c4 BNBNN"},
         {},
         "Alice = Lion | Chlo\xE9 = Lion | Alice = Z\xE8"
         "bre | Chlo\xE9 = Z\xE8"
         "bre | Alice = Panda | Chlo\xE9 = Panda"},
        {"trois lignes à deux blancs", {"Z1 2 BNBNN", "Z1 4 BNBNN", "Z1 5 NNNBB"}, {}, ""},
        {"deux lignes, blancs différents", {"Z1 2 BNBNN", "Z1 4 BNNBN"}, {}, ""},
        {"route et paire fermée",
         {"Z1 1 NNNBB", "Z3 2 NBNBN", "Z3 3 NBNBN"},
         {"Z4 24N", "Z4 25N"},
         "Alice = 7 | Alice = 7 | David = 7 | \xC9mile = 7 | Alice = 9 | David = 9 | "
         "\xC9mile = 9"},
    };
    for (const TCas& c : cas) {
        TDocGrille doc = NouvelleGrille();
        for (const char* ligne : c.lignes) {
            Poser(doc, ligne);
        }
        for (std::string_view cellule : c.cases) {
            doc.Case({cellule[1] - '0', cellule[3] - '0', cellule[4] - '0'}) = cellule[5];
        }
        EXPECT_EQ(Lister(doc, ChercherDeductions(doc)), c.attendu) << c.nom;
    }
}

// Each route, from a board built from its categories alone: X (element 1 of
// P) open only to elements 4 and 5 of M, both excluded from Z (element 2 of Q).
TEST(ChercherDeductions, ChaqueRouteConclutSurSaZone) {
    struct TRouteEcrite {
        int p, m, q;
    };
    const TRouteEcrite routes[] = {{2, 1, 4}, {2, 1, 3}, {3, 1, 4}, {2, 4, 3},
                                   {1, 2, 4}, {1, 2, 3}, {1, 3, 4}, {4, 2, 3},
                                   {1, 3, 2}, {1, 4, 2}, {1, 4, 3}, {4, 3, 2}};
    for (const TRouteEcrite& r : routes) {
        TDocGrille doc = NouvelleGrille();
        for (int j = 1; j <= 3; ++j) {
            doc.Case(CellulePaire(r.p, 1, r.m, j)) = kNon;
        }
        doc.Case(CellulePaire(r.m, 4, r.q, 2)) = kNon;
        doc.Case(CellulePaire(r.m, 5, r.q, 2)) = kNon;
        const std::vector<TTrouvaille> liste = ChercherDeductions(doc);
        ASSERT_EQ(liste.size(), 1u) << r.p << r.m << r.q;
        EXPECT_EQ(ItemPaire(doc, liste[0].Premier, liste[0].Second),
                  FormerPaire(doc.Element(r.p, 1), doc.Element(r.q, 2)));
        EXPECT_EQ(liste[0].Premier, (TElementIndice{r.p, 1}));
        EXPECT_EQ(liste[0].Cellule, CellulePaire(r.p, 1, r.q, 2));
        EXPECT_EQ(
            liste[0].Premisses,
            (std::vector<TCellule>{CellulePaire(r.p, 1, r.m, 4), CellulePaire(r.m, 4, r.q, 2),
                                   CellulePaire(r.p, 1, r.m, 5), CellulePaire(r.m, 5, r.q, 2)}));
        // The reverse, from a line of Q to an element of P, is not a route:
        // Q's element 1 is open only to 4 and 5 of M, both excluded from P's
        // element 2, whose own line holds four "N" and is not examined.
        TDocGrille inverse = NouvelleGrille();
        for (int j = 1; j <= 3; ++j) {
            inverse.Case(CellulePaire(r.q, 1, r.m, j)) = kNon;
        }
        for (const int j : {1, 3, 4, 5}) {
            inverse.Case(CellulePaire(r.m, j, r.p, 2)) = kNon;
        }
        EXPECT_EQ(Lister(inverse, ChercherDeductions(inverse)), "") << r.p << r.m << r.q;
    }
}

TEST(ChercherDeductions, ChaqueItemDitPourquoi) {
    TDocGrille doc = NouvelleGrille();
    Poser(doc, "Z1 1 NNNBB");
    doc.Case({4, 2, 4}) = kNon;
    doc.Case({4, 2, 5}) = kNon;
    const std::vector<TTrouvaille> route = ChercherDeductions(doc);
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route[0].Explication, "Alice : Ours et Panda exclus par '7' ⇒ Alice n'a pas '7'");

    TDocGrille paire = NouvelleGrille();
    Poser(paire, "Z1 2 BNBNN");
    Poser(paire, "Z1 4 BNBNN");
    const std::vector<TTrouvaille> liste = ChercherDeductions(paire);
    ASSERT_EQ(liste.size(), 6u);
    EXPECT_EQ(liste[0].Cellule, (TCellule{1, 1, 1}));
    EXPECT_EQ(liste[0].Premisses,
              (std::vector<TCellule>{{1, 2, 1}, {1, 2, 3}, {1, 4, 1}, {1, 4, 3}}));
    EXPECT_EQ(liste[0].Explication,
              "Z1 : Bruno et David ne peuvent aller qu'avec Lion ou Zèbre ⇒ Alice n'a pas 'Lion'");
}

}  // namespace
}  // namespace amarovelis
