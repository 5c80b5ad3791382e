// The assistant dialogs, offscreen: against a stand-in main window, and once
// through the real one.
#pragma once

#include <QObject>

namespace amarovelis {

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is
// not a test: it supplies the rows for the slot of the same name, so the two names must change
// together.
class TestAssistOuiNon : public QObject {
    Q_OBJECT
  private slots:
    void etatALOuverture();
    void rubriquesSecondes_data();
    void rubriquesSecondes();
    void changerUneEtapeVideLesSuivantes();
    void relationVideLaSuite_data();
    void relationVideLaSuite();
    void placerEtApercu();
    void retenirSansPlacer();
    void parLaFenetrePrincipale();
};

class TestAssistOuBien : public QObject {
    Q_OBJECT
  private slots:
    void listesEtPhrase();
    void propositionsApercuEtPlacement();
    void parLaFenetrePrincipale();
};

class TestAssistant : public QObject {
    Q_OBJECT
  private slots:
    void etatALOuverture();
    void saisieCompleteActiveLaRecherche();
    void rechercheListeEtApercu();
    void changerLaSaisieEffaceLeResultat();
    void memeElementDeuxFois();
    void retenirSansPlacer();
    void parLaFenetrePrincipale();
};

// listes runs once for each shape given by listes_data, while deductions uses one fixed shape.
class TestAssistantsFormes : public QObject {
    Q_OBJECT
  private slots:
    void listes_data();
    void listes();
    void deductions();
};

}  // namespace amarovelis
