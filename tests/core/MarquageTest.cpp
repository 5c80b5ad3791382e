// Marking cells: the hit test, the three commands with the automatic rules,
// undo, erase and the full journal.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

using essais::Cellule;
using essais::CoupsDepuis;
using essais::DecrirePlateau;
using essais::NouvelleGrille;
using essais::PoserMarques;
using essais::Regles;

TEST(CelluleSousPoint, ZoneLigneColonneDuPoint) {
    struct TCas {
        TPoint point;
        std::optional<TCellule> cellule;
    };
    const TCas cas[] = {
        {{235, 250}, TCellule{1, 2, 1}},  // the line at y 250 belongs to row 2
        {{230, 230}, TCellule{1, 1, 1}}, {{249, 249}, TCellule{1, 1, 1}},
        {{250, 250}, TCellule{1, 2, 2}}, {{330, 230}, TCellule{2, 1, 1}},
        {{529, 329}, TCellule{3, 5, 5}}, {{330, 430}, std::nullopt},
        {{329, 529}, TCellule{6, 5, 5}}, {{429, 429}, TCellule{5, 5, 5}},
        {{230, 330}, TCellule{4, 1, 1}}, {{450, 350}, std::nullopt},  // under Z3: no zone
        {{430, 330}, std::nullopt},      {{530, 230}, std::nullopt},
        {{229, 300}, std::nullopt},  // row letters
        {{100, 300}, std::nullopt},  // row names
        {{300, 100}, std::nullopt},  // column names
        {{25, 400}, std::nullopt},   // category names
        {{300, 600}, std::nullopt},  // summary table
        {{230, 530}, std::nullopt},      {{-1, -1}, std::nullopt},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(CelluleSousPoint(c.point), c.cellule) << c.point.x << ", " << c.point.y;
    }
}

// One command on a board: the marks before (placed as moves, no rule), the
// rules ticked, the command and its cell, then the whole board after and the
// moves the command wrote, in order.
struct TCasCommande {
    const char* nom;
    const char* avant;
    const char* regles;
    char commande;  // 'N' "Non", 'O' "Oui", 'B' "Blanc"
    const char* cellule;
    const char* apres;
    const char* coups;
};

void PrintTo(const TCasCommande& c, std::ostream* flux) {
    *flux << c.nom;
}

class Commande : public ::testing::TestWithParam<TCasCommande> {};

TEST_P(Commande, PlateauEtCoups) {
    const TCasCommande& cas = GetParam();
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, cas.avant);
    const auto avant = doc.Cases;
    const int depuis = doc.IndexJournal;
    doc.Modifie = false;

    TMarqueur marqueur(doc, Regles(cas.regles));
    const TCellule cellule = Cellule(cas.cellule);
    switch (cas.commande) {
        case 'N':
            marqueur.Non(cellule);
            break;
        case 'O':
            marqueur.Oui(cellule);
            break;
        default:
            marqueur.Blanc(cellule);
    }
    EXPECT_EQ(DecrirePlateau(doc), cas.apres);
    EXPECT_EQ(CoupsDepuis(doc, depuis), cas.coups);
    EXPECT_TRUE(doc.Modifie);  // every command sets it, also one that changes nothing
    EXPECT_EQ(doc.Entree(doc.IndexJournal).str(), "XXXXX");
    EXPECT_FALSE(marqueur.JournalPlein());

    // Taking the command's moves back, one by one, gives the board before.
    while (doc.IndexJournal > depuis) {
        ASSERT_TRUE(AnnulerCoup(doc));
    }
    EXPECT_EQ(doc.Cases, avant);
}

// O at Z1 (1, 1); three N in column 1 of Z6. "Non" at Z2 (1, 2) lets the
// related-zones rule complete Z2 row 1 and Z6 column 1, so that the next pass
// finds two new O.
constexpr const char* kCascade = "111O 611N 631N 641N";

