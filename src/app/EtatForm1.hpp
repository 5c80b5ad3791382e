// What the main window keeps beside the grid session: its data folder, the
// start-up state, the cell being addressed and the last mouse position.
#pragma once

#include <QString>
#include <utility>

namespace amarovelis {

struct TEtatForm1 {
    explicit TEtatForm1(QString dossierDonnees) : DossierDonnees(std::move(dossierDonnees)) {}

    QString DossierDonnees;
    bool EnDemarrage = false;
    // The grid named on the command line, opened once the window is shown
    // and the splash has closed; empty for none.
    QString FichierAuDemarrage;
    // The data folder did not exist before this start: the first-start grids
    // go in it once the window is shown.
    bool DossierCree = false;
    QString ZoneCourante = QStringLiteral("HZ");
    int LigneCourante = 1;
    int ColonneCourante = 1;
    int SourisX = 0;
    int SourisY = 0;
};

}  // namespace amarovelis
