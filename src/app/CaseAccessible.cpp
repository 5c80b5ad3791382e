/*
 * Answers questions about one cell by asking the board view afresh each time, so moves, scrolling
 * and focus changes need no update here. Once the view is destroyed, the queries fall back to
 * empty, null, -1 or invalid answers.
 */
#include "CaseAccessible.hpp"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "PlateauAccessible.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

TCaseAccessible::TCaseAccessible(TVuePlateau* vue, const TCellule& cellule)
    : vue_(vue), cellule_(cellule) {}

QWindow* TCaseAccessible::window() const {
    return vue_ ? vue_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TCaseAccessible::parent() const {
    return vue_ ? QAccessible::queryAccessibleInterface(vue_.data()) : nullptr;
}

QString TCaseAccessible::text(QAccessible::Text t) const {
    // Only the name is provided; descriptions, values and other texts come back empty.
    if (t != QAccessible::Name || !vue_ || vue_->DocumentAffiche() == nullptr) {
        return {};
    }
    return NomAccessibleCellule(*vue_->DocumentAffiche(), cellule_);
}

// The cell inside its grid lines, in screen coordinates.
QRect TCaseAccessible::rect() const {
    if (!vue_) {
        return {};
    }
    const TPoint coin = vue_->Geometrie().CoinCase(cellule_);
    const int t = vue_->Geometrie().TailleCase();
    // Subtracting the view's offset turns board coordinates into widget ones: a corner at x = 120
    // with an offset of 30 lies at 90 in the widget.
    return {vue_->mapToGlobal(QPoint(coin.x, coin.y) - vue_->Decalage()), QSize(t, t)};
}

QAccessible::State TCaseAccessible::state() const {
    QAccessible::State etat;
    etat.focusable = true;
    if (!vue_) {
        etat.invalid = true;
        return etat;
    }
    // The view holds the real focus; a cell has it only while it is also the keyboard's current
    // cell.
    etat.focused = vue_->hasFocus() && vue_->CelluleClavier() == cellule_;
    etat.invisible = !vue_->isVisible();
    return etat;
}

void* TCaseAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        // The cast moves the pointer to the second base, which void* alone could not do.
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

int TCaseAccessible::columnIndex() const {
    return vue_ ? vue_->Geometrie().ColonneTable(cellule_) : -1;
}

int TCaseAccessible::rowIndex() const {
    return vue_ ? vue_->Geometrie().LigneTable(cellule_) : -1;
}

}  // namespace amarovelis