const TCasCommande kCommandes[] = {
    // No rule: only the chosen cell changes.
    {"NonSurBlanc", "", "", 'N', "123", "123N", "BN123"},
    {"OuiSurBlanc", "", "", 'O', "123", "123O", "BO123"},
    {"OuiSurOui", "123O", "", 'O', "123", "123O", ""},
    {"NonSurOui", "123O", "", 'N', "123", "123N", "ON123"},
    {"BlancSurBlancSansCoup", "", "ABC", 'B', "111", "", ""},
    // The blank leaves four N in the row, but "Blanc" runs no rule.
    {"BlancSurNonSansRegle", "111N 112N 113N 114N 115N", "ABC", 'B', "113", "111N 112N 114N 115N",
     "NB113"},
    {"SansRegleQuatreNonRestent", "111N 112N 114N", "", 'N', "115", "111N 112N 114N 115N", "BN115"},

    // Four N in a line give an O.
    {"A_Ligne", "111N 112N 114N", "A", 'N', "115", "111N 112N 113O 114N 115N", "BN115 BO113"},
    {"A_Colonne", "212N 222N 242N", "A", 'N', "252", "212N 222N 232O 242N 252N", "BN252 BO232"},
    {"A_MalgreUnOuiDansSaColonne", "123O 111N 112N 114N 115N", "A", 'N', "611",
     "111N 112N 113O 114N 115N 123O 611N", "BN611 BO113"},
    {"A_LigneAvecUnOuiInchangee", "111N 112N 113O 114N", "A", 'N', "611",
     "111N 112N 113O 114N 611N", "BN611"},
    {"A_CinqNonInchanges", "111N 112N 113N 114N", "A", 'N', "115", "111N 112N 113N 114N 115N",
     "BN115"},
    {"A_NonSurLaCaseVideNeDonneRien", "111N 112N 114N 115N", "A", 'N', "113",
     "111N 112N 113N 114N 115N", "BN113"},

    // An O bars the blanks of its column, top to bottom, then of its row.
    {"B_Oui", "", "B", 'O', "123", "113N 121N 122N 123O 124N 125N 133N 143N 153N",
     "BO123 BN113 BN133 BN143 BN153 BN121 BN122 BN124 BN125"},
    {"B_OuiSurOuiBarreQuandMeme", "123O 113N 124O", "B", 'O', "123",
     "113N 121N 122N 123O 124O 125N 133N 143N 153N", "BN133 BN143 BN153 BN121 BN122 BN125"},
    {"B_NonNeBarrePas", "", "B", 'N', "123", "123N", "BN123"},
    {"AB_OuiDeduitPuisBarre", "111N 112N 114N", "AB", 'N', "115",
     "111N 112N 113O 114N 115N 123N 133N 143N 153N", "BN115 BO113 BN123 BN133 BN143 BN153"},

    // Related zones: the example O at Z1 (2, 3), whatever cell the command marks.
    {"C_DeZ2VersZ6", "123O 224N", "C", 'N', "555", "123O 224N 555N 643N", "BN555 BN643"},
    {"C_DeZ6VersZ2", "123O 653N", "C", 'N', "555", "123O 225N 555N 653N", "BN555 BN225"},
    {"C_UnOuiCibleDevientNon", "123O 224N 643O", "C", 'N', "555", "123O 224N 555N 643N",
     "BN555 ON643"},
    {"C_ApresOui", "224N", "C", 'O', "123", "123O 224N 643N", "BO123 BN643"},
    // One transfer for an O at row 2, column 4 of each zone; the command places
    // the N that the transfer carries over.
    {"C_DepuisZ1", "124O", "C", 'N', "225", "124O 225N 654N", "BN225 BN654"},
    {"C_DepuisZ2", "224O", "C", 'N', "125", "125N 224O 645N", "BN125 BN645"},
    {"C_DepuisZ3", "324O", "C", 'N', "545", "225N 324O 545N", "BN545 BN225"},
    {"C_DepuisZ4", "424O", "C", 'N', "352", "154N 352N 424O", "BN352 BN154"},
    {"C_DepuisZ5", "524O", "C", 'N', "254", "254N 352N 524O", "BN254 BN352"},
    {"C_DepuisZ6", "624O", "C", 'N', "552", "454N 552N 624O", "BN552 BN454"},

    // Several passes: the N carried over in the first pass complete lines that
    // the four-N rule turns into O in the second.
    {"AC_Cascade", kCascade, "AC", 'N', "212",
     "111O 211N 212N 213N 214N 215O 611N 621N 631N 641N 651O",
     "BN212 BN621 BN211 BN213 BN214 BO215 BO651"},
    {"ABC_Cascade", kCascade, "ABC", 'N', "212",
     "111O 112N 113N 114N 115N 121N 131N 141N 151N 211N 212N 213N 214N 215O 225N 235N 245N "
     "255N 611N 621N 631N 641N 651O 652N 653N 654N 655N",
     "BN212 BN621 BN211 BN213 BN214 BO215 BN225 BN235 BN245 BN255 BO651 BN652 BN653 BN654 "
     "BN655 BN112 BN113 BN114 BN115 BN121 BN131 BN141 BN151"},
};

