// The session's clue notebook: kept beside the grid through save, save as and
// reopen; damaged lines and another grid's notebook left as they are; the
// re-application of the notebook; the reasons of the moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Ecouteur.hpp"
#include "EnregGrille.hpp"
#include "FichierSysteme.hpp"
#include "Partie.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;
using essais::TDossierTemporaire;
using indices::TIndiceGrille;
namespace fs = std::filesystem;

// std::get throws if the line was not read as a clue, so a mistyped clue fails the test at once
// instead of passing for an empty one.
TIndiceGrille Indice(std::string_view ligne) {
    return std::get<TIndiceGrille>(indices::LireLigneJeu(ligne));
}

// Clues of the test grid that, with the rules, feed one another.
const std::vector<std::string> kIndices = {
    "vraifaux\t1.1\tO\t2.1", "chrono\t4\t1.2\t1\t2.3\t1\t3.2", "ecart\t2\t4\t1.3\t3.3\tpetit",
    "oubien\t1.4\t2.4\t3.4", "vraifaux\t1.5\t<\t4.3",          "vraifaux\t2.2\tN\t3.5",
};

// A new grid saved in a fresh folder.
struct TBancCarnet {
    // The path and the session are both built from the folder, so it has to be declared before
    // them.
    TDossierTemporaire dossier;
    std::string grille = dossier / "essai.GRD";
    TPartie partie{dossier / ""};
    // Creer writes the grid file at once, so the tests can reopen it without saving first.
    TBancCarnet() { partie.Creer(NouvelleGrille(), grille); }
    std::string Carnet() const { return LireFichier(indices::NomCarnet(grille)); }
};

// Turns a notebook into lines that tests can compare in one go: an unticked entry gets a leading
// "-", and a line that could not be read shows as "illisible " and its raw text.
std::vector<std::string> Lignes(const indices::TCarnet& carnet) {
    std::vector<std::string> lignes;
    for (const indices::TEntreeCarnet& e : carnet.Entrees()) {
        lignes.push_back((e.Coche ? "" : "-") +
                         (e.Indice ? indices::LigneJeu(*e.Indice) : "illisible " + e.Ligne));
    }
    return lignes;
}

