// Hypotheses as session commands: save points, going back to one, keeping
// what followed, nesting, and what undo, erase and redo do to them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Ecouteur.hpp"
#include "FichierSysteme.hpp"
#include "Hypotheses.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis {
namespace {

using essais::Cellule;
using essais::CoupsDepuis;
using essais::NouvelleGrille;

struct TCasHypothese {
    const char* nom;
    // "O123", "N611" mark a cell; "H" a save point, "A" abandon, "G" keep,
    // "Z" undo, "E" erase, "R" redo.
    const char* commandes;
    const char* journal;
    std::vector<int> points;
};

void PrintTo(const TCasHypothese& c, std::ostream* flux) {
    *flux << c.nom;
}

class HypothesesPartie : public ::testing::TestWithParam<TCasHypothese> {};

TEST_P(HypothesesPartie, JournalEtPoints) {
    const TCasHypothese& cas = GetParam();
    TPartie partie(NouvelleGrille(), "essai.GRD");
    essais::JouerCommandes(partie, cas.commandes);
    EXPECT_EQ(CoupsDepuis(partie.Document(), 1), cas.journal);
    EXPECT_EQ(partie.Hypotheses().Points(), cas.points);
}

INSTANTIATE_TEST_SUITE_P(
    Partie, HypothesesPartie,
    ::testing::Values(
        TCasHypothese{"Poser", "O123 H N611", "BO123 BN611", {1}},
        TCasHypothese{"Abandonner", "O123 H N611 N345 A", "BO123", {}},
        TCasHypothese{"Garder", "O123 H N611 G", "BO123 BN611", {}},
        TCasHypothese{"Imbriquees", "O123 H N611 H N345 A", "BO123 BN611", {1}},
        TCasHypothese{"ImbriqueesAbandonnees", "O123 H N611 H N345 A A", "BO123", {}},
        TCasHypothese{"SansCoupEntreDeux", "H H N611 A", "", {0}},
        // Redo puts the abandoned moves back, not the point.
        TCasHypothese{"RetablirApresAbandon", "O123 H N611 N345 A R R", "BO123 BN611 BN345", {}},
        // Undo below a point drops it; undo down to it keeps it.
        TCasHypothese{"AnnulerJusquAuPoint", "O123 H N611 Z", "BO123", {1}},
        TCasHypothese{"AnnulerSousLePoint", "O123 H N611 Z Z", "", {}},
        TCasHypothese{"Effacer", "O123 H N611 H E", "", {}},
        TCasHypothese{"AbandonSansPoint", "O123 A G", "BO123", {}},
        TCasHypothese{"NeufAuPlus", "H H H H H H H H H H H", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& c) { return std::string(c.param.nom); });

TEST(Partie, HypotheseAviseUneFoisEtColoreSesCoups) {
    TPartie partie(NouvelleGrille(), "essai.GRD");
    partie.Marquer(kOui, {2, 1, 3}, TRegles{});
    essais::TEcouteurNote ecouteur;
    partie.AjouterEcouteur(ecouteur);
    partie.PoserHypothese();
    EXPECT_EQ(ecouteur.Avis, std::vector<std::string>{"hypotheses"});
    partie.Marquer(kNon, {6, 1, 1}, TRegles{});
    partie.PoserHypothese();
    partie.Marquer(kNon, {3, 4, 5}, TRegles{});
    partie.Marquer(kBlanc, {2, 1, 3}, TRegles{});

    const TNiveauxCases niveaux = NiveauxCases(partie.Document(), partie.Hypotheses());
    EXPECT_EQ(niveaux[2][1][3], 0);  // blank again
    EXPECT_EQ(niveaux[6][1][1], 1);
    EXPECT_EQ(niveaux[3][4][5], 2);
    EXPECT_EQ(niveaux[1][1][1], 0);

    ecouteur.Avis.clear();
    const TResultatCommande r = partie.AbandonnerHypothese();
    EXPECT_EQ(r.CoupsAnnules, 2);
    ASSERT_EQ(ecouteur.Avis.size(), 1u);
    EXPECT_EQ(ecouteur.Avis[0].rfind("plateau", 0), 0u);
    EXPECT_NE(ecouteur.Avis[0].find("hypotheses"), std::string::npos);
}

// The points live in the notebook beside the grid: saved, read back, and
// clamped to a journal shortened outside the program.
TEST(Partie, HypothesesGardeesDansLeCarnet) {
    essais::TDossierTemporaire dossier;
    const std::string grille = dossier / "essai.GRD";
    TPartie partie(dossier / "");
    partie.Creer(NouvelleGrille(), grille);
    partie.Marquer(kOui, {2, 1, 3}, TRegles{});
    partie.PoserHypothese();
    partie.Marquer(kNon, {6, 1, 1}, TRegles{});
    partie.PoserHypothese();
    partie.Marquer(kNon, {3, 4, 5}, TRegles{});
    EXPECT_TRUE(partie.DoitProposerEnregistrement());
    ASSERT_TRUE(partie.Enregistrer());
    EXPECT_NE(LireFichier(indices::NomCarnet(grille)).find("\nhypotheses\t1\t2\n"),
              std::string::npos);

    TPartie relue(dossier / "");
    relue.Ouvrir(grille);
    EXPECT_EQ(relue.Hypotheses().Points(), (std::vector<int>{1, 2}));
    relue.AbandonnerHypothese();
    EXPECT_EQ(CoupsDepuis(relue.Document(), 1), "BO213 BN611");

    // Another program leaves one move and the notebook as it was: the
    // points past that move go.
    const std::string carnet = LireFichier(indices::NomCarnet(grille));
    TPartie autre(NouvelleGrille(), grille);
    autre.Marquer(kOui, {2, 1, 3}, TRegles{});
    autre.EnregistrerSous(grille);
    EcrireFichierAtomiquement(indices::NomCarnet(grille), carnet);
    TPartie apres(dossier / "");
    apres.Ouvrir(grille);
    EXPECT_EQ(apres.Hypotheses().Points(), (std::vector<int>{1}));
}

TEST(Hypotheses, DefinirGardeLesPointsPossibles) {
    THypotheses h;
    h.Definir({7, -1, 3, 12, 3}, 10);
    EXPECT_EQ(h.Points(), (std::vector<int>{3, 3, 7}));
    EXPECT_EQ(h.Niveau(3), 0);
    EXPECT_EQ(h.Niveau(4), 2);
    EXPECT_EQ(h.Niveau(8), 3);
    h.Definir({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5);
    EXPECT_EQ(h.Profondeur(), kHypothesesMaximum);
}

}  // namespace
}  // namespace amarovelis
