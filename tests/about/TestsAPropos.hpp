// The About window, the splash and the help: test classes run by one program.
#pragma once

#include <QObject>

namespace amarovelis {

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data supplies
// the rows for the one it is named after.
class TestFormPub : public QObject {
    Q_OBJECT
  private slots:
    void controles();
    void accueilSeFermeSeul();
    void accueilIgnoreEntreeEtEchap();
    void aProposSeFermeParOkEntreeEchap_data();
    void aProposSeFermeParOkEntreeEchap();
    void accueilPuisAPropos();
    void liensVersLeBureau();
};

class TestAide : public QObject {
    Q_OBJECT
  private slots:
    void cheminAide();
    void bureauConnaitLesTypes();
    void visionneuseOuvreLeFichier();
    void fenetreDeSecours_data();
    void fenetreDeSecours();
    void pagesCompletes();
    void fichierCompileComplet();
};

// These go through the whole main window, built by TBanc, where TestFormPub builds the form alone.
class TestMenuAide : public QObject {
    Q_OBJECT
  private slots:
    void accueilAuPremierAffichage();
    void aProposDepuisLeMenu();
    void aideDepuisLeMenu();
};

}  // namespace amarovelis
