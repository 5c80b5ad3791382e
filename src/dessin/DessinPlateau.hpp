// Draws the board image from the document. Shared by the main window, the
// printout and the companion tool, so all three show the same pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "DocGrille.hpp"

namespace amarovelis {

constexpr int kLargeurPlateau = 545;
constexpr int kHauteurPlateau = 674;

// A white 545 x 674 image at 96 dpi, the resolution the board is laid out in.
QImage NouvelleImagePlateau();

// The board font: "Times New Roman" bold, 10 points at 96 dpi (13 pixels).
QFont PolicePlateau();

// Writes a text with its top-left corner at (x, y), turned counter-clockwise
// by angle degrees (0 or 90), on a transparent background.
void EcrireTexte(QPainter& peintre, const QString& texte, int x, int y, int angle);

// The whole board: frame, headers, names, lines, the marks of the cells and
// the partners in the summary table, all from the document as it stands.
void DessinerPlateau(QImage& image, const TDocGrille& doc);

// The board of a window without a grid: a plain area in the given colour
// inside a one-pixel black frame.
void DessinerPlateauVide(QImage& image, const QColor& fond);

}  // namespace amarovelis
