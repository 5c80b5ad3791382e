// Contradictions on the board: each kind found with its cells and its words,
// and boards that hold none, the solved zoo grid among them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Contradictions.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Fixtures.hpp"
#include "Marquage.hpp"

namespace amarovelis {
namespace {

using essais::AjouterMot;
using essais::Cellule;
using essais::EcrireCellule;
using essais::NouvelleGrille;
using essais::PoserMarques;
using G = TGenreContradiction;

struct TAttendue {
    G genre;
    const char* cellules;  // "112 212 622"
    const char* explication;
};

struct TCasContradictions {
    const char* nom;
    const char* marques;
    std::vector<TAttendue> attendues;
};

void PrintTo(const TCasContradictions& c, std::ostream* flux) {
    *flux << c.nom;
}

std::string EcrireCellules(const std::vector<TCellule>& cellules) {
    std::string texte;
    for (const TCellule& c : cellules) {
        AjouterMot(texte, EcrireCellule(c));
    }
    return texte;
}

class Contradictions : public ::testing::TestWithParam<TCasContradictions> {};

TEST_P(Contradictions, GenresCellulesEtMots) {
    const TCasContradictions& cas = GetParam();
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, cas.marques);
    const std::vector<TContradiction> trouvees = ChercherContradictions(doc);
    std::string toutes;
    for (const TContradiction& c : trouvees) {
        toutes += c.Explication + "\n";
    }
    ASSERT_EQ(trouvees.size(), cas.attendues.size()) << toutes;
    for (std::size_t i = 0; i < trouvees.size(); ++i) {
        EXPECT_EQ(trouvees[i].Genre, cas.attendues[i].genre) << i;
        EXPECT_EQ(EcrireCellules(trouvees[i].Cellules), cas.attendues[i].cellules) << i;
        EXPECT_EQ(trouvees[i].Explication, cas.attendues[i].explication) << i;
    }
}

const TCasContradictions kCas[] = {
    {"DeuxOuiDansUneLigne",
     "111O 112O",
     {{G::DeuxOui, "111 112", "Alice ne peut pas aller à la fois avec Lion et avec Girafe"}}},
    {"TroisOuiDansUneColonne",
     "112O 122O 132O",
     {{G::DeuxOui, "112 122 132",
       "Girafe ne peut pas aller à la fois avec Alice, avec Bruno et avec Chloé"}}},
    {"CinqNonDansUneLigne",
     "411N 412N 413N 414N 415N",
     {{G::CinqNon, "411 412 413 414 415",
       "6 ne peut aller avec aucun élément de la rubrique Animal"}}},
    // The ordered category is named without its mark.
    {"CinqNonDansUneColonne",
     "512N 522N 532N 542N 552N",
     {{G::CinqNon, "512 522 532 542 552",
       "Vert ne peut aller avec aucun élément de la rubrique Âge"}}},
    // Alice goes with Girafe (Z1) and with Vert (Z2): Girafe goes with Vert (Z6).
    {"OuiContreditDansUneTroisiemeZone",
     "112O 212O 622N",
     {{G::OuiContredit, "112 212 622",
       "Alice va avec Girafe et avec Vert, mais la case Girafe – Vert est « N »"}}},
    {"OuiContreditAutreSommet",
     "112O 622O 212N",
     {{G::OuiContredit, "112 212 622",
       "Girafe va avec Alice et avec Vert, mais la case Alice – Vert est « N »"}}},
    // Z3 (Prénom, Âge) with Z5 (Âge, Couleur) and Z2 (Prénom, Couleur).
    {"OuiContreditParLesAges",
     "333O 533O 233N",
     {{G::OuiContredit, "233 333 533",
       "8 va avec Chloé et avec Bleu, mais la case Chloé – Bleu est « N »"}}},
    {"PartenairesDifferents",
     "112O 211O 632O",
     {{G::PartenairesDifferents, "112 211 632",
       "Alice va avec Girafe, mais Alice va avec Rouge et Girafe avec Bleu"}}},
    // Lines come first, zone by zone, then what spans three zones.
    {"PlusieursDansLOrdreDuPlateau",
     "612N 622N 632N 642N 652N 111O 112O 211O 221O",
     {{G::DeuxOui, "111 112", "Alice ne peut pas aller à la fois avec Lion et avec Girafe"},
      {G::DeuxOui, "211 221", "Rouge ne peut pas aller à la fois avec Alice et avec Bruno"},
      {G::CinqNon, "612 622 632 642 652",
       "Girafe ne peut aller avec aucun élément de la rubrique Couleur"},
      {G::OuiContredit, "112 211 612",
       "Alice va avec Girafe et avec Rouge, mais la case Girafe – Rouge est « N »"}}},

    // Boards that hold none.
    {"PlateauVide", "", {}},
    {"QuatreNonEtUnOui", "111N 112O 113N 114N 115N 122N 132N 142N 152N", {}},
    {"DeuxOuiDansDesLignesDifferentes", "111O 122O 211O 222O", {}},
    // The third cell still blank: nothing contradicts yet.
    {"TriangleIncomplet", "112O 212O", {}},
    {"TriangleCoherent", "112O 212O 622O", {}},
    {"UnOuiEtDeuxNon", "112O 212N 622N", {}},
};

INSTANTIATE_TEST_SUITE_P(Plateaux, Contradictions, ::testing::ValuesIn(kCas),
                         [](const auto& c) { return std::string(c.param.nom); });

// Every cell of the five pairs of categories of a full solution: O for the
// elements of one child, N for all others. Child i has element solution[r][i].
void Resoudre(TDocGrille& doc, const std::array<std::array<int, 5>, 5>& solution) {
    TMarqueur marqueur(doc, TRegles{});
    for (int ra = 1; ra <= kNombreRubriques; ++ra) {
        for (int rb = ra + 1; rb <= kNombreRubriques; ++rb) {
            for (int i = 0; i < kNombreElements; ++i) {
                for (int j = 0; j < kNombreElements; ++j) {
                    const auto& a = solution[static_cast<std::size_t>(ra)];
                    const auto& b = solution[static_cast<std::size_t>(rb)];
                    marqueur.PlacerMarque(i == j ? kOui : kNon,
                                          CelluleDesElements(ra, a[static_cast<std::size_t>(i)], rb,
                                                             b[static_cast<std::size_t>(j)]));
                }
            }
        }
    }
}

TEST(Contradictions, AucuneDansLeZooNiUneFoisResolu) {
    TDocGrille zoo;
    ChargerFichier(essais::kZoo, zoo);
    EXPECT_TRUE(ChercherContradictions(zoo).empty());
    // Alice: Girafe, Rouge, 7; Bruno: Lion, Bleu, 6; Chloé: Zèbre, Vert, 8;
    // David: Ours, Jaune, 9; Émile: Panda, Noir, 10. It keeps the zoo's marks.
    Resoudre(zoo, {{{}, {1, 2, 3, 4, 5}, {2, 1, 3, 4, 5}, {1, 3, 2, 4, 5}, {2, 1, 3, 4, 5}}});
    ASSERT_EQ(zoo.NombreCoups(), 20 + 150 - 20);
    EXPECT_TRUE(ChercherContradictions(zoo).empty());

    // One wrong O on the solved board breaks its row, its column and every
    // zone that it relates to.
    TMarqueur(zoo, TRegles{}).PlacerMarque(kOui, {1, 1, 1});
    const auto trouvees = ChercherContradictions(zoo);
    ASSERT_GE(trouvees.size(), 2u);
    EXPECT_EQ(trouvees[0].Explication,
              "Alice ne peut pas aller à la fois avec Lion et avec Girafe");
    EXPECT_EQ(trouvees[1].Explication, "Lion ne peut pas aller à la fois avec Alice et avec Bruno");
}

TEST(Contradictions, AucuneSansGrille) {
    EXPECT_TRUE(ChercherContradictions(TDocGrille{}).empty());
}

TEST(Contradictions, CellulesUneFoisDansLOrdreDuPlateau) {
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, "212O 211O 111O 112O");
    EXPECT_EQ(EcrireCellules(CellulesEnContradiction(ChercherContradictions(doc))),
              "111 112 211 212");
}

TEST(Contradictions, CelluleDesElementsDansLesDeuxSens) {
    for (int ra = 1; ra <= kNombreRubriques; ++ra) {
        for (int rb = 1; rb <= kNombreRubriques; ++rb) {
            if (ra != rb) {
                EXPECT_EQ(CelluleDesElements(ra, 2, rb, 4), essais::CellulePaire(ra, 2, rb, 4));
            }
        }
    }
}

}  // namespace
}  // namespace amarovelis
