// The test classes of the gap and deductions dialogs.
#pragma once

#include <QObject>

namespace amarovelis {

// Qt Test runs each private slot as a test, in the order declared, on one shared object; the tests
// therefore keep their state in local variables.
class TestAssistEcart : public QObject {
    Q_OBJECT
  private slots:
    void etatInitial();
    void activationEtVidage();
    void rechercheEtExplication();
    void placementEtMessage();
    void parLaFenetrePrincipale();
};

class TestAssistDeduc : public QObject {
    Q_OBJECT
  private slots:
    void rechercheEtExplication();
    void placementEtMessage();
    void parLaFenetrePrincipale();
};

// A slot ending in _data fills the rows for the slot of the same name.
class TestDispositionAssistants : public QObject {
    Q_OBJECT
  private slots:
    void entreeNeFermePas_data();
    void entreeNeFermePas();
    void entreeRechercheLEcart();
    void etiquettesEntieres_data();
    void etiquettesEntieres();
};

}  // namespace amarovelis
