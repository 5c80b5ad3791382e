// Painting the board view: the picture, then what is drawn over it and never
// into it (hypotheses' marks, the cell being read, assistants' outlines,
// contradictions, the keyboard cell).
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QString>
#include <QtMath>

#include "DessinPlateau.hpp"
#include "GeometriePlateau.hpp"
#include "MarquesHypothese.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// A frame just inside the cell's grid lines, inset by retrait pixels, so the
// mark and the lines stay readable under it.
void EncadrerCellule(QPainter& peintre, const TGeometriePlateau& g, const TCellule& cellule,
                     const QPen& stylo, int retrait) {
    const TPoint coin = g.CoinCase(cellule);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    const int cote = g.TailleCase() - 2 - 2 * retrait;
    peintre.drawRect(coin.x + 1 + retrait, coin.y + 1 + retrait, cote, cote);
}

}  // namespace

void TVuePlateau::PeindreSuperpositions(QPainter& peintre) const {
    const QPen cible(QColor(230, 120, 0), 2);
    const QPen premisse(QColor(0, 150, 80), 2, Qt::DashLine);
    const QPen selection(QColor(200, 60, 0), 3);
    const QPen contradiction(QColor(220, 0, 0), 2);
    for (const TCellule& cellule : apercu_.Cibles) {
        EncadrerCellule(peintre, geometrie_, cellule, cible, 1);
    }
    for (const TCellule& cellule : apercu_.Premisses) {
        EncadrerCellule(peintre, geometrie_, cellule, premisse, 1);
    }
    if (apercu_.Selection) {
        EncadrerCellule(peintre, geometrie_, *apercu_.Selection, selection, 1);
    }
    for (const TCellule& cellule : contradictions_) {
        EncadrerCellule(peintre, geometrie_, cellule, contradiction, 0);
    }
}

// The row's label strip (names and letters) and the column's (names and
// numbers) in a light tint; the text stays black on it.
void TVuePlateau::PeindreLecture(QPainter& peintre) const {
    if (const auto lue = CelluleLue()) {
        const QRect interieur = RectangleCase(geometrie_, *lue);
        const QColor teinte(255, 200, 0, 90);
        const int debut = TGeometriePlateau::kBandeRubriques + 1;
        const int longueur = geometrie_.Marge() - debut;
        peintre.fillRect(debut, interieur.y(), longueur, interieur.height(), teinte);
        peintre.fillRect(interieur.x(), debut, interieur.width(), longueur, teinte);
    }
    if (celluleSurvolee_) {
        EncadrerCellule(peintre, geometrie_, *celluleSurvolee_,
                        QPen(QColor(60, 60, 60), 1, Qt::DotLine), 2);
    }
}

void TVuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal densite = devicePixelRatioF();
    // Past a picture smaller than the view, the panel's own colour.
    const QRect image = RectanglePlateau(geometrie_);
    if (image.width() < width() || image.height() < height()) {
        p.fillRect(rect(), palette().color(QPalette::Button));
    }
    p.translate(-decalage_);
    if (image_.isNull()) {
        dessin_(p);
    } else if (qFuzzyCompare(densite, 1.0)) {
        p.drawImage(0, 0, image_);
    } else {
        if (imageEcran_.isNull() || !qFuzzyCompare(imageEcran_.devicePixelRatio(), densite)) {
            imageEcran_ = ImageEcran(densite);
        }
        p.drawImage(0, 0, imageEcran_);
    }
    PeindreHypotheses(p);
    PeindreLecture(p);
    PeindreSuperpositions(p);
    if (celluleClavier_ && hasFocus()) {
        const QRect interieur = RectangleCase(geometrie_, *celluleClavier_);
        // Just inside the cell's grid lines, so the mark and the lines stay readable.
        p.setPen(QPen(QColor(0, 90, 200), 1));
        p.setBrush(QColor(0, 90, 200, 45));
        p.drawRect(interieur.adjusted(0, 0, -1, -1));
    }
}

void TVuePlateau::PeindreHypotheses(QPainter& peintre) const {
    peintre.save();
    peintre.setFont(PolicePlateau());
    for (const TMarqueHypothese& m : marquesHypothese_) {
        const TPoint a = geometrie_.PointAncrage(m.Cellule);
        const QColor couleur = CouleurHypothese(m.Niveau);
        // Inside the cell's grid lines: the black mark of the picture goes,
        // the lines stay.
        const QRect interieur = RectangleCase(geometrie_, m.Cellule);
        peintre.fillRect(interieur, Qt::white);
        QColor teinte = couleur;
        teinte.setAlpha(40);
        peintre.fillRect(interieur, teinte);
        peintre.setPen(couleur);
        EcrireTexte(peintre, QString(QChar(m.Marque)), a.x, a.y, 0);
    }
    peintre.restore();
}

}  // namespace amarovelis
