// The main window's test classes, run together by one program.
#pragma once

#include <QObject>

namespace amarovelis {

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here, which is why each class carries Q_OBJECT. A class added to this header runs only once it
// is also listed in main.cpp.
class TestFenetre : public QObject {
    Q_OBJECT
  private slots:
    void etatInitial();
    // A slot ending in _data is not a test: Qt Test calls it first to fill the table, then runs
    // the slot of the same stem once for each row. Renaming one without the other breaks the pair.
    void disposition_data();
    void disposition();
    void menus();
    void reglagesLus_data();
    void reglagesLus();
    void reglagesEcritsALaFermeture();
    void reglagesImpossiblesAEcrire();
    void dossierDonneesCree();
    void iconesVisibles();
    void fenetresSecondaires();
};

class TestFichiers : public QObject {
    Q_OBJECT
  private slots:
    void ouvrirDessineEtActive();
    void panneauIndices();
    void ouvrirEchoue_data();
    void ouvrirEchoue();
    void ouvrirAnnule();
    void invitationEnregistrer();
    void enregistrerEtRouvrir();
    void enregistrerSousSuffixe();
    void grilleJsonEnregistreeEtRouverte();
    void enregistrementEchoue();
    void modifieParUnAutreProgramme_data();
    void modifieParUnAutreProgramme();
    void fermer();
    void quitterAvecGrilleModifiee();
    void imprimer();
};

class TestMarquage : public QObject {
    Q_OBJECT
  private slots:
    void clicPuisOui();
    void clicHorsZone();
    void annulerParCtrlZ();
    void effacerParEchap();
    void marquageAuClavier();
    void reglesCochees();
    void journalPlein();
    void placerParNoms();
    void placerPairesJournalPleinUneFois();
    void apercuParDessusLImage();
    void hypotheseColoreEtAbandonne();
};

// Each slot builds its own window and fills the notebook afresh, so none depends on the marks
// another left.
class TestSolveur : public QObject {
    Q_OBJECT
  private slots:
    // Loops over its own table of cases instead of using a _data slot, so the first failed check
    // ends the remaining cases too.
    void verifierLaGrille();
    void indiceSuivant();
    void resoudrePasAPas();
    void solutionCommentee();
    void revenirAvantLErreur();
};

class TestConception : public QObject {
    Q_OBJECT
  private slots:
    void nouveauAnnule();
    void nouveauEnregistrementAnnule();
    void nouveauComplet();
    void modifierEchangeDeuxNoms();
    void modifierForceInvalide();
    void fermerVideLeDialogue();
};

class TestGeneration : public QObject {
    Q_OBJECT
  private slots:
    void champsDuDialogue();
    void graineValidee_data();
    void graineValidee();
    void genererEnregistreEtOuvre();
    void genererAnnule_data();
    void genererAnnule();
    void genererSurUneAutreForme();
    void genererAnnuleEnCours();
    void grillesDuPremierDemarrage();
};

class TestImpression : public QObject {
    Q_OBJECT
  private slots:
    void plateauVectorielALaResolutionDeLImprimante();
    void outilEcritLesMemesPages();
    void pageDesIndicesGardeSaGeometrie();
    void plateauNetA200PourCent();
    void grilleDeLaLigneDeCommande();
    void ligneDeCommande_data();
    void ligneDeCommande();
};

class TestLecture : public QObject {
    Q_OBJECT
  private slots:
    void contradictionsMontrees();
    void affichageContradictionsMemorise();
    void grillesRecentes();
    void huitGrillesRecentes();
    void celluleLue();
    void retablir();
    void nomsHostiles();
};

// Works without a window: a grid is loaded, marked and drawn straight into an image whose pixels
// are counted.
class TestTableau : public QObject {
    Q_OBJECT
  private slots:
    void partenairesCoteACote_data();
    void partenairesCoteACote();
};

// The three ways a grid is opened in place of one with unsaved marks.
class TestOuvertures : public QObject {
    Q_OBJECT
  private slots:
    // Builds the rows by combining each way in with each outcome.
    void enregistrementProposeDAbord_data();
    void enregistrementProposeDAbord();
};

class TestCarnet : public QObject {
    Q_OBJECT
  private slots:
    void panneauSuitLesAssistants();
    void cocherSupprimerEtReappliquer();
    void selectionMontreLApercu();
    void avisALOuverture();
};

// The press table runs on a bare view; the other tests go through the main window, where the
// pop-up and the commands are wired to it.
class TestVuePlateau : public QObject {
    Q_OBJECT
  private slots:
    void pressionEnvoieLaCase_data();
    void pressionEnvoieLaCase();
    void pressionPuisMenu();
    void casesRedessineesCommeLeTout();
    // The only one here that must wait for the window to be exposed, since it gathers the regions
    // of real paint events.
    void uneMarqueRepeintSaCase();
};

class TestFormes : public QObject {
    Q_OBJECT
  private slots:
    void nouvelleGrilleDeChaqueForme_data();
    void nouvelleGrilleDeChaqueForme();
    void commandesSelonLaForme();
    void enregistrerSousSelonLaForme();
    void formeAnnulee();
    void grandPlateauDefile();
    void hypotheseSurUneAutreForme();
    void impressionALEchelle();
};

}  // namespace amarovelis
