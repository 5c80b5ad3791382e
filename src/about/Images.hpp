// The pictures drawn for the program (SVG, built in with the resource system),
// turned into pixels at the size they are shown.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace amarovelis {

// The picture at ":/amarovelis/<nom>.svg" drawn at taille device-independent
// pixels, sharp on a scaled screen.
QPixmap ImageProgramme(const QString& nom, QSize taille, qreal ratio = 1.0);

// The application's window icon, in the sizes a window manager shows.
QIcon IconeAmarovelis();

// Registers the pictures and help pages built into this library. A static
// library's resources are not linked in unless something names them.
void ChargerRessourcesAPropos();

}  // namespace amarovelis
