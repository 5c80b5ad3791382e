// The main window's test classes, run together by one program.
#pragma once

#include <QObject>

namespace amarovelis {

class TestFenetre : public QObject {
    Q_OBJECT
  private slots:
    void etatInitial();
    void disposition_data();
    void disposition();
    void menus();
    void reglagesLus_data();
    void reglagesLus();
    void reglagesEcritsALaFermeture();
    void reglagesImpossiblesAEcrire();
    void dossierDonneesCree();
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
};

}  // namespace amarovelis
