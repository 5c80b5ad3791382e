// "Aide Amarovelis": the compiled help file opened by the desktop's viewer, or
// the same pages in the program's own help window where no viewer exists.
#pragma once

#include <QString>

class QWidget;

namespace amarovelis {

class IBureau;
class TFenetreAide;

// "amarovelis.chm" next to the executable; in an installed tree, where the
// program lies in bin/, the one in share/amarovelis/ when none is beside it.
QString CheminAide(const QString& dossierProgramme);

// Opens the help. Returns the program's help window when that is what shows
// the pages (no viewer for compiled help, no help file, or the desktop
// refused), null when the desktop took the file.
TFenetreAide* OuvrirAide(const QString& dossierProgramme, IBureau& bureau, QWidget* parent);

}  // namespace amarovelis
