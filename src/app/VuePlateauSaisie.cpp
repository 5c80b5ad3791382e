// What the board view takes from a person: the pointer over a cell and its
// tooltip, a press on a cell, the keyboard walking its cell and marking it,
// the focus.
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSize>
#include <QToolTip>
#include <QWheelEvent>
#include <optional>

#include "PlateauAccessible.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

void TVuePlateau::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    DefinirCelluleSurvolee(CelluleSousPointVue(p));
}

// The wheel scrolls a board larger than the view, sideways with Shift.
void TVuePlateau::wheelEvent(QWheelEvent* event) {
    const bool deCote = (event->modifiers() & Qt::ShiftModifier) || !barreV_->isVisible();
    QScrollBar* barre = deCote ? barreH_ : barreV_;
    if (!barre->isVisible()) {
        QWidget::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(barre, event);
}

void TVuePlateau::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AjusterDefilement();
}

void TVuePlateau::leaveEvent(QEvent* event) {
    DefinirCelluleSurvolee(std::nullopt);
    QWidget::leaveEvent(event);
}

bool TVuePlateau::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* aide = static_cast<QHelpEvent*>(event);
    const auto cellule = CelluleSousPointVue(aide->pos());
    if (!cellule || !celluleClavier_ || !texteCellule_) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const TPoint coin = geometrie_.CoinCase(*cellule);
    const int t = geometrie_.TailleCase();
    // Bound to the cell, so the tip goes when the pointer leaves it.
    QToolTip::showText(aide->globalPos(), texteCellule_(*cellule), this,
                       QRect(QPoint(coin.x, coin.y) - decalage_, QSize(t, t)));
    return true;
}

void TVuePlateau::mousePressEvent(QMouseEvent* event) {
    // The press happens where the pointer is, whether or not a move was seen.
    const QPoint p = event->position().toPoint();
    emit CaseEnfoncee(CelluleSousPointVue(p), event->globalPosition().toPoint());
}

void TVuePlateau::Deplacer(int dLigne, int dColonne) {
    if (celluleClavier_) {
        const TCellule voisine = geometrie_.CelluleVoisine(*celluleClavier_, dLigne, dColonne);
        MontrerCellule(voisine);
        DefinirCelluleClavier(voisine);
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
    AnnoncerCelluleClavier(*this);
    emit CelluleLueChangee();
}

void TVuePlateau::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    emit CelluleLueChangee();
}

}  // namespace amarovelis
