/*
 * Computes where a dialog opens relative to its parent window. PlacerACoteDuPlateau works from the
 * parent's size alone, whereas PlacerLoinDuPlateau looks for a visible board, falls back to the
 * window's centre, then clamps the result to the screen.
 */
#include "PositionAssistant.hpp"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

namespace amarovelis {

namespace {

// The board view is found by its class name, so that the dialogs need no
// main-window header.
QWidget* TrouverPlateau(QWidget* fenetre) {
    if (!fenetre) {
        return nullptr;
    }
    for (QWidget* enfant : fenetre->findChildren<QWidget*>()) {
        if (enfant->inherits("amarovelis::TVuePlateau") && enfant->isVisible()) {
            return enfant;
        }
    }
    return nullptr;
}

}  // namespace

void PlacerACoteDuPlateau(QDialog& dialogue) {
    const QWidget* parent = dialogue.parentWidget();
    if (!parent) {
        return;
    }
    constexpr int kMarge = 8;
    // In a parent 1000 wide, a dialog 300 wide gets x = 1000 - 300 - 8 = 692, in parent
    // coordinates that are mapped to the screen below.
    const QPoint coin(parent->width() - dialogue.width() - kMarge,
                      (parent->height() - dialogue.height()) / 2);
    dialogue.move(parent->mapToGlobal(coin));
}

void PlacerLoinDuPlateau(QWidget& dialogue) {
    QWidget* fenetre = dialogue.parentWidget() ? dialogue.parentWidget()->window() : nullptr;
    const QSize taille = dialogue.frameGeometry().size();
    QPoint position;
    if (QWidget* plateau = TrouverPlateau(fenetre)) {
        const QPoint coin = plateau->mapToGlobal(QPoint(plateau->width(), 0));
        position = {coin.x() + 16, fenetre->geometry().top()};
    } else if (fenetre) {
        position = fenetre->geometry().center() - QPoint(taille.width() / 2, taille.height() / 2);
    } else {
        return;
    }
    // Kept whole on the screen, even if it then covers part of the board.
    if (const QScreen* ecran = fenetre->screen()) {
        const QRect zone = ecran->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1: on a zone from 0 to 1919, a dialog
        // 400 wide goes no further than 1520. For one wider than the zone, max keeps the upper
        // bound from falling below the lower, which std::clamp requires, and its left edge stays
        // visible.
        position.setX(std::clamp(position.x(), zone.left(),
                                 std::max(zone.left(), zone.right() + 1 - taille.width())));
        position.setY(std::clamp(position.y(), zone.top(),
                                 std::max(zone.top(), zone.bottom() + 1 - taille.height())));
    }
    dialogue.move(position);
}

}  // namespace amarovelis
