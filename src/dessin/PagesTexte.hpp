// Text printed as pages of its own: a title, then paragraphs wrapped to the
// page's width, on as many pages as they need. The commented solution is
// printed so, by the window and by the companion tool's PDF.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace amarovelis {

// Draws from the top of the current page, starting new pages as needed; an
// empty paragraph is a blank line. Text in Liberation Sans 11 points, the
// title in bold 14 points, at the device's own resolution.
void DessinerPagesTexte(QPainter& peintre, QPagedPaintDevice& appareil, const QString& titre,
                        const QStringList& paragraphes);

}  // namespace amarovelis
