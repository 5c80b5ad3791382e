// Redo: moves put back in order after one or several undos, or after erase,
// and cut by a new move.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Retablissement.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;

// A command with every rule: one "Oui" that writes the O and eight N.
TDocGrille GrilleJouee() {
    TDocGrille doc = NouvelleGrille();
    TMarqueur marqueur(doc, essais::Regles("ABC"));
    marqueur.Non({1, 1, 1});
    marqueur.Oui({1, 2, 3});
    return doc;
}

struct TCasRetablir {
    const char* nom;
    int annulations;  // -1: erase
    int retablissements;
    int coupsRestants;  // moves still to redo afterwards
};

void PrintTo(const TCasRetablir& c, std::ostream* flux) {
    *flux << c.nom;
}

class Retablir : public ::testing::TestWithParam<TCasRetablir> {};

TEST_P(Retablir, RemetLesCoupsDansLeurOrdre) {
    const TCasRetablir& cas = GetParam();
    const TDocGrille joue = GrilleJouee();
    ASSERT_EQ(joue.NombreCoups(), 10);
    TDocGrille doc = joue;
    doc.Modifie = false;
    TPileRetablir pile;
    if (cas.annulations < 0) {
        EXPECT_EQ(pile.Effacer(doc), 10);
    } else {
        for (int i = 0; i < cas.annulations; ++i) {
            ASSERT_TRUE(pile.Annuler(doc));
        }
    }
    const int annules = joue.NombreCoups() - doc.NombreCoups();
    for (int i = 0; i < cas.retablissements; ++i) {
        ASSERT_TRUE(pile.Retablir(doc)) << i;
    }
    // The journal and the board are those of the same moves replayed.
    const int attendus = joue.NombreCoups() - annules + cas.retablissements;
    EXPECT_EQ(doc.NombreCoups(), attendus);
    for (int k = 1; k <= attendus; ++k) {
        EXPECT_EQ(doc.Entree(k), joue.Entree(k)) << k;
    }
    TDocGrille rejoue = doc;
    RejouerJournal(rejoue);
    EXPECT_EQ(rejoue.Cases, doc.Cases);
    EXPECT_EQ(doc.Entree(doc.IndexJournal).str(), "XXXXX");
    EXPECT_FALSE(doc.Modifie);  // as undo: the file is not said to differ
    EXPECT_EQ(pile.PeutRetablir(), cas.coupsRestants > 0);
    if (cas.coupsRestants == 0) {
        EXPECT_FALSE(pile.Retablir(doc));
        EXPECT_EQ(doc.Cases, joue.Cases);
    }
}

INSTANTIATE_TEST_SUITE_P(Retablissement, Retablir,
                         ::testing::Values(TCasRetablir{"UneAnnulation", 1, 1, 0},
                                           TCasRetablir{"PlusieursAnnulations", 4, 4, 0},
                                           TCasRetablir{"EnPartie", 4, 2, 2},
                                           TCasRetablir{"ApresEffacement", -1, 10, 0},
                                           TCasRetablir{"EffacementEnPartie", -1, 3, 7},
                                           TCasRetablir{"RienAnnule", 0, 0, 0}),
                         [](const auto& c) { return std::string(c.param.nom); });

TEST(Retablissement, CoupeParUnNouveauCoup) {
    TDocGrille doc = GrilleJouee();
    TPileRetablir pile;
    pile.Annuler(doc);
    pile.Annuler(doc);
    // What the window does when a command writes a move.
    TMarqueur(doc, TRegles{}).Non({6, 5, 5});
    pile.Vider();
    const TDocGrille apres = doc;
    EXPECT_FALSE(pile.PeutRetablir());
    EXPECT_FALSE(pile.Retablir(doc));
    EXPECT_EQ(doc.Cases, apres.Cases);
    EXPECT_EQ(doc.IndexJournal, apres.IndexJournal);
}

TEST(Retablissement, PileQuiNeDecritPlusLePlateauAbandonnee) {
    TDocGrille doc = GrilleJouee();
    TPileRetablir pile;
    const auto coup = pile.Annuler(doc);
    ASSERT_TRUE(coup);
    // The cell changed without the pile being told: its move cannot follow.
    TMarqueur(doc, TRegles{}).PlacerMarque(coup->Apres == kNon ? kOui : kNon, coup->Cellule);
    const int coups = doc.NombreCoups();
    EXPECT_FALSE(pile.Retablir(doc));
    EXPECT_EQ(doc.NombreCoups(), coups);
    EXPECT_FALSE(pile.PeutRetablir());
}

}  // namespace
}  // namespace amarovelis
