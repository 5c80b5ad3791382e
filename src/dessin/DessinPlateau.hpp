// Draws the board image from the document. Shared by the main window, the
// printout and the companion tool, so all three show the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "GeometriePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

struct TDocGrille;

constexpr int kLargeurPlateau = 545;
constexpr int kHauteurPlateau = 674;

// A white 545 x 674 image at 96 dpi, the resolution the board is laid out in:
// the 4 x 5 board's; and the same for any shape and cell side.
QImage NouvelleImagePlateau();
QImage NouvelleImagePlateau(const TGeometriePlateau& geometrie);

// The board font: "Times New Roman" bold, 10 points at 96 dpi (13 pixels).
QFont PolicePlateau();

// Writes a text with its top-left corner at (x, y), turned counter-clockwise
// by angle degrees (0 or 90), on a transparent background.
void EcrireTexte(QPainter& peintre, const QString& texte, int x, int y, int angle);

// The board's own area, in board pixels, 4 x 5 then any shape.
constexpr QRect kRectanglePlateau{0, 0, kLargeurPlateau, kHauteurPlateau};
QRect RectanglePlateau(const TGeometriePlateau& geometrie);
// The summary table under the zones, the board's full width.
constexpr QRect kRectangleTableau{0, 540, kLargeurPlateau, kHauteurPlateau - 540};
QRect RectangleTableau(const TGeometriePlateau& geometrie);
// A cell inside its grid lines: where its mark is drawn, lines left out.
QRect RectangleCase(const TCellule& cellule);
QRect RectangleCase(const TGeometriePlateau& geometrie, const TCellule& cellule);

// The whole board: frame, headers, names, lines, the marks of the cells and
// the partners in the summary table, all from the document as it stands.
// The painter works in board pixels; its transform takes them to the device,
// so the screen, a high-density screen and the printer share this drawing.
// Without a geometry, the document's shape with 20-pixel cells.
void DessinerPlateau(QPainter& peintre, const TDocGrille& doc);
void DessinerPlateau(QPainter& peintre, const TDocGrille& doc, const TGeometriePlateau& geometrie);
void DessinerPlateau(QImage& image, const TDocGrille& doc);
// A new picture of the document's board, its shape's size, 20-pixel cells.
QImage ImagePlateau(const TDocGrille& doc);

// The board of a window without a grid: a plain area in the given colour
// inside a one-pixel black frame.
void DessinerPlateauVide(QPainter& peintre, const QColor& fond);
void DessinerPlateauVide(QImage& image, const QColor& fond);

// The board stretched to fill a rectangle of the painter's device, drawn
// there with lines and text rather than as a picture.
void DessinerPlateauDans(QPainter& peintre, const TDocGrille& doc, const QRect& cible);

}  // namespace amarovelis
