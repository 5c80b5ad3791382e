#include "VuePlateau.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "DessinPlateau.hpp"

namespace amarovelis {

TCellule CelluleVoisine(const TCellule& cellule, int dLigne, int dColonne) {
    const TPoint ancrage = PointAncrage(cellule);
    const TPoint cible{ancrage.x + dColonne * kTailleCase, ancrage.y + dLigne * kTailleCase};
    return CelluleSousPoint(cible).value_or(cellule);
}

TVuePlateau::TVuePlateau(QWidget* parent) : QWidget(parent), image_(NouvelleImagePlateau()) {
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

void TVuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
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