INSTANTIATE_TEST_SUITE_P(Marquage, Commande, ::testing::ValuesIn(kCommandes),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The first rule's box counts the shape's "N": its exact words on five
// elements.
TEST(Marquage, LibelleDeLaRegleASelonLaForme) {
    EXPECT_EQ(LibelleDeduireOui(kFormeGrd), "Mettre le 'O' si 4 'N' découverts");
    EXPECT_EQ(LibelleDeduireOui(TForme(3, 3)), "Mettre le 'O' si 2 'N' découverts");
    EXPECT_EQ(LibelleDeduireOui(TForme(6, 8)), "Mettre le 'O' si 7 'N' découverts");
}

TEST(Marquage, BlancSurGrilleSansCoupNEcritRienMaisModifie) {
    TDocGrille doc = NouvelleGrille();
    TMarqueur(doc, Regles("ABC")).Blanc({3, 3, 3});
    EXPECT_EQ(doc.IndexJournal, 1);
    EXPECT_EQ(doc.Entree(1).str(), "XXXXX");
    EXPECT_TRUE(doc.Modifie);
}

TEST(Marquage, RelancerSeulementQuandUneCaseChange) {
    TDocGrille doc = NouvelleGrille();
    TMarqueur marqueur(doc, TRegles{});
    EXPECT_EQ(marqueur.PlacerMarque(kNon, {1, 1, 1}), TResultatMarque::Place);
    EXPECT_TRUE(marqueur.Relancer());
    TMarqueur ensuite(doc, TRegles{});
    EXPECT_EQ(ensuite.PlacerMarque(kNon, {1, 1, 1}), TResultatMarque::Inchange);
    EXPECT_FALSE(ensuite.Relancer());
}

TEST(Annulation, CascadeDefaiteCoupParCoup) {
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, kCascade);
    const int depuis = doc.IndexJournal;
    TMarqueur(doc, Regles("ABC")).Non({2, 1, 2});
    std::vector<std::string> coups;
    for (int k = depuis; k < doc.IndexJournal; ++k) {
        coups.push_back(doc.Entree(k).str());
    }
    ASSERT_EQ(coups.size(), 23u);
    doc.Modifie = false;
    for (auto it = coups.rbegin(); it != coups.rend(); ++it) {
        const auto coup = AnnulerCoup(doc);
        ASSERT_TRUE(coup);
        EXPECT_EQ(EncoderCoup(*coup), *it);
        EXPECT_EQ(doc.Case(coup->Cellule), coup->Avant);
        EXPECT_EQ(doc.Entree(doc.IndexJournal).str(), "XXXXX");
        EXPECT_EQ(doc.Cases, essais::MarquesDuJournal(doc));
    }
    EXPECT_EQ(DecrirePlateau(doc), "111O 611N 631N 641N");
    EXPECT_FALSE(doc.Modifie);  // undo leaves it alone
}

TEST(Annulation, EffacerDouzeCoups) {
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, "111N 112N 113N 121O 222N 333N 444O 555N 655N 111B 112O 655B");
    ASSERT_EQ(doc.NombreCoups(), 12);
    doc.Modifie = false;
    EXPECT_EQ(EffacerCoups(doc), 12);
    EXPECT_EQ(doc.IndexJournal, 1);
    EXPECT_EQ(doc.Entree(1).str(), "XXXXX");
    EXPECT_EQ(DecrirePlateau(doc), "");
    EXPECT_FALSE(doc.Modifie);
    EXPECT_FALSE(AnnulerCoup(doc));
    EXPECT_EQ(EffacerCoups(doc), 0);
}