TEST(CarnetIndices, AllerRetourParEnregistrerEnregistrerSousEtRouvrir) {
    TBancCarnet banc;
    // Creating the grid writes no notebook file while there is no clue to keep.
    EXPECT_FALSE(fs::exists(indices::NomCarnet(banc.grille)));
    banc.partie.PlacerIndice(Indice(kIndices[0]), {});
    // Placed again, the same clue is not written twice.
    banc.partie.PlacerIndice(Indice(kIndices[0]), {});
    // Entries are numbered from 1. Getting 2 here proves that the clue placed twice above took a
    // single entry.
    EXPECT_EQ(banc.partie.RetenirIndice(Indice(kIndices[1])), 2);
    EXPECT_EQ(banc.partie.RetenirIndice(Indice(kIndices[3])), 3);
    EXPECT_TRUE(banc.partie.CocherIndice(2, false));
    EXPECT_TRUE(banc.partie.DoitProposerEnregistrement());
    ASSERT_TRUE(banc.partie.Enregistrer());
    const std::string texte = banc.Carnet();
    EXPECT_EQ(texte.substr(0, texte.find('\n')), indices::kEnteteCarnet);
    // The second line ties the notebook to its grid by the title and a sum of the design; a
    // notebook that does not match is refused on opening.
    EXPECT_NE(texte.find("grille\tEssai\t" + indices::SommeConception(banc.partie.Document())),
              std::string::npos);
    // After the fields that the program reads back, each clue line ends with the same clue as a
    // sentence, built from the grid's own names.
    EXPECT_NE(texte.find("vraifaux\t1.1\tO\t2.1\tAnimal de \"Alice\" est \"Lion\".\n"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("oubien\t1.4\t2.4\t3.4\tDavid va avec Ours ou avec Jaune, pas avec les "
                         "deux.\n"),
              std::string::npos)
        << texte;

    const std::string copie = banc.dossier / "copie.GRD";
    banc.partie.EnregistrerSous(copie);
    EXPECT_EQ(LireFichier(indices::NomCarnet(copie)), texte);
    // The original and the copy must both reopen without a warning, with the entries in order and
    // the second one still unticked.
    for (const std::string& nom : {banc.grille, copie}) {
        TPartie relue(banc.dossier / "");
        relue.Ouvrir(nom);
        EXPECT_EQ(relue.PrendreAvisCarnet(), "");
        EXPECT_EQ(Lignes(relue.Carnet()),
                  (std::vector<std::string>{kIndices[0], "-" + kIndices[1], kIndices[3]}));
    }
}

// A clue kept, placed or left out is one notice, which names the notebook.
TEST(CarnetIndices, ChaqueChangementDuCarnetEstUnAvis) {
    TBancCarnet banc;
    essais::TEcouteurNote ecouteur;
    banc.partie.AjouterEcouteur(ecouteur);
    banc.partie.PlacerIndice(Indice(kIndices[0]), {});
    banc.partie.PlacerIndice(Indice(kIndices[0]), {});
    banc.partie.RetenirIndice(Indice(kIndices[1]));
    banc.partie.RetenirIndice(Indice(kIndices[1]));
    banc.partie.CocherIndice(2, false);
    banc.partie.RetirerIndice(1);
    // Six commands, four notices: the repeated placing and the repeated keeping change nothing and
    // stay silent. The first notice joins the mark and the notebook, because one command changed
    // both.
    EXPECT_EQ(ecouteur.Avis, (std::vector<std::string>{"plateau case:111 modifie carnet", "carnet",
                                                       "carnet", "carnet"}));
    // The listener was declared after the bench and is destroyed before it, so it is taken off
    // while both still exist.
    banc.partie.RetirerEcouteur(ecouteur);
}

TEST(CarnetIndices, LigneIllisibleGardeeOctetPourOctet) {
    TBancCarnet banc;
    // Three kinds of damage: an element number, 9, beyond the five of a category; bytes that are
    // not valid UTF-8, with a carriage return at the end; and a clue cut short.
    const std::string abimees[] = {"vraifaux\t1.9\tO\t2.1\tpas un élément",
                                   "\xFF\xFE n'importe quoi\r", "chrono\t4\t1.2"};
    std::string texte = std::string(indices::kEnteteCarnet) + "\ngrille\tEssai\t" +
                        indices::SommeConception(banc.partie.Document()) + "\n" + kIndices[0] +
                        "\tune phrase\n";
    for (const std::string& ligne : abimees) {
        texte += ligne + "\n";
    }
    EcrireFichierAtomiquement(indices::NomCarnet(banc.grille), texte);
    banc.partie.Ouvrir(banc.grille);
    EXPECT_EQ(banc.partie.PrendreAvisCarnet(),
              "Carnet d'indices : ligne(s) 4, 5, 6 illisible(s), gardée(s) telle(s) quelle(s).");
    // Taking the warning also clears it, so it is given once per opening.
    EXPECT_EQ(banc.partie.PrendreAvisCarnet(), "");
    ASSERT_EQ(banc.partie.Carnet().Entrees().size(), 4u);
    EXPECT_EQ(banc.partie.Carnet().Entrees()[1].NumeroLigne, 4);
    EXPECT_FALSE(banc.partie.Carnet().Entrees()[1].Indice.has_value());
    // A new clue changes the notebook, so the save has to write it again with the damaged lines in
    // it.
    banc.partie.RetenirIndice(Indice(kIndices[2]));
    ASSERT_TRUE(banc.partie.Enregistrer());
    const std::string relu = banc.Carnet();
    std::string suite;
    for (const std::string& ligne : abimees) {
        suite += ligne + "\n";
    }
    // The three lines must come back unchanged, in order and directly before the new clue; even
    // the carriage return is kept.
    EXPECT_NE(relu.find(suite + kIndices[2] + "\t"), std::string::npos) << relu;
}

TEST(CarnetIndices, CarnetDUneAutreGrilleRefuseEtLaisseTelQuel) {
    TBancCarnet banc;
    const std::string texte = std::string(indices::kEnteteCarnet) + "\ngrille\tAutre\t0badf00d\n" +
                              kIndices[0] + "\tphrase\n";
    const std::string nom = indices::NomCarnet(banc.grille);
    EcrireFichierAtomiquement(nom, texte);
    banc.partie.Ouvrir(banc.grille);
    EXPECT_TRUE(banc.partie.Carnet().Etranger());
    EXPECT_NE(banc.partie.PrendreAvisCarnet().find("appartient à une autre grille (« Autre »)"),
              std::string::npos);
    EXPECT_TRUE(banc.partie.Carnet().Entrees().empty());
    // With another grid's notebook beside it, the session still accepts the clue but does not
    // record it: re-applying marks nothing, and the save leaves the file's bytes alone.
    banc.partie.PlacerIndice(Indice(kIndices[1]), {});
    EXPECT_EQ(banc.partie.Reappliquer({}).Marques.size(), 0u);
    ASSERT_TRUE(banc.partie.Enregistrer());
    EXPECT_EQ(banc.Carnet(), texte);
    // Until the person replaces it.
    banc.partie.RemplacerCarnet();
    banc.partie.RetenirIndice(Indice(kIndices[1]));
    ASSERT_TRUE(banc.partie.Enregistrer());
    EXPECT_NE(banc.Carnet().find(kIndices[1]), std::string::npos);
    EXPECT_EQ(banc.Carnet().find("Autre"), std::string::npos);
}

// A design change renames an element: its clues keep their numbers and the
// notebook follows the grid.
TEST(CarnetIndices, ModifierGrilleReecritLaLigneDeGrille) {
    TBancCarnet banc;
    banc.partie.RetenirIndice(Indice(kIndices[3]));
    ASSERT_TRUE(banc.partie.Enregistrer());
    TDocGrille conception = banc.partie.Document();
    // Element 1.4 was David. The clue refers to it by number, so only the sentence and the design
    // sum have to change.
    conception.Element(1, 4) = "Dora";
    ASSERT_TRUE(banc.partie.ChangerConception(conception));
    // No save is called after the design change: it rewrites the notebook along with the grid.
    // Without the new sum, the reopened notebook would pass for another grid's.
    EXPECT_NE(banc.Carnet().find("grille\tEssai\t" + indices::SommeConception(conception)),
              std::string::npos);
    EXPECT_NE(banc.Carnet().find("Dora va avec Ours"), std::string::npos);
    TPartie relue(banc.dossier / "");
    relue.Ouvrir(banc.grille);
    EXPECT_FALSE(relue.Carnet().Etranger());
    EXPECT_EQ(Lignes(relue.Carnet()), std::vector<std::string>{kIndices[3]});
}

// Each clue placed by hand, then the deductions, over and over until a round
// changes nothing: what "Réappliquer" must reach in one command.
TDocGrille ParALaMain(const TRegles& regles) {
    TPartie partie(NouvelleGrille(), "main.GRD");
    for (;;) {
        // Each move written advances IndexJournal, and placing a clue whose marks are already
        // there writes none. An index unchanged after a whole round therefore means that nothing
        // is left to find.
        const int avant = partie.Document().IndexJournal;
        for (const std::string& ligne : kIndices) {
            partie.PlacerIndice(Indice(ligne), regles);
        }
        partie.PlacerPropositions(indices::PropositionsDeductions(partie.Document()), regles);
        if (partie.Document().IndexJournal == avant) {
            return partie.Document();
        }
    }
}

TEST(Reapplication, AtteintLePointFixeDeLaMainEnUneCommande) {
    for (const char* lettres : {"", "B", "ABC"}) {
        const TRegles regles = essais::Regles(lettres);
        TPartie partie(NouvelleGrille(), "essai.GRD");
        for (const std::string& ligne : kIndices) {
            // The clues are kept, not placed, so the board is still blank when the re-application
            // starts.
            partie.RetenirIndice(Indice(ligne));
        }
        const indices::TResultatReapplication r = partie.Reappliquer(regles);
        const TDocGrille attendu = ParALaMain(regles);
        // Boards are compared, not journals: the two ways may write the same marks in a different
        // order.
        EXPECT_EQ(essais::DecrirePlateau(partie.Document()), essais::DecrirePlateau(attendu))
            << lettres;
        ASSERT_FALSE(r.Marques.empty());
        EXPECT_EQ(static_cast<int>(r.Marques.size()), r.Commande.CoupsEcrits);
        EXPECT_EQ(r.Indices, static_cast<int>(kIndices.size()));
        // A second run finds the board already at its fixed point.
        EXPECT_TRUE(partie.Reappliquer(regles).Marques.empty());
        // Undo takes the moves back one by one; redo puts them back.
        const TDocGrille apres = partie.Document();
        partie.Annuler();
        EXPECT_EQ(partie.Document().IndexJournal, apres.IndexJournal - 1);
        partie.Retablir();
        EXPECT_EQ(essais::DecrirePlateau(partie.Document()), essais::DecrirePlateau(apres));
    }
}

TEST(Reapplication, IndiceDecocheLaisseDeCote) {
    TPartie partie(NouvelleGrille(), "essai.GRD");
    partie.RetenirIndice(Indice(kIndices[0]));
    // With its only clue unticked the notebook has nothing to apply; ticking it again gives
    // exactly one mark.
    partie.CocherIndice(1, false);
    EXPECT_TRUE(partie.Reappliquer({}).Marques.empty());
    partie.CocherIndice(1, true);
    const auto r = partie.Reappliquer({});
    ASSERT_EQ(r.Marques.size(), 1u);
    EXPECT_EQ(r.Marques[0].Raison, "posé par l'indice 1 : Animal de \"Alice\" est \"Lion\".");
    EXPECT_EQ(r.Indices, 1);
}

// The reason names the rule that wrote the move, not one the board merely
// allows: here rule C writes an "N" in Lion's row, which already holds an
// "O", with rule B unticked.
TEST(RaisonsCoups, NommentLaRegleQuiAEcritLeCoup) {
    TPartie partie(NouvelleGrille(), "essai.GRD");
    partie.Marquer(kOui, {6, 1, 1}, {});  // Lion with Rouge
    partie.Marquer(kNon, {2, 1, 2}, {});  // Alice not with Vert
    const int avant = partie.Document().IndexJournal;
    // Alice is now Lion and is not with Vert, so rule C concludes that Lion is not with Vert: an
    // "N" in cell {6, 2, 1}.
    partie.PlacerIndice(Indice(kIndices[0]), essais::Regles("C"));  // Alice with Lion
    int lionVert = 0;
    // Covers just the moves this command wrote, from the old next free entry up to the one before
    // the new.
    for (int k = avant; k < partie.Document().IndexJournal; ++k) {
        if (CoupDuJournal(partie.Document(), k)->Cellule == TCellule{6, 2, 1}) {
            lionVert = k;
        }
    }
    // Moves are numbered from 1, so 0 can only mean that the expected move was not found.
    ASSERT_NE(lionVert, 0);
    ASSERT_NE(partie.RaisonCoup(lionVert), nullptr);
    EXPECT_EQ(partie.RaisonCoup(lionVert)->Texte, "règle : les 'N' des zones en rapport");
}

TEST(RaisonsCoups, SurviventALaFermetureEtTombentApresUnChangementDuJournal) {
    TBancCarnet banc;
    // Move 1 is the clue's own "O"; rule B then strikes out the rest of its row and column, so
    // move 2 has the rule as its reason.
    banc.partie.PlacerIndice(Indice(kIndices[0]), essais::Regles("B"));
    ASSERT_NE(banc.partie.RaisonCoup(1), nullptr);
    EXPECT_EQ(banc.partie.RaisonCoup(1)->Texte,
              "posé par l'indice 1 : Animal de \"Alice\" est \"Lion\".");
    ASSERT_NE(banc.partie.RaisonCoup(2), nullptr);
    EXPECT_EQ(banc.partie.RaisonCoup(2)->Texte, "règle : un 'O' découvert");
    const int coups = banc.partie.Document().NombreCoups();
    // A mark of the person's own has no reason, and keeps the ones before.
    banc.partie.Marquer(kNon, {3, 5, 5}, {});
    EXPECT_EQ(banc.partie.RaisonCoup(coups + 1), nullptr);
    ASSERT_TRUE(banc.partie.Enregistrer());

    TPartie relue(banc.dossier / "");
    relue.Ouvrir(banc.grille);
    EXPECT_EQ(relue.PrendreAvisCarnet(), "");
    for (int k = 1; k <= coups; ++k) {
        ASSERT_NE(relue.RaisonCoup(k), nullptr) << k;
        // The pointers belong to two sessions, so the reasons themselves are compared.
        EXPECT_EQ(*relue.RaisonCoup(k), *banc.partie.RaisonCoup(k)) << k;
    }
    // Another program rewrites move 3 in the grid file.
    std::vector<std::uint8_t> octets = essais::LireOctets(banc.grille);
    const std::string autre = "BN555";
    // The + 1 skips the byte before the entry's text. The new move has five characters, like the
    // one it overwrites, so the rest of the record does not shift.
    std::copy(autre.begin(), autre.end(), octets.begin() + offsets::Entree(3) + 1);
    essais::EcrireOctets(banc.grille, octets);
    relue.Ouvrir(banc.grille);
    EXPECT_NE(relue.PrendreAvisCarnet().find("Le journal a changé hors du programme"),
              std::string::npos);
    // Reasons hold up to the first move that differs: move 2 keeps its own, while 3 and 4 lose
    // theirs, although move 4 itself was not rewritten.
    EXPECT_NE(relue.RaisonCoup(2), nullptr);
    EXPECT_EQ(relue.RaisonCoup(3), nullptr);
    EXPECT_EQ(relue.RaisonCoup(4), nullptr);
}

}  // namespace
}  // namespace amarovelis
