// Redo as a session command: after one or several undos, after erase, and cut
// by a new move.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Aides.hpp"
#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Ecouteur.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"

namespace amarovelis {
namespace {

using essais::Cellule;
using essais::CoupsDepuis;
using essais::NouvelleGrille;

struct TCasRetablir {
    const char* nom;
    // "O123", "N611", "B123" mark a cell; "Z" undo, "E" erase, "R" redo.
    const char* commandes;
    const char* journal;  // the moves at the end
    bool peutRetablir;
};

void PrintTo(const TCasRetablir& c, std::ostream* flux) {
    *flux << c.nom;
}

class RetablirPartie : public ::testing::TestWithParam<TCasRetablir> {};

TEST_P(RetablirPartie, JournalApres) {
    const TCasRetablir& cas = GetParam();
    TPartie partie(NouvelleGrille(), "essai.GRD");
    essais::JouerCommandes(partie, cas.commandes);
    EXPECT_EQ(CoupsDepuis(partie.Document(), 1), cas.journal);
    EXPECT_EQ(partie.PeutRetablir(), cas.peutRetablir);
}

INSTANTIATE_TEST_SUITE_P(
    Partie, RetablirPartie,
    ::testing::Values(TCasRetablir{"UneAnnulation", "O123 Z R", "BO123", false},
                      TCasRetablir{"PlusieursAnnulations", "O123 N611 N345 Z Z Z R R R",
                                   "BO123 BN611 BN345", false},
                      TCasRetablir{"EnPartie", "O123 N611 Z Z R", "BO123", true},
                      TCasRetablir{"DeTrop", "O123 Z R R R", "BO123", false},
                      TCasRetablir{"CoupeParUnNouveauCoup", "O123 N611 Z Z N655 R", "BN655", false},
                      // The same move again is a new move all the same.
                      TCasRetablir{"CoupeParLeMemeCoup", "O123 N611 Z Z O123", "BO123", false},
                      // A command that writes nothing leaves what redo holds.
                      TCasRetablir{"PasCoupeSansCoup", "O123 Z B123 R", "BO123", false},
                      TCasRetablir{"ApresEffacement", "O123 N611 E R R", "BO123 BN611", false},
                      TCasRetablir{"EffacementEnPartie", "O123 N611 E R", "BO123", true}),
    [](const auto& c) { return std::string(c.param.nom); });

TEST(Partie, RetablirAviseEtRemetLaMarqueSurLePlateau) {
    TPartie partie(NouvelleGrille(), "essai.GRD");
    essais::TEcouteurNote ecouteur;
    partie.Marquer(kOui, {2, 1, 3}, essais::Regles("B"));
    const TDocGrille joue = partie.Document();
    partie.AjouterEcouteur(ecouteur);
    partie.Effacer();
    for (int i = 0; i < joue.NombreCoups(); ++i) {
        const TResultatCommande r = partie.Retablir();
        EXPECT_EQ(r.CoupsEcrits, 1);
        EXPECT_TRUE(r.Change);
    }
    EXPECT_FALSE(partie.Retablir().Change);
    EXPECT_EQ(partie.Document().Cases, joue.Cases);
    EXPECT_EQ(partie.Document().Journal, joue.Journal);
    // One notice for the erase, then one per move put back, each on its cell.
    ASSERT_EQ(ecouteur.Avis.size(), 1u + 9u);
    EXPECT_EQ(ecouteur.Avis[1], "plateau case:213");

    partie.Annuler();
    partie.Fermer();
    EXPECT_FALSE(partie.PeutRetablir());
}

}  // namespace
}  // namespace amarovelis
