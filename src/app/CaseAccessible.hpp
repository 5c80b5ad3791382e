// One cell of the board for assistive technologies: its name, its place in
// the board's table, where it lies on screen, and whether the keyboard is on it.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWindow>

#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

// Joins the general accessibility interface with the table-cell one, so a client can read the cell
// alone or place it in its table. It has no QObject of its own and leans on the view for
// everything but its cell.
class TCaseAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TCaseAccessible(TVuePlateau* vue, const TCellule& cellule);

    const TCellule& Cellule() const { return cellule_; }
    // Null once the view has been destroyed.
    const TVuePlateau* Vue() const { return vue_; }

    // Follows the view's life: this object may outlive it, and then reports itself invalid.
    bool isValid() const override { return !vue_.isNull(); }
    // The cell is drawn by the view, not a widget, so there is no object to give.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Cells are never reported as selected; the current one is shown through the focused state
    // instead.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    // No merged cells: each covers one column and one row.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The parent is the view's own interface, which plays the table.
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // Guarded pointer, cleared by Qt when the view is destroyed; it does not own the view.
    QPointer<TVuePlateau> vue_;
    // A copy, so the caller's cell need not outlive this object.
    TCellule cellule_;
};

}  // namespace amarovelis
