// What the main window keeps beside the grid session: its data folder, the
// start-up state and the cell being addressed.
#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "Zones.hpp"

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
    // The cell the pop-up commands mark: the last one pressed or addressed;
    // nothing after a press off the zones.
    std::optional<TCellule> CelluleCourante;
};

}  // namespace amarovelis
