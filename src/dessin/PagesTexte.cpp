/*
 * Lays out a title and paragraphs as wrapped lines and paints them down the page.
 * DessinerPagesTexte hands each text to one TCurseur, whose y_ carries the height already used
 * from one paragraph to the next, so the calls must follow the reading order. QTextLayout decides
 * where lines break; the painter then draws each piece itself.
 */
#include "PagesTexte.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

namespace amarovelis {

namespace {

QFont Police(double points, bool gras) {
    QFont police;
    police.setFamilies({QStringLiteral("Liberation Sans")});
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

// Where the next line goes, and a new page when it would not fit.
class TCurseur {
  public:
    TCurseur(QPainter& peintre, QPagedPaintDevice& appareil)
        : peintre_(peintre), appareil_(appareil) {}

    void Paragraphe(const QString& texte, const QFont& police) {
        peintre_.setFont(police);
        // Measured against the device, as is the layout below, so that wrapping and line heights
        // are in the same units as width() and height().
        const QFontMetricsF mesures(police, &appareil_);
        if (texte.isEmpty()) {
            Avancer(mesures.lineSpacing() / 2);
            return;
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout disposition(texte, police, &appareil_);
        disposition.setTextOption(option);
        disposition.beginLayout();
        for (QTextLine ligne = disposition.createLine(); ligne.isValid();
             ligne = disposition.createLine()) {
            ligne.setLineWidth(appareil_.width());
            // The test on y_ keeps a line taller than the page from leaving an empty page behind.
            // With height 100 and spacing 30, y_ = 60 still fits and y_ = 90 starts a new page.
            if (y_ > 0 && y_ + mesures.lineSpacing() > appareil_.height()) {
                appareil_.newPage();
                y_ = 0;
            }
            // drawText takes the baseline, hence the ascent added to the line's top.
            peintre_.drawText(QPointF(0, y_ + mesures.ascent()),
                              texte.mid(ligne.textStart(), ligne.textLength()).trimmed());
            y_ += mesures.lineSpacing();
        }
        disposition.endLayout();
    }

    void Avancer(double hauteur) { y_ += hauteur; }

  private:
    QPainter& peintre_;
    QPagedPaintDevice& appareil_;
    double y_ = 0;
};

}  // namespace

void DessinerPagesTexte(QPainter& peintre, QPagedPaintDevice& appareil, const QString& titre,
                        const QStringList& paragraphes) {
    peintre.save();
    peintre.setPen(Qt::black);
    TCurseur curseur(peintre, appareil);
    const QFont texte = Police(11, false);
    curseur.Paragraphe(titre, Police(14, true));
    curseur.Avancer(QFontMetricsF(texte, &appareil).lineSpacing());
    for (const QString& paragraphe : paragraphes) {
        curseur.Paragraphe(paragraphe, texte);
    }
    peintre.restore();
}

}  // namespace amarovelis
