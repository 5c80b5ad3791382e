// The board as assistive technologies read it: a table laid out as the
// staircase of zones is drawn, whose cells are named « Bruno, Zèbre : Oui ».
// On a 4 x 5 board, fifteen rows (the elements of categories 1, 4 and 3) and
// fifteen columns (categories 2, 3 and 4) hold 150 cells; the 75 places below
// the staircase hold none.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis {

class TVuePlateau;
struct TDocGrille;

// Room for the cells of the largest shape.
constexpr int kCellulesStockees = kZonesStockees * kElementsStockes * kElementsStockes;

// A cell's index among the children: 0..149 on a 4 x 5 board, zone by zone,
// row by row; and back.
int IndexCellule(TForme forme, const TCellule& cellule);
TCellule CelluleIndex(TForme forme, int index);

// « Bruno, Zèbre : Oui »: the row element, the column element and the mark
// in words ("Oui", "Non", "Blanc").
QString NomAccessibleCellule(const TDocGrille& doc, const TCellule& cellule);

class TPlateauAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TPlateauAccessible(TVuePlateau* vue);
    ~TPlateauAccessible() override;

    // The interface of one cell, made once and kept while the board lives.
    QAccessibleInterface* Cellule(const TCellule& cellule) const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells name themselves from the board as it stands: nothing to drop.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const TVuePlateau* Vue() const;
    const TDocGrille* Document() const;

    // By cell, whatever the shape shown, so a cell keeps its interface.
    mutable std::array<QAccessible::Id, kCellulesStockees> cellules_{};
};

// Registers the board's interfaces with Qt's accessibility (once).
void InstallerAccessibilitePlateau();

// Tells assistive technologies that these cells' marks, hence their names,
// changed.
void AnnoncerMarques(TVuePlateau& vue, const std::vector<TCellule>& cases);
// The whole table changed: another grid, other names, or none.
void AnnoncerTable(TVuePlateau& vue);
// The keyboard cell took the focus.
void AnnoncerCelluleClavier(TVuePlateau& vue);

}  // namespace amarovelis
