// The session's file commands: open, close, save, save as, new and design
// change, what they leave behind when they fail, and their notices.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Aides.hpp"
#include "Ecouteur.hpp"
#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "Fixtures.hpp"
#include "Partie.hpp"

namespace amarovelis {
namespace {

using essais::DecrirePlateau;
using essais::kZoo;
using essais::LireOctets;
using essais::NouvelleGrille;
using essais::PoserMarques;
using essais::TDossierTemporaire;
using essais::TEcouteurNote;
namespace fs = std::filesystem;

// A session that shows the zoo with one move of its own (so modified), listened to.
struct TBancFichiers {
    // Members are built in declaration order, and the session and the zoo path both start from
    // this folder, so it must stay first. It is then also destroyed last.
    TDossierTemporaire dossier;
    TPartie partie{dossier / ""};
    TEcouteurNote ecouteur;
    std::string zoo = dossier / "zoo.GRD";
    TBancFichiers() {
        // The tests overwrite, replace or remove the file they work on, so they get a copy and
        // kZoo stays as it is.
        fs::copy_file(kZoo, zoo);
        partie.Ouvrir(zoo);
        // The zoo comes with 20 moves, so this mark becomes journal entry 21, "BN211", which later
        // tests look for in the saved file.
        partie.Marquer(kNon, {2, 1, 1}, {});
        // Added last, so the notices of the open and the mark above are not recorded and each test
        // starts with an empty Avis.
        partie.AjouterEcouteur(ecouteur);
    }
};

TEST(PartieFichiers, OuvrirRejoueEtAvise) {
    TDossierTemporaire dossier;
    TPartie partie(dossier / "");
    TEcouteurNote ecouteur;
    partie.AjouterEcouteur(ecouteur);
    partie.Ouvrir(kZoo);
    EXPECT_EQ(partie.NomFichier(), kZoo);
    EXPECT_TRUE(partie.GrilleOuverte());
    EXPECT_EQ(partie.Document().Titre.str(), "Le zoo");
    // IndexJournal is the next free entry, not the number of moves: 21 stands for 20 moves
    // replayed from the file, and an empty journal gives 1.
    EXPECT_EQ(partie.Document().IndexJournal, 21);
    EXPECT_EQ(partie.Document().Case({1, 1, 2}), kOui);
    EXPECT_FALSE(partie.Document().Modifie);
    EXPECT_FALSE(partie.DoitProposerEnregistrement());
    EXPECT_TRUE(partie.PeutAnnuler());
    // One string is one notice, with what changed listed inside it: opening tells the grid, the
    // board and the name together.
    EXPECT_EQ(ecouteur.Avis, std::vector<std::string>{"grille plateau nom"});
}

// A file that cannot be read leaves the grid, its name and its marks as they
// were, and tells nobody anything.
TEST(PartieFichiers, OuvrirEchoueSansRienChanger) {
    TBancFichiers banc;
    std::vector<std::uint8_t> court = LireOctets(kZoo);
    // One missing byte is enough for the file to be refused.
    court.pop_back();
    essais::EcrireOctets(banc.dossier / "court.GRD", court);
    fs::create_directory(banc.dossier / "dossier.GRD");
    const TDocGrille avant = banc.partie.Document();
    // Three ways to fail: a file too short, no file at all, and a folder that bears a grid's name.
    // They run on one session, so the state must survive all of them in a row.
    for (const char* nom : {"court.GRD", "absent.GRD", "dossier.GRD"}) {
        EXPECT_THROW(banc.partie.Ouvrir(banc.dossier / nom), ErreurFichier) << nom;
        EXPECT_EQ(banc.partie.NomFichier(), banc.zoo) << nom;
        EXPECT_TRUE(banc.partie.Document().Modifie) << nom;
        EXPECT_EQ(banc.partie.Document().IndexJournal, avant.IndexJournal) << nom;
        EXPECT_TRUE(banc.partie.Document().Cases == avant.Cases) << nom;
    }
    EXPECT_TRUE(banc.ecouteur.Avis.empty());
}

TEST(PartieFichiers, ProposerEnregistrementSeulementGrilleOuverteEtModifiee) {
    struct TCas {
        const char* titre;
        bool modifie;
        bool propose;
    };
    // An empty title means no grid is open, so the offer needs both a title and Modifie: a
    // modified document without a title proposes nothing.
    for (const TCas& cas : {TCas{"Essai", true, true}, TCas{"Essai", false, false},
                            TCas{"", true, false}, TCas{"", false, false}}) {
        TDocGrille doc = NouvelleGrille();
        doc.Titre = cas.titre;
        doc.Modifie = cas.modifie;
        EXPECT_EQ(TPartie(doc, "essai.GRD").DoitProposerEnregistrement(), cas.propose)
            << '"' << cas.titre << "\" " << cas.modifie;
    }
}

TEST(PartieFichiers, EnregistrerPuisEnregistrerSous) {
    TBancFichiers banc;
    ASSERT_TRUE(banc.partie.DoitProposerEnregistrement());
    banc.partie.Enregistrer();
    EXPECT_FALSE(banc.partie.Document().Modifie);
    EXPECT_EQ(LireOctets(banc.zoo).size(), kTailleEnreg);
    TDocGrille relu;
    ChargerFichier(banc.zoo, relu);
    EXPECT_EQ(relu.Entree(21).str(), "BN211");

    // A name without an extension gets ".GRD"; "autre.Grd" further down already has one and keeps
    // its own spelling.
    banc.partie.EnregistrerSous(banc.dossier / "essai");
    EXPECT_EQ(banc.partie.NomFichier(), banc.dossier / "essai.GRD");
    EXPECT_EQ(LireOctets(banc.dossier / "essai.GRD"), LireOctets(banc.zoo));
    banc.partie.EnregistrerSous(banc.dossier / "autre.Grd");
    EXPECT_EQ(banc.partie.NomFichier(), banc.dossier / "autre.Grd");
    // Only the first save finds a modified grid and clears the flag, hence "modifie". The two Save
    // As calls start from an unmodified grid, so they announce just the name.
    EXPECT_EQ(banc.ecouteur.Avis, (std::vector<std::string>{"modifie", "nom", "nom"}));
}

// A Save As that fails still gives the grid the chosen name: the next save
// tries that file again, never the previous one, which the person chose not
// to overwrite.
TEST(PartieFichiers, EnregistrerSousEchoueGardeLeNomChoisi) {
    TBancFichiers banc;
    const std::vector<std::uint8_t> zoo = LireOctets(banc.zoo);
    // The expected name carries the added extension, although its folder does not exist yet and
    // nothing can be written there.
    const std::string choisi = banc.dossier / "absent/essai.GRD";
    EXPECT_THROW(banc.partie.EnregistrerSous(banc.dossier / "absent/essai"), ErreurFichier);
    EXPECT_EQ(banc.partie.NomFichier(), choisi);
    EXPECT_TRUE(banc.partie.Document().Modifie);
    EXPECT_EQ(banc.ecouteur.Avis, std::vector<std::string>{"nom"});
    EXPECT_THROW(banc.partie.Enregistrer(), ErreurFichier);
    EXPECT_EQ(LireOctets(banc.zoo), zoo);

    // With the folder in place the same plain save succeeds, without the name being chosen again.
    fs::create_directory(banc.dossier / "absent");
    EXPECT_TRUE(banc.partie.Enregistrer());
    EXPECT_FALSE(banc.partie.Document().Modifie);
    EXPECT_EQ(LireOctets(choisi).size(), kTailleEnreg);
    EXPECT_EQ(LireOctets(banc.zoo), zoo);
}

// Another program replaced the file since the session opened it: the save
// asks first; declined, nothing is written and Modifie stays. A file the
// session wrote itself, or one chosen in Save As, asks nothing.
TEST(PartieFichiers, FichierChangeParUnAutreProgramme) {
    TBancFichiers banc;
    std::vector<std::string> questions;
    bool reponse = false;
    // Captures by reference: each call is logged in questions, and setting reponse later changes
    // the answer given.
    const auto remplacer = [&](const std::string& nom) {
        questions.push_back(nom);
        return reponse;
    };
    EXPECT_TRUE(banc.partie.Enregistrer(remplacer));
    EXPECT_TRUE(questions.empty());

    banc.partie.Marquer(kNon, {2, 2, 2}, {});
    // The same length as a real grid file, so the size alone does not betray the replacement.
    const std::string autre(kTailleEnreg, 'a');
    EcrireFichierAtomiquement(banc.zoo, autre);
    EXPECT_FALSE(banc.partie.Enregistrer(remplacer));
    EXPECT_EQ(questions, std::vector<std::string>{banc.zoo});
    EXPECT_EQ(LireFichier(banc.zoo), autre);
    EXPECT_TRUE(banc.partie.Document().Modifie);
    reponse = true;
    EXPECT_TRUE(banc.partie.Enregistrer(remplacer));
    EXPECT_FALSE(banc.partie.Document().Modifie);
    EXPECT_EQ(questions.size(), 2u);

    // The accepted save wrote the file itself, so that version is now the known one and the next
    // save asks nothing.
    banc.partie.Marquer(kNon, {2, 3, 3}, {});
    EXPECT_TRUE(banc.partie.Enregistrer(remplacer));
    const std::string sous = banc.dossier / "sous.GRD";
    // The target already exists with foreign contents, yet neither Save As nor the save after it
    // asks, so the count stays at 2.
    EcrireFichierAtomiquement(sous, autre);
    banc.partie.EnregistrerSous(sous);
    EXPECT_TRUE(banc.partie.Enregistrer(remplacer));
    EXPECT_EQ(questions.size(), 2u);
}

// Opening another grid offers to save the one in hand first; a declined
// replacement or a failed save stops the open before the file is even asked
// for, and the unsaved grid stays.
TEST(PartieFichiers, OuvrirAutreSArreteSiLEnregistrementEchoueOuEstRefuse) {
    enum class TAutre { Rien, Remplace, Dossier };
    struct TCas {
        const char* nom;
        bool enregistrer;  // the answer to "save it first?"
        TAutre autre;      // what another program did to the file meanwhile
        bool remplacer;    // the answer to "replace it?"
        bool choisi;       // a file is chosen
        bool ouverte;
        bool enregistree;
        bool throws;
    };
    // Only the refused and the impossible save stop the command early. In the last case the save
    // is done before no file is chosen, so the old grid stays open but is no longer modified.
    const TCas cas[] = {
        {"sans enregistrer", false, TAutre::Rien, false, true, true, false, false},
        {"enregistrée puis ouverte", true, TAutre::Rien, false, true, true, true, false},
        {"remplacement accepté", true, TAutre::Remplace, true, true, true, true, false},
        {"remplacement refusé", true, TAutre::Remplace, false, true, false, false, false},
        {"enregistrement impossible", true, TAutre::Dossier, true, true, false, false, true},
        {"aucun fichier choisi", true, TAutre::Rien, false, false, false, true, false},
    };
    for (const TCas& c : cas) {
        TBancFichiers banc;
        if (c.autre == TAutre::Remplace) {
            EcrireFichierAtomiquement(banc.zoo, std::string(kTailleEnreg, 'a'));
        } else if (c.autre == TAutre::Dossier) {
            // A folder under the grid's own name makes the save throw, even with a yes ready for
            // the replacement.
            fs::remove(banc.zoo);
            fs::create_directory(banc.zoo);
        }
        const std::string autre = banc.dossier / "autre.GRD";
        fs::copy_file(kZoo, autre);
        int fichiersDemandes = 0;
        const TPartie::TQuestionsOuverture questions{
            [&] { return c.enregistrer; }, [&](const std::string&) { return c.remplacer; },
            [&] {
                ++fichiersDemandes;
                return c.choisi ? autre : std::string();
            }};
        // Declared outside the branches: when the call throws, it keeps its default values, which
        // must read as not opened and nothing saved.
        TPartie::TOuverture ouverture;
        if (c.throws) {
            EXPECT_THROW(banc.partie.OuvrirAutre(questions), ErreurFichier) << c.nom;
        } else {
            ouverture = banc.partie.OuvrirAutre(questions);
        }
        EXPECT_EQ(ouverture.Ouverte, c.ouverte) << c.nom;
        EXPECT_EQ(ouverture.Enregistree, c.enregistree ? std::optional(banc.zoo) : std::nullopt)
            << c.nom;
        EXPECT_EQ(banc.partie.NomFichier(), c.ouverte ? autre : banc.zoo) << c.nom;
        EXPECT_EQ(banc.partie.Document().Modifie, !c.ouverte && !c.enregistree) << c.nom;
        // Tells an early stop from a person who chose no file: neither opens a grid, but the first
        // is asked for a file 0 times and the second once.
        const bool arretee = !c.ouverte && c.choisi;
        EXPECT_EQ(fichiersDemandes, arretee ? 0 : 1) << c.nom;
        if (c.enregistree) {
            EXPECT_EQ(LireOctets(banc.zoo).size(), kTailleEnreg) << c.nom;
            TDocGrille relu;
            ChargerFichier(banc.zoo, relu);
            EXPECT_EQ(relu.Entree(21).str(), "BN211") << c.nom;
        }
    }
}

TEST(PartieFichiers, FermerVideLaGrilleEtGardeLeNom) {
    TBancFichiers banc;
    banc.partie.Fermer();
    EXPECT_FALSE(banc.partie.GrilleOuverte());
    EXPECT_FALSE(banc.partie.PeutAnnuler());
    // The journal is empty again: the zoo's 20 moves and the session's own are gone.
    EXPECT_EQ(banc.partie.Document().IndexJournal, 1);
    EXPECT_EQ(banc.partie.Document().Force.str(), "3");
    EXPECT_EQ(banc.partie.NomFichier(), banc.zoo);
    EXPECT_EQ(banc.ecouteur.Avis, std::vector<std::string>{"grille fermeture plateau modifie"});
}

TEST(PartieFichiers, CreerEcritUneGrilleSansCoup) {
    TBancFichiers banc;
    // Copied from the open zoo, so the design brings 21 moves along; Creer must keep its names and
    // drop those moves.
    TDocGrille conception = banc.partie.Document();
    conception.Titre = "Essai";
    conception.Element(1, 1) = "Zoé";
    banc.partie.Creer(conception, banc.dossier / "nouvelle");
    EXPECT_EQ(banc.partie.NomFichier(), banc.dossier / "nouvelle.GRD");
    EXPECT_EQ(banc.partie.Document().IndexJournal, 1);
    EXPECT_EQ(DecrirePlateau(banc.partie.Document()), "");
    EXPECT_FALSE(banc.partie.Document().Modifie);
    TDocGrille relu;
    ChargerFichier(banc.dossier / "nouvelle.GRD", relu);
    EXPECT_EQ(relu.Titre.str(), "Essai");
    for (int k = 1; k <= kTailleJournal; ++k) {
        EXPECT_EQ(relu.Entree(k), kSentinelle) << k;
    }
    // The grid shows before its file is written: a failed save still shows it.
    EXPECT_EQ(banc.ecouteur.Avis, (std::vector<std::string>{"grille plateau nom", "nom modifie"}));
}

TEST(PartieFichiers, ChangerConceptionGardeLesMarques) {
    TBancFichiers banc;
    const auto cases = banc.partie.Document().Cases;
    // This design has no moves of its own, so the marks found afterwards can only come from the
    // session.
    TDocGrille conception = NouvelleGrille();
    conception.Element(1, 1) = "Bruno";
    conception.Element(1, 2) = "Alice";
    banc.partie.ChangerConception(conception);
    EXPECT_EQ(banc.partie.Document().Titre.str(), "Essai");
    EXPECT_EQ(banc.partie.Document().Element(1, 1).str(), "Bruno");
    EXPECT_TRUE(banc.partie.Document().Cases == cases);
    // The 20 moves of the zoo and the session's own are kept, so the next free entry is still 22,
    // not the 1 of the new design.
    EXPECT_EQ(banc.partie.Document().IndexJournal, 22);
    EXPECT_FALSE(banc.partie.Document().Modifie);
    // Nothing calls Enregistrer here: the design change writes the file itself, which is also why
    // Modifie is false.
    TDocGrille relu;
    ChargerFichier(banc.zoo, relu);
    EXPECT_EQ(relu.Element(1, 2).str(), "Alice");
    EXPECT_EQ(relu.Entree(21).str(), "BN211");
    EXPECT_EQ(banc.ecouteur.Avis, (std::vector<std::string>{"grille plateau", "modifie"}));
}

TEST(PartieFichiers, EcouteurRetireNEntendPlusRien) {
    TBancFichiers banc;
    banc.partie.RetirerEcouteur(banc.ecouteur);
    // Both this mark and the close would each reach a listener still attached.
    banc.partie.Marquer(kOui, {1, 5, 5}, {});
    banc.partie.Fermer();
    EXPECT_TRUE(banc.ecouteur.Avis.empty());
}

}  // namespace
}  // namespace amarovelis
