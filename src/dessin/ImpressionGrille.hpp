// The printout of a grid: per copy, the board on one page and the clue panel
// on the next. Shared by "&Imprimer" and the companion tool's PDF.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>

namespace amarovelis {

struct TDocGrille;
struct TMemoImprime;

// The integer nearest to v, halves going to the even one.
int Arrondir(double v);

// Printer dots per screen pixel, from the printer's resolution and the
// screen's logical one.
struct TEchelles {
    double X = 1;
    double Y = 1;
};
TEchelles EchellesImpression(const QPaintDevice& imprimante, double dpiEcranX, double dpiEcranY);

// The page that the print dialog proposes for a PDF file: A4 portrait,
// margins of 10 points, 1200 dots per inch; the job is named "Impression".
void PreparerPagePdf(QPdfWriter& ecrivain);

// Where the board goes on a page: for the 4 x 5 board, 60 % of the printable
// width and height from its top-left corner; any other shape as large as the
// page allows, in its own proportions.
QRect RectanglePlateauImprime(const TDocGrille& doc, int largeurPage, int hauteurPage);

// Draws every page of the job on a painter begun on the device; the current
// page is the first. The board is drawn at the device's own resolution.
void ImprimerPages(QPainter& peintre, QPagedPaintDevice& appareil, const TDocGrille& doc,
                   const TMemoImprime& memo, int copies, TEchelles echelles);

}  // namespace amarovelis
