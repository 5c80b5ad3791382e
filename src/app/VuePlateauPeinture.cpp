// Painting the board view: the picture, then what is drawn over it and never
// into it (hypotheses' marks, the cell being read, assistants' outlines,
// contradictions, the keyboard cell).
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <QtMath>

#include "DessinPlateau.hpp"
#include "MarquesHypothese.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// A frame just inside the cell's grid lines, inset by retrait pixels, so the
// mark and the lines stay readable under it.
void EncadrerCellule(QPainter& peintre, const TCellule& cellule, const QPen& stylo, int retrait) {
    const TPoint a = PointAncrage(cellule);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    const int cote = kTailleCase - 2 - 2 * retrait;
    peintre.drawRect(a.x - 4 + retrait, a.y - 4 + retrait, cote, cote);
}

}  // namespace

void TVuePlateau::PeindreSuperpositions(QPainter& peintre) const {
    const QPen cible(QColor(230, 120, 0), 2);
    const QPen premisse(QColor(0, 150, 80), 2, Qt::DashLine);
    const QPen selection(QColor(200, 60, 0), 3);
    const QPen contradiction(QColor(220, 0, 0), 2);
    for (const TCellule& cellule : apercu_.Cibles) {
        EncadrerCellule(peintre, cellule, cible, 1);
    }
    for (const TCellule& cellule : apercu_.Premisses) {
        EncadrerCellule(peintre, cellule, premisse, 1);
    }
    if (apercu_.Selection) {
        EncadrerCellule(peintre, *apercu_.Selection, selection, 1);
    }
    for (const TCellule& cellule : contradictions_) {
        EncadrerCellule(peintre, cellule, contradiction, 0);
    }
}

// The row's label strip (names and letters) and the column's (names and
// numbers) in a light tint; the text stays black on it.
void TVuePlateau::PeindreLecture(QPainter& peintre) const {
    if (const auto lue = CelluleLue()) {
        const TPoint a = PointAncrage(*lue);
        const QColor teinte(255, 200, 0, 90);
        const int debut = 41;
        const int longueur = OrigineZones[1].x - debut;
        peintre.fillRect(debut, a.y - 4, longueur, kTailleCase - 1, teinte);
        peintre.fillRect(a.x - 4, debut, kTailleCase - 1, longueur, teinte);
    }
    if (celluleSurvolee_) {
        EncadrerCellule(peintre, *celluleSurvolee_, QPen(QColor(60, 60, 60), 1, Qt::DotLine), 2);
    }
}

void TVuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal densite = devicePixelRatioF();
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
        const TPoint a = PointAncrage(*celluleClavier_);
        // Just inside the cell's grid lines, so the mark and the lines stay readable.
        p.setPen(QPen(QColor(0, 90, 200), 1));
        p.setBrush(QColor(0, 90, 200, 45));
        p.drawRect(a.x - 4, a.y - 4, 18, 18);
    }
}

void TVuePlateau::PeindreHypotheses(QPainter& peintre) const {
    peintre.save();
    peintre.setFont(PolicePlateau());
    for (const TMarqueHypothese& m : marquesHypothese_) {
        const TPoint a = PointAncrage(m.Cellule);
        const QColor couleur = CouleurHypothese(m.Niveau);
        // Inside the cell's grid lines: the black mark of the picture goes,
        // the lines stay.
        const QRect interieur = RectangleCase(m.Cellule);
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