// A grid with `coups` moves, all on Z6 (5, 5), alternately N and B: the
// cell ends as N after an odd number of moves.
TDocGrille GrilleAvecCoups(int coups) {
    TDocGrille doc = NouvelleGrille();
    TMarqueur marqueur(doc, TRegles{});
    for (int k = 0; k < coups; ++k) {
        marqueur.PlacerMarque(k % 2 == 0 ? kNon : kBlanc, {6, 5, 5});
    }
    return doc;
}

TEST(JournalPlein, Le599eCoupMetLaSentinelleEnCase600) {
    TDocGrille doc = GrilleAvecCoups(598);
    TMarqueur marqueur(doc, TRegles{});
    EXPECT_EQ(marqueur.PlacerMarque(kNon, {2, 2, 2}), TResultatMarque::Place);
    EXPECT_EQ(doc.IndexJournal, 600);
    EXPECT_EQ(doc.Entree(599).str(), "BN222");
    EXPECT_EQ(doc.Entree(600).str(), "XXXXX");
    EXPECT_FALSE(marqueur.JournalPlein());

    TDocGrille relue = doc;
    RejouerJournal(relue);
    EXPECT_EQ(relue.IndexJournal, 600);
    EXPECT_EQ(relue.Cases, doc.Cases);
}

TEST(JournalPlein, Le600eCoupEstRefuse) {
    TDocGrille doc = GrilleAvecCoups(599);
    const TDocGrille avant = doc;
    TMarqueur marqueur(doc, TRegles{});
    EXPECT_EQ(marqueur.PlacerMarque(kOui, {3, 3, 3}), TResultatMarque::JournalPlein);
    EXPECT_TRUE(marqueur.JournalPlein());
    EXPECT_EQ(doc.Cases, avant.Cases);
    EXPECT_EQ(doc.Journal, avant.Journal);
    EXPECT_EQ(doc.IndexJournal, 600);
    // A mark the cell already holds needs no slot: not a refusal.
    TMarqueur autre(doc, TRegles{});
    EXPECT_EQ(autre.PlacerMarque(kBlanc, {3, 3, 3}), TResultatMarque::Inchange);
    EXPECT_FALSE(autre.JournalPlein());
}

// With the journal full mid-command, the rules keep trying their marks and
// every loop still ends.
TEST(JournalPlein, LesReglesSArretentQuandLeursMarquesSontRefusees) {
    struct TCas {
        const char* nom;
        int coupsAvant;
        const char* avant;
        char commande;
        const char* cellule;
        const char* apres;
    };
    const TCas cas[] = {
        // Move 599 is the command's N; the O it would give is refused.
        {"QuatreNon", 595, "111N 112N 114N", 'N', "115", "111N 112N 114N 115N 655N"},
        // Move 599 is the O; none of the N that should follow it fits.
        {"BarrerApresOui", 598, "", 'O', "333", "333O"},
        // The journal is full before the command: barring around an existing O.
        {"BarrerOuiExistant", 597, "123O 224N", 'O', "123", "123O 224N 655N"},
        {"ReporterNonZones", 597, "123O 224N", 'N', "555", "123O 224N 655N"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDocGrille doc = GrilleAvecCoups(c.coupsAvant);
        PoserMarques(doc, c.avant);
        TMarqueur marqueur(doc, Regles("ABC"));
        const TCellule cellule = Cellule(c.cellule);
        if (c.commande == 'N') {
            marqueur.Non(cellule);
        } else {
            marqueur.Oui(cellule);
        }
        EXPECT_TRUE(marqueur.JournalPlein());
        EXPECT_EQ(doc.IndexJournal, 600);
        EXPECT_EQ(doc.Entree(600).str(), "XXXXX");
        EXPECT_EQ(DecrirePlateau(doc), c.apres);
        EXPECT_EQ(doc.Cases, essais::MarquesDuJournal(doc));
    }
}

}  // namespace
}  // namespace amarovelis
