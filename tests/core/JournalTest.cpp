// The replay that rebuilds the marks from the journal, and what it does with
// a journal it cannot trust.
#include <gtest/gtest.h>

#include <string>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"

namespace amarovelis {
namespace {

using essais::DecrirePlateau;
using essais::NouvelleGrille;

TEST(Rejouer, SansCoupLaSentinelleEstEnCase1) {
    TDocGrille nouvelle = NouvelleGrille();
    RejouerJournal(nouvelle);
    EXPECT_EQ(nouvelle.IndexJournal, 1);
    EXPECT_EQ(nouvelle.Entree(1).str(), "XXXXX");
    EXPECT_EQ(DecrirePlateau(nouvelle), "");

    // A document that holds no grid has empty slots and no marks at all.
    TDocGrille vide;
    RejouerJournal(vide);
    EXPECT_EQ(vide.IndexJournal, 1);
    EXPECT_EQ(vide.Entree(1).str(), "XXXXX");
    EXPECT_EQ(vide.Case({6, 5, 5}), kBlanc);
}

TEST(Rejouer, DeuxCoupsSurUneCase) {
    TDocGrille doc = NouvelleGrille();
    doc.Entree(1) = "BO521";
    doc.Entree(2) = "ON521";
    doc.Case({1, 1, 1}) = kOui;  // left from before: the replay starts from blank
    RejouerJournal(doc);
    EXPECT_EQ(doc.IndexJournal, 3);
    EXPECT_EQ(DecrirePlateau(doc), "521N");

    // The same two moves made on the board write that very journal.
    TDocGrille joue = NouvelleGrille();
    TMarqueur marqueur(joue, TRegles{});
    marqueur.Oui({5, 2, 1});
    marqueur.Non({5, 2, 1});
    EXPECT_EQ(essais::CoupsDepuis(joue, 1), "BO521 ON521");
    EXPECT_EQ(joue.Cases, doc.Cases);
}

// Slot 2 holds something that is not a move: the replay keeps slot 1, puts
// the sentinel in slot 2 and never reads slot 3.
class CoupInvalide : public ::testing::TestWithParam<const char*> {};

TEST_P(CoupInvalide, ArreteLeRejeu) {
    TDocGrille doc = NouvelleGrille();
    doc.Entree(1) = "BN111";
    doc.Entree(2) = GetParam();
    doc.Entree(3) = "BO222";
    RejouerJournal(doc);
    EXPECT_EQ(doc.IndexJournal, 2);
    EXPECT_EQ(doc.Entree(2).str(), "XXXXX");
    EXPECT_EQ(DecrirePlateau(doc), "111N");
}

INSTANTIATE_TEST_SUITE_P(Rejouer, CoupInvalide,
                         ::testing::Values("", "BO11", "BX111", "bo111", "BO011", "BO711", "BO101",
                                           "BO161", "BO110", "BO116", "BO1A1", "BO 11", "BO:11",
                                           "BO/11", "XXXXX"));

TEST(Rejouer, JournalSansSentinelleRejoueAuPlus599Coups) {
    TDocGrille doc = NouvelleGrille();
    const char* coups[] = {"BO111", "OB111", "BN234", "NB234"};
    for (int k = 1; k <= kTailleJournal; ++k) {
        doc.Entree(k) = coups[(k - 1) % 4];
    }
    doc.Entree(600) = "BO655";
    RejouerJournal(doc);
    EXPECT_EQ(doc.IndexJournal, 600);
    EXPECT_EQ(doc.Entree(599).str(), "BN234");
    EXPECT_EQ(doc.Entree(600).str(), "XXXXX");
    EXPECT_EQ(DecrirePlateau(doc), "234N");
    EXPECT_EQ(doc.Journal[0].str(), "");  // nothing written before the first slot
}

// A move whose previous mark is not the cell's is kept with the cell's real
// mark, so that the later moves survive and undo restores what was there.
TEST(Rejouer, CorrigeLaMarqueAvantQuiContreditLaCase) {
    const std::string journal[] = {"BO111", "BN222", "ON111", "BO333"};
    for (const int abimee : {1, 3}) {
        for (const char avant : {'O', 'N', '?', 'Q'}) {
            SCOPED_TRACE("coup " + std::to_string(abimee) + ", marque avant " + avant);
            TDocGrille doc = NouvelleGrille();
            for (int k = 1; k <= 4; ++k) {
                doc.Entree(k) = journal[k - 1];
            }
            std::string abime = journal[abimee - 1];
            abime[0] = avant;
            doc.Entree(abimee) = abime;
            RejouerJournal(doc);
            EXPECT_EQ(doc.IndexJournal, 5);
            EXPECT_EQ(essais::CoupsDepuis(doc, 1), "BO111 BN222 ON111 BO333");
            EXPECT_EQ(doc.Entree(5).str(), "XXXXX");
            EXPECT_EQ(DecrirePlateau(doc), "111N 222N 333O");
            EXPECT_EQ(EffacerCoups(doc), 4);
            EXPECT_EQ(DecrirePlateau(doc), "");
        }
    }
}

TEST(Rejouer, EstIdempotentEtNeLitPasApresLaSentinelle) {
    TDocGrille doc = NouvelleGrille();
    essais::PoserMarques(doc, "123O 224N 123N 651O");
    doc.Entree(6) = "BO333";  // text left after the sentinel
    const auto cases = doc.Cases;
    RejouerJournal(doc);
    EXPECT_EQ(doc.Cases, cases);
    EXPECT_EQ(doc.IndexJournal, 5);
    RejouerJournal(doc);
    EXPECT_EQ(doc.Cases, cases);
    EXPECT_EQ(DecrirePlateau(doc), "123N 224N 651O");
}

}  // namespace
}  // namespace amarovelis
