/*
 * Presents the board to assistive technologies as a Qt table whose cells are accessible objects of
 * their own. Qt gets the board's interface from the installed factory; positions, child numbers
 * and table places are turned into a TCellule, and Cellule then makes or finds that cell's
 * interface. Names and counts are read from the view's current document at each call, so nothing
 * here has to follow the marks. The announcing functions go the other way: the view calls them
 * once its own state has changed, since a listener may read the new names at once.
 */
#include "PlateauAccessible.hpp"

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <vector>

#include "CaseAccessible.hpp"
#include "DocGrille.hpp"
#include "Texte.hpp"
#include "Textes.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// A slot of the cache for every cell of every shape.
std::size_t CleCellule(const TCellule& cellule) {
    // The stride is the largest element count, not the current shape's, so a cell keeps its slot
    // when the shape changes. Zone 1, row 1, column 1 gives 0; the first cell of zone 2 gives
    // kElementsStockes squared.
    return static_cast<std::size_t>(((cellule.Zone - 1) * kElementsStockes + cellule.Ligne - 1) *
                                        kElementsStockes +
                                    cellule.Colonne - 1);
}

// Qt offers a class name and an object to each installed factory; a null answer lets it try
// another. The name test is what makes the static_cast valid.
QAccessibleInterface* FabriquePlateau(const QString& classe, QObject* objet) {
    if (classe == QStringLiteral("amarovelis::TVuePlateau") && objet->isWidgetType()) {
        return new TPlateauAccessible(static_cast<TVuePlateau*>(objet));
    }
    return nullptr;
}

// Qt keeps one interface per object, so repeated calls reach the same cache of cells.
TPlateauAccessible* InterfacePlateau(TVuePlateau& vue) {
    return dynamic_cast<TPlateauAccessible*>(QAccessible::queryAccessibleInterface(&vue));
}

}  // namespace

int IndexCellule(TForme forme, const TCellule& cellule) {
    const int n = forme.Elements();
    // With 5 elements, zone 2, row 3, column 4 gives ((1 * 5 + 2) * 5) + 3 = 38.
    return ((cellule.Zone - 1) * n + cellule.Ligne - 1) * n + cellule.Colonne - 1;
}

TCellule CelluleIndex(TForme forme, int index) {
    const int n = forme.Elements();
    // The inverse of IndexCellule: with 5 elements, 38 gives zone 38 / 25 + 1 = 2, row 7 % 5 + 1 =
    // 3 and column 38 % 5 + 1 = 4.
    return {index / (n * n) + 1, index / n % n + 1, index % n + 1};
}

QString NomAccessibleCellule(const TDocGrille& doc, const TCellule& cellule) {
    const TMarque marque = doc.Case(cellule);
    const QString mot = marque == kOui   ? QStringLiteral("Oui")
                        : marque == kNon ? QStringLiteral("Non")
                                         : QStringLiteral("Blanc");
    return VersQString(Rogner(ElementLigne(doc, cellule).str())) + QStringLiteral(", ") +
           VersQString(Rogner(ElementColonne(doc, cellule).str())) + QStringLiteral(" : ") + mot;
}

TPlateauAccessible::TPlateauAccessible(TVuePlateau* vue)
    : QAccessibleWidget(vue, QAccessible::Table) {}

TPlateauAccessible::~TPlateauAccessible() {
    // The cells were registered by hand, so they are deleted by hand; an id of 0 marks a slot
    // never asked for.
    for (const QAccessible::Id id : cellules_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

const TVuePlateau* TPlateauAccessible::Vue() const {
    return static_cast<const TVuePlateau*>(widget());
}

const TDocGrille* TPlateauAccessible::Document() const {
    return Vue()->DocumentAffiche();
}

QAccessibleInterface* TPlateauAccessible::Cellule(const TCellule& cellule) const {
    // A reference, so that the id registered below lands in the cache. The cache is mutable
    // because Qt's const queries create cells on demand.
    QAccessible::Id& id = cellules_[CleCellule(cellule)];
    if (id == 0) {
        auto* vue = static_cast<TVuePlateau*>(widget());
        id = QAccessible::registerAccessibleInterface(new TCaseAccessible(vue, cellule));
    }
    return QAccessible::accessibleInterface(id);
}

void* TPlateauAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The cast matters: with two base classes, the table part has its own address, and a plain
        // this behind the void pointer would be misread.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int TPlateauAccessible::childCount() const {
    const TDocGrille* doc = Document();
    return doc != nullptr ? doc->NombreZones() * doc->NombreElements() * doc->NombreElements() : 0;
}

QAccessibleInterface* TPlateauAccessible::child(int index) const {
    // Without a document childCount is 0, so every index is refused before Document() is
    // dereferenced.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return Cellule(CelluleIndex(Document()->Forme, index));
}

int TPlateauAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    const auto* cas = dynamic_cast<const TCaseAccessible*>(enfant);
    // A cell of another board, or an interface that is no cell, has no index here.
    if (cas == nullptr || cas->Vue() != Vue() || childCount() == 0) {
        return -1;
    }
    return IndexCellule(Document()->Forme, cas->Cellule());
}

