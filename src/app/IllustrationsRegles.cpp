/*
 * Draws the rule pictures in code, from zones written as five strings of five marks. DessinerZone
 * paints one zone and Fleche one arrow; AvantApres combines them into the two before-and-after
 * pictures, while the third picture lays out its three zones itself. Coordinates are in pixels and
 * fitted to the image sizes, so changing the cell size means moving zones and arrows too.
 */
#include "IllustrationsRegles.hpp"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace amarovelis {

namespace {

// Side of a cell in pixels: a zone spans 5 x 11 = 55, plus its closing line.
constexpr int kCase = 11;
using TZoneDessin = std::array<const char*, 5>;  // five rows of five marks, '.' blank

// Leaves the pen black. Each row of the zone must hold five characters, as they are read without a
// length check.
void DessinerZone(QPainter& p, int x, int y, const TZoneDessin& zone) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(x, y, 5 * kCase, 5 * kCase);
    for (int k = 1; k < 5; ++k) {
        p.drawLine(x + k * kCase, y, x + k * kCase, y + 5 * kCase);
        p.drawLine(x, y + k * kCase, x + 5 * kCase, y + k * kCase);
    }
    for (int l = 0; l < 5; ++l) {
        for (int c = 0; c < 5; ++c) {
            const char marque = zone[static_cast<std::size_t>(l)][c];
            if (marque == 'O' || marque == 'N') {
                p.setPen(marque == 'O' ? QColor(0, 110, 0) : QColor(170, 0, 0));
                // One pixel wider and higher than the cell's step, so the rectangle takes in the
                // lines on both sides and the letter is centred between them.
                p.drawText(QRect(x + c * kCase, y + l * kCase, kCase + 1, kCase + 1),
                           Qt::AlignCenter, QString(QChar(marque)));
                p.setPen(Qt::black);
            }
        }
    }
}

void Fleche(QPainter& p, QPointF depart, QPointF arrivee) {
    p.setPen(QPen(QColor(40, 40, 140), 1.5));
    p.drawLine(depart, arrivee);
    const QPointF d = arrivee - depart;
    // The floor of 1 avoids dividing by zero when both ends coincide. From (68, 35) to (100, 35)
    // the length is 32, u is (1, 0) and n is (0, 1), so the head's base runs from (94, 38.5) to
    // (94, 31.5).
    const double longueur = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / longueur;
    const QPointF n(-u.y(), u.x());
    QPainterPath pointe;
    pointe.moveTo(arrivee);
    pointe.lineTo(arrivee - 6 * u + 3.5 * n);
    pointe.lineTo(arrivee - 6 * u - 3.5 * n);
    pointe.closeSubpath();
    p.fillPath(pointe, QColor(40, 40, 140));
}

QPixmap NouvelleImage(int largeur) {
    QPixmap image(largeur, 70);
    image.fill(Qt::transparent);
    return image;
}

void PreparerPeintre(QPainter& p) {
    // Off keeps the one-pixel grid lines sharp; it is switched on around the slanted arrow heads.
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont police;
    police.setFamilies({QStringLiteral("Liberation Sans")});
    police.setPixelSize(9);
    police.setBold(true);
    p.setFont(police);
}

// The zones cover x from 1 to 56 and from 110 to 165, which leaves the gap where the arrow runs
// from 68 to 100.
QPixmap AvantApres(const TZoneDessin& avant, const TZoneDessin& apres) {
    QPixmap image = NouvelleImage(170);
    QPainter p(&image);
    PreparerPeintre(p);
    DessinerZone(p, 1, 7, avant);
    p.setRenderHint(QPainter::Antialiasing, true);
    Fleche(p, {68, 35}, {100, 35});
    p.setRenderHint(QPainter::Antialiasing, false);
    DessinerZone(p, 110, 7, apres);
    return image;
}

}  // namespace

QPixmap IllustrationBarrerLigneColonne() {
    return AvantApres({".....", ".....", "..O..", ".....", "....."},
                      {"..N..", "..N..", "NNONN", "..N..", "..N.."});
}

QPixmap IllustrationDeduireOui() {
    return AvantApres({".N...", ".N...", ".....", ".N...", ".N..."},
                      {".N...", ".N...", "NONNN", ".N...", ".N..."});
}

QPixmap IllustrationReporterNonZones() {
    QPixmap image = NouvelleImage(200);
    QPainter p(&image);
    PreparerPeintre(p);
    // Placed at y = 12 rather than 7, to leave room above for the line that passes over the middle
    // zone to the third.
    DessinerZone(p, 1, 12, {".N...", "NO...", ".N...", ".....", "....."});
    DessinerZone(p, 78, 12, {".....", "N....", ".....", ".....", "....."});
    DessinerZone(p, 143, 12, {".N...", ".....", ".....", ".....", "....."});
    p.setRenderHint(QPainter::Antialiasing, true);
    Fleche(p, {59, 40}, {75, 40});
    p.setPen(QPen(QColor(40, 40, 140), 1.5));
    p.drawLine(QPointF(30, 11), QPointF(30, 3));
    p.drawLine(QPointF(30, 3), QPointF(170, 3));
    Fleche(p, {170, 3}, {170, 11});
    return image;
}

}  // namespace amarovelis
