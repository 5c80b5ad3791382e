#include "VuePlateau.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "DessinPlateau.hpp"

namespace amarovelis {

TCellule CelluleVoisine(const TCellule& cellule, int dLigne, int dColonne) {
    const TPoint ancrage = PointAncrage(cellule);
    const TPoint cible{ancrage.x + dColonne * kTailleCase, ancrage.y + dLigne * kTailleCase};
    return CelluleSousPoint(cible).value_or(cellule);
}

TVuePlateau::TVuePlateau(QWidget* parent)
    : QWidget(parent),
      dessin_([](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, Qt::white); }),
      image_(NouvelleImagePlateau()) {
    setFixedSize(kLargeurPlateau, kHauteurPlateau);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TVuePlateau::sizeHint() const {
    return {kLargeurPlateau, kHauteurPlateau};
}

void TVuePlateau::DefinirCelluleClavier(std::optional<TCellule> cellule) {
    celluleClavier_ = cellule;
    update();
}

void TVuePlateau::DefinirApercu(const TApercu& apercu) {
    if (apercu_ != apercu) {
        apercu_ = apercu;
        update();
    }
}

void TVuePlateau::DefinirContradictions(const std::vector<TCellule>& cellules) {
    if (contradictions_ != cellules) {
        contradictions_ = cellules;
        update();
    }
}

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

void TVuePlateau::Afficher(std::function<void(QPainter&)> dessin) {
    dessin_ = std::move(dessin);
    QPainter peintre(&image_);
    dessin_(peintre);
    imageEcran_ = QImage();
    update();
}

void TVuePlateau::AfficherPlateau(const TDocGrille& doc) {
    // A copy: the screen may need the board again at another density after
    // the document has moved on, and must show what the picture shows.
    Afficher([doc](QPainter& peintre) { DessinerPlateau(peintre, doc); });
}

void TVuePlateau::AfficherVide(const QColor& fond) {
    Afficher([fond](QPainter& peintre) { DessinerPlateauVide(peintre, fond); });
}

void TVuePlateau::Remplir(const QColor& fond) {
    Afficher([fond](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, fond); });
}

QImage TVuePlateau::ImageEcran(qreal densite) const {
    QImage image(qCeil(kLargeurPlateau * densite), qCeil(kHauteurPlateau * densite),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(densite);
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessin_(peintre);
    return image;
}

void TVuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal densite = devicePixelRatioF();
    if (qFuzzyCompare(densite, 1.0)) {
        p.drawImage(0, 0, image_);
    } else {
        if (imageEcran_.isNull() || !qFuzzyCompare(imageEcran_.devicePixelRatio(), densite)) {
            imageEcran_ = ImageEcran(densite);
        }
        p.drawImage(0, 0, imageEcran_);
    }
    PeindreSuperpositions(p);
    if (celluleClavier_ && hasFocus()) {
        const TPoint a = PointAncrage(*celluleClavier_);
        // Just inside the cell's grid lines, so the mark and the lines stay readable.
        p.setPen(QPen(QColor(0, 90, 200), 1));
        p.setBrush(QColor(0, 90, 200, 45));
        p.drawRect(a.x - 4, a.y - 4, 18, 18);
    }
}

void TVuePlateau::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit SourisDeplacee(p.x(), p.y());
}

void TVuePlateau::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The press happens where the pointer is, whether or not a move was seen.
    emit SourisDeplacee(p.x(), p.y());
    emit SourisEnfoncee(p.x(), p.y(), event->globalPosition().toPoint());
}

void TVuePlateau::Deplacer(int dLigne, int dColonne) {
    if (celluleClavier_) {
        DefinirCelluleClavier(CelluleVoisine(*celluleClavier_, dLigne, dColonne));
    }
}

void TVuePlateau::keyPressEvent(QKeyEvent* event) {
    if (!celluleClavier_ ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            Deplacer(0, -1);
            break;
        case Qt::Key_Right:
            Deplacer(0, 1);
            break;
        case Qt::Key_Up:
            Deplacer(-1, 0);
            break;
        case Qt::Key_Down:
            Deplacer(1, 0);
            break;
        case Qt::Key_O:
            emit MarqueClavier('O');
            break;
        case Qt::Key_N:
        case Qt::Key_Space:
            emit MarqueClavier('N');
            break;
        case Qt::Key_B:
            emit MarqueClavier('B');
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TVuePlateau::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TVuePlateau::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace amarovelis