QAccessibleInterface* TPlateauAccessible::childAt(int x, int y) const {
    // Qt gives screen coordinates; the view then adds its own scroll offset.
    const auto cellule = Vue()->CelluleSousPointVue(Vue()->mapFromGlobal(QPoint(x, y)));
    return cellule && childCount() != 0 ? Cellule(*cellule) : nullptr;
}

QAccessibleInterface* TPlateauAccessible::focusChild() const {
    const auto cellule = Vue()->CelluleClavier();
    if (Vue()->hasFocus() && cellule && childCount() != 0) {
        return Cellule(*cellule);
    }
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* TPlateauAccessible::cellAt(int row, int column) const {
    const auto cellule = Vue()->Geometrie().CelluleTable(row, column);
    // The geometry outlives the grid, so a place can match a cell while no document is shown;
    // childCount tells the two apart.
    return cellule && childCount() != 0 ? Cellule(*cellule) : nullptr;
}

// Every row has a cell in the first column of zones, every column one in the
// first row of zones: the header names are read there.
QString TPlateauAccessible::rowDescription(int row) const {
    const auto cellule = Vue()->Geometrie().CelluleTable(row, 0);
    return cellule && Document() != nullptr
               ? VersQString(Rogner(ElementLigne(*Document(), *cellule).str()))
               : QString();
}

QString TPlateauAccessible::columnDescription(int column) const {
    const auto cellule = Vue()->Geometrie().CelluleTable(0, column);
    return cellule && Document() != nullptr
               ? VersQString(Rogner(ElementColonne(*Document(), *cellule).str()))
               : QString();
}

int TPlateauAccessible::columnCount() const {
    // Rows and columns are equal in number, as the staircase fits a square: 15 each on a 4 x 5
    // board.
    return Document() != nullptr ? Vue()->Geometrie().CotesTable() : 0;
}

int TPlateauAccessible::rowCount() const {
    return Document() != nullptr ? Vue()->Geometrie().CotesTable() : 0;
}

void InstallerAccessibilitePlateau() {
    // A local static is initialised once, however many boards are built; the comma supplies its
    // value, as installFactory returns none.
    static const bool installee = (QAccessible::installFactory(&FabriquePlateau), true);
    Q_UNUSED(installee);
}

// Sent whether or not a reader listens, as Qt's widgets send theirs: the
// platform drops what nobody asked for, and a test can listen.
void AnnoncerMarques(TVuePlateau& vue, const std::vector<TCellule>& cases) {
    TPlateauAccessible* plateau = InterfacePlateau(vue);
    for (const TCellule& cellule : cases) {
        // The mark is part of the cell's name, so a new mark is announced as a new name.
        QAccessibleEvent changement(plateau->Cellule(cellule), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changement);
    }
}

void AnnoncerTable(TVuePlateau& vue) {
    QAccessibleTableModelChangeEvent tout(&vue, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&tout);
}

void AnnoncerCelluleClavier(TVuePlateau& vue) {
    const auto cellule = vue.CelluleClavier();
    // Focus is announced on the cell rather than the board, and only when the board really holds
    // it and has a grid to name the cell from.
    if (!cellule || !vue.hasFocus() || vue.DocumentAffiche() == nullptr) {
        return;
    }
    QAccessibleEvent focus(InterfacePlateau(vue)->Cellule(*cellule), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace amarovelis
