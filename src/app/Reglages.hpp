// The settings file "amarovelis.ini" in the data folder: the three rule boxes.
#pragma once

#include <QString>

#include "Marquage.hpp"

namespace amarovelis {

// The user's documents folder followed by "/amarovelis/".
QString DossierDonneesParDefaut();

// The settings file of a data folder: an existing file whose name matches
// "amarovelis.ini" in any letter case, else that name.
QString FichierReglages(const QString& dossierDonnees);

// Section "Assistant", keys "A", "B", "C": a non-zero integer ticks the box;
// zero, anything else, or a missing file, section or key leaves it unticked.
TRegles LireReglages(const QString& dossierDonnees);

// Writes the three states as 1 or 0; false when the file could not be written.
bool EcrireReglages(const QString& dossierDonnees, const TRegles& regles);

}  // namespace amarovelis
