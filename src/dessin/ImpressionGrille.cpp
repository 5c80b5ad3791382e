/*
 * Lays out a print job as alternating pages, the grid's board and then its clue box, repeated for
 * each copy. The board's rectangle is worked out once from the device's page size, so resolution
 * and page layout must be set beforehand. The clue box is sized instead by the scales the caller
 * passes in.
 */
#include "ImpressionGrille.hpp"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPdfWriter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "GeometriePlateau.hpp"
#include "MemoImprime.hpp"

namespace amarovelis {

int Arrondir(double v) {
    return static_cast<int>(std::nearbyint(v));
}

TEchelles EchellesImpression(const QPaintDevice& imprimante, double dpiEcranX, double dpiEcranY) {
    return {imprimante.logicalDpiX() / dpiEcranX, imprimante.logicalDpiY() / dpiEcranY};
}

void PreparerPagePdf(QPdfWriter& ecrivain) {
    ecrivain.setResolution(1200);
    ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    ecrivain.setTitle(QStringLiteral("Impression"));
    ecrivain.setCreator(QStringLiteral("Amarovelis"));
}

QRect RectanglePlateauImprime(const TDocGrille& doc, int largeurPage, int hauteurPage) {
    if (doc.Forme == kFormeGrd) {
        return {0, 0, Arrondir(largeurPage * 0.6), Arrondir(hauteurPage * 0.6)};
    }
    // A larger board needs the whole page, and its names stay legible only
    // when it keeps its proportions.
    const TGeometriePlateau geometrie(doc.Forme);
    // The smaller ratio makes both sides fit: a board of 800 x 1000 on a page of 1600 x 1500 has
    // ratios 2 and 1.5, and prints at 1200 x 1500.
    const double echelle = std::min(largeurPage / static_cast<double>(geometrie.Largeur()),
                                    hauteurPage / static_cast<double>(geometrie.Hauteur()));
    return {0, 0, Arrondir(geometrie.Largeur() * echelle), Arrondir(geometrie.Hauteur() * echelle)};
}

void ImprimerPages(QPainter& peintre, QPagedPaintDevice& appareil, const TDocGrille& doc,
                   const TMemoImprime& memo, int copies, TEchelles echelles) {
    // Drawn, not stretched: the screen's bitmap would print its pixels as
    // blocks and its text as a picture.
    const QRect plateau = RectanglePlateauImprime(doc, appareil.width(), appareil.height());
    for (int copie = 1; copie <= copies; ++copie) {
        DessinerPlateauDans(peintre, doc, plateau);
        appareil.newPage();
        DessinerMemo(memo, peintre, {20, 20}, echelles.X, echelles.Y);
        // No page break after the last copy, which would leave a blank page: two copies make four
        // pages with three breaks.
        if (copie < copies) {
            appareil.newPage();
        }
    }
}

}  // namespace amarovelis
