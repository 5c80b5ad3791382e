/*
 * Shows the notebook as a table, one row per entry, and turns clicks into signals without changing
 * the notebook itself. Its owner answers a signal by changing the notebook and calling Afficher,
 * which rebuilds all the rows. Entry numbers in the signals start at 1, with 0 for no selection,
 * while table rows start at 0. The table's signals are blocked during rebuilding, so that filling
 * it is not taken for the user's doing.
 */
#include "PanneauCarnet.hpp"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <cstddef>

#include "DocGrille.hpp"
#include "indices/Carnet.hpp"
#include "indices/Phrase.hpp"

namespace amarovelis {

TPanneauCarnet::TPanneauCarnet(QWidget* parent) : QWidget(parent) {
    Table = new QTableWidget(0, 2, this);
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(true);
    LabelRaisons = new QLabel(this);
    LabelRaisons->setWordWrap(true);
    LabelRaisons->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelRaisons->setTextFormat(Qt::PlainText);
    LabelRaisons->setMinimumHeight(120);
    BtReappliquer = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                    QStringLiteral("Réappliquer les indices"), this);
    BtReappliquer->setEnabled(false);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Table, 1);
    disposition->addWidget(LabelRaisons);
    disposition->addWidget(BtReappliquer);

    // Later, for the same reason: the answer rebuilds the item that changed.
    connect(Table, &QTableWidget::cellChanged, this, &TPanneauCarnet::CelluleChangee,
            Qt::QueuedConnection);
    connect(Table, &QTableWidget::itemSelectionChanged, this,
            [this] { emit SelectionChangee(NumeroChoisi()); });
    connect(BtReappliquer, &QPushButton::clicked, this, &TPanneauCarnet::ReapplicationDemandee);
}

QString TPanneauCarnet::TexteIllisible(int numeroLigne) {
    return QStringLiteral("« illisible (ligne %1) »").arg(numeroLigne);
}

void TPanneauCarnet::Afficher(const indices::TCarnet& carnet, const TDocGrille& doc) {
    // Read before the rows are removed, since the selection goes with them.
    const int choisi = NumeroChoisi();
    {
        // Setting items emits cellChanged; unblocked, each readable entry would come back as a
        // CocheChangee the user never made.
        const QSignalBlocker bloqueur(Table);
        // Drops the old items and buttons first, so no button remains with an outdated row number.
        Table->setRowCount(0);
        const auto& entrees = carnet.Entrees();
        Table->setRowCount(static_cast<int>(entrees.size()));
        for (std::size_t k = 0; k < entrees.size(); ++k) {
            const int ligne = static_cast<int>(k);
            const indices::TEntreeCarnet& entree = entrees[k];
            auto* item = new QTableWidgetItem;
            if (entree.Indice) {
                item->setText(QStringLiteral("%1. ").arg(ligne + 1) +
                              QString::fromStdString(indices::Phrase(*entree.Indice, doc)));
                // The checkable flag also tells CelluleChangee which rows to report. Unreadable
                // entries go without it: they have no box to tick.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(entree.Coche ? Qt::Checked : Qt::Unchecked);
                item->setToolTip(QString::fromStdString(entree.Ligne));
            } else {
                item->setText(QStringLiteral("%1. ").arg(ligne + 1) +
                              TexteIllisible(entree.NumeroLigne));
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setToolTip(QString::fromStdString(entree.Ligne));
            }
            Table->setItem(ligne, 0, item);
            auto* supprimer = new QPushButton(QStringLiteral("Supprimer"), Table);
            // Later: the answer rebuilds the rows, this button with them.
            connect(
                supprimer, &QPushButton::clicked, this,
                [this, ligne] { emit SuppressionDemandee(ligne + 1); }, Qt::QueuedConnection);
            Table->setCellWidget(ligne, 1, supprimer);
        }
        Table->resizeRowsToContents();
        // Keeps the number, not the entry: with row 3 of 4 selected, deleting entry 2 leaves row 3
        // selected, which now shows the former entry 4. A number past the end clears the
        // selection.
        if (choisi >= 1 && choisi <= Table->rowCount()) {
            Table->selectRow(choisi - 1);
        } else {
            Table->clearSelection();
        }
    }
    // Sent after the blocker is gone and even if the number is unchanged, since the entry behind
    // it may differ.
    emit SelectionChangee(NumeroChoisi());
}

// Unlike Afficher, emits no SelectionChangee, so it has to clear the reasons itself.
void TPanneauCarnet::Vider() {
    {
        const QSignalBlocker bloqueur(Table);
        Table->setRowCount(0);
    }
    LabelRaisons->clear();
    BtReappliquer->setEnabled(false);
}

void TPanneauCarnet::Deselectionner() {
    {
        const QSignalBlocker bloqueur(Table);
        // Done silently, so the owner gets no signal back from its own call.
        Table->clearSelection();
    }
    LabelRaisons->clear();
}

// The second column holds widgets and no items, so a selected row yields the single item of column
// 0.
int TPanneauCarnet::NumeroChoisi() const {
    const QList<QTableWidgetItem*> choisis = Table->selectedItems();
    return choisis.isEmpty() ? 0 : choisis.front()->row() + 1;
}

void TPanneauCarnet::DefinirRaisons(const QStringList& lignes) {
    LabelRaisons->setText(lignes.join('\n'));
}

void TPanneauCarnet::CelluleChangee(int ligne, int colonne) {
    // The call is queued, so the row may have disappeared since the change; the item is looked up
    // again and may be null.
    const QTableWidgetItem* item =
        ligne < Table->rowCount() ? Table->item(ligne, colonne) : nullptr;
    if (colonne == 0 && item && (item->flags() & Qt::ItemIsUserCheckable)) {
        emit CocheChangee(ligne + 1, item->checkState() == Qt::Checked);
    }
}

}  // namespace amarovelis
