/*
 * Turns six drop-down choices into one either/or clue and shows what it yields on the current
 * board. The handlers refill the lists that depend on the one just changed, then call
 * ConstruirePhrase, which rebuilds the sentence, the proposals, their list and the preview from
 * Indice(). propositions_ holds the latest result, and its order is that of the rows of
 * LBPropositions, so a selected row leads straight to its proposal. Placing hands the clue to the
 * placer, then runs the same rebuild again.
 */
#include "FormAssistOuBien.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Apercu.hpp"
#include "AssistantOuiNon.hpp"
#include "DocGrille.hpp"
#include "PositionAssistant.hpp"
#include "Textes.hpp"
#include "indices/Phrase.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

// One element of the clue: its category and, under it, its element.
QGroupBox* Choix(QWidget* parent, const QString& titre, QComboBox*& rubrique, QComboBox*& element) {
    // The two lists come back through the reference parameters, so the caller's member pointers
    // are set here and are null before this call. The box owns both lists through Qt parenting.
    auto* boite = new QGroupBox(titre, parent);
    auto* colonne = new QVBoxLayout(boite);
    rubrique = new QComboBox(boite);
    element = new QComboBox(boite);
    for (QComboBox* liste : {rubrique, element}) {
        liste->setMinimumWidth(150);
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    colonne->addWidget(new QLabel(QStringLiteral("Rubrique"), boite));
    colonne->addWidget(rubrique);
    colonne->addWidget(new QLabel(QStringLiteral("Elément"), boite));
    colonne->addWidget(element);
    return boite;
}

// The categories, each item keeping its number; sauf is left out.
void RemplirRubriques(QComboBox& liste, const TDocGrille& doc, int sauf) {
    // Categories are numbered from 1, so a sauf of 0 leaves none out.
    liste.clear();
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        if (r != sauf) {
            // The number travels as item data because the skipped category shifts the positions.
            // With four categories and sauf = 2 the items hold 1, 3, 4, so position 1 means
            // category 3.
            liste.addItem(VersQString(doc.Rubrique(r).str()), r);
        }
    }
    // Qt selects the first item added to an empty combo box. Undoing that keeps an unmade choice
    // from counting as one.
    liste.setCurrentIndex(-1);
}

// Leaves the element list empty while no category is chosen, and otherwise filled with nothing
// selected, so the user has to pick an element each time the category changes.
void RemplirElements(QComboBox& elements, const QComboBox& rubrique, const TDocGrille& doc) {
    elements.clear();
    if (rubrique.currentIndex() < 0) {
        return;
    }
    for (const std::string& nom : ElementsRubrique(doc, rubrique.currentData().toInt())) {
        elements.addItem(VersQString(nom));
    }
    elements.setCurrentIndex(-1);
}

// Gives no value until both lists have a selection. The category number is read from the item
// data, while the element number is the list position plus one, since that list is never filtered:
// position 0 is element 1.
std::optional<indices::TElementIndice> ElementChoisi(const QComboBox& rubrique,
                                                     const QComboBox& element) {
    if (rubrique.currentIndex() < 0 || element.currentIndex() < 0) {
        return std::nullopt;
    }
    return indices::TElementIndice{rubrique.currentData().toInt(), element.currentIndex() + 1};
}

}  // namespace

TFormAssistOuBien::TFormAssistOuBien(IContexteAssistant& contexte, IPlaceurIndices& placeur,
                                     QWidget* parent)
    : QDialog(parent), contexte_(contexte), placeur_(placeur) {
    setWindowTitle(QStringLiteral("Ou bien"));
    setModal(true);
    // The controls must exist before the connections below, which use their pointers.
    ConstruireControles();

    // activated fires only when the user picks an item, even the same one again. Clearing or
    // refilling a list from code therefore doesn't run these handlers a second time.
    connect(CBRubriqueX, &QComboBox::activated, this, &TFormAssistOuBien::RubriqueXChange);
    connect(CBRubriqueA, &QComboBox::activated, this, &TFormAssistOuBien::RubriqueAChange);
    connect(CBRubriqueB, &QComboBox::activated, this, &TFormAssistOuBien::RubriqueBChange);
    for (QComboBox* liste : {CBElementX, CBElementA, CBElementB}) {
        connect(liste, &QComboBox::activated, this, &TFormAssistOuBien::ConstruirePhrase);
    }
    // Unlike activated, currentRowChanged also fires when code changes the row, as when the list
    // is cleared, so its handler must cope with row -1.
    connect(LBPropositions, &QListWidget::currentRowChanged, this,
            &TFormAssistOuBien::SelectionChangee);
    connect(BtPlacer, &QPushButton::clicked, this, &TFormAssistOuBien::BtPlacerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAssistOuBien::ConstruireControles() {
    auto* grille = new QGridLayout(this);
    grille->addWidget(Choix(this, QStringLiteral("X"), CBRubriqueX, CBElementX), 0, 0);
    grille->addWidget(Choix(this, QStringLiteral("A"), CBRubriqueA, CBElementA), 0, 1);
    grille->addWidget(Choix(this, QStringLiteral("B"), CBRubriqueB, CBElementB), 0, 2);

    auto* construction = new QGroupBox(QStringLiteral("Construction saisie"), this);
    LbResult = new QLabel(construction);
    // Plain text keeps category and element names from being read as rich text if they contain
    // markup characters.
    LbResult->setTextFormat(Qt::PlainText);
    LbResult->setWordWrap(true);
    LbResult->setMinimumHeight(40);
    LbResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtPlacer = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("&Placer"), construction);
    BtPlacer->setEnabled(false);
    auto* ligne = new QHBoxLayout(construction);
    ligne->addWidget(LbResult, 1);
    ligne->addWidget(BtPlacer, 0, Qt::AlignBottom);
    grille->addWidget(construction, 1, 0, 1, 3);

    auto* entete = new QHBoxLayout;
    entete->addWidget(new QLabel(QStringLiteral("Ce que l'indice donne sur le plateau"), this), 1);
    LbNombre = new QLabel(QStringLiteral("0"), this);
    entete->addWidget(LbNombre);
    grille->addLayout(entete, 2, 0, 1, 3);
    LBPropositions = new QListWidget(this);
    LBPropositions->setMinimumHeight(110);
    grille->addWidget(LBPropositions, 3, 0, 1, 3);
    LbExplication = new QLabel(this);
    LbExplication->setTextFormat(Qt::PlainText);
    LbExplication->setWordWrap(true);
    LbExplication->setMinimumHeight(34);
    LbExplication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grille->addWidget(LbExplication, 4, 0, 1, 3);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("&Fermer"), this);
    grille->addWidget(BitBtn1, 5, 2, Qt::AlignRight);
    // The dialog follows its layout's size hint, so it adapts when longer names widen the lists,
    // and the user can't resize it.
    grille->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormAssistOuBien::showEvent(QShowEvent* event) {
    // Each showing starts from blank lists filled from the current document, before the base class
    // handles the event.
    FormShow();
    QDialog::showEvent(event);
    PlacerLoinDuPlateau(*this);
}

void TFormAssistOuBien::hideEvent(QHideEvent* event) {
    // An empty preview replaces the last one, so nothing of this clue stays outlined once the
    // dialog is hidden.
    contexte_.MontrerApercu({});
    QDialog::hideEvent(event);
}

void TFormAssistOuBien::FormShow() {
    // CBRubriqueX is missing here because RemplirRubriques clears it before filling it. The A and
    // B categories stay empty until X has one, as they depend on it.
    for (QComboBox* liste : {CBElementX, CBRubriqueA, CBElementA, CBRubriqueB, CBElementB}) {
        liste->clear();
    }
    RemplirRubriques(*CBRubriqueX, contexte_.Document(), 0);
    ConstruirePhrase();
}

void TFormAssistOuBien::RubriqueXChange() {
    const TDocGrille& doc = contexte_.Document();
    const int x = CBRubriqueX->currentData().toInt();
    RemplirElements(*CBElementX, *CBRubriqueX, doc);
    // A and B are of the other categories: choosing X again resets them.
    RemplirRubriques(*CBRubriqueA, doc, x);
    RemplirRubriques(*CBRubriqueB, doc, x);
    // Their categories were just deselected, so elements left here would belong to a category no
    // longer chosen.
    CBElementA->clear();
    CBElementB->clear();
    ConstruirePhrase();
}

// The new element list has no selection, so Indice() gives nothing and the rebuild clears the
// sentence and disables BtPlacer until an element of A is picked. A and B are filled independently
// and may share a category.
void TFormAssistOuBien::RubriqueAChange() {
    RemplirElements(*CBElementA, *CBRubriqueA, contexte_.Document());
    ConstruirePhrase();
}

void TFormAssistOuBien::RubriqueBChange() {
    RemplirElements(*CBElementB, *CBRubriqueB, contexte_.Document());
    ConstruirePhrase();
}

// Checks only that the six choices are made. A and B can still be the same element here;
// ConstruirePhrase tests for that.
std::optional<indices::TIndiceGrille> TFormAssistOuBien::Indice() const {
    const auto x = ElementChoisi(*CBRubriqueX, *CBElementX);
    const auto a = ElementChoisi(*CBRubriqueA, *CBElementA);
    const auto b = ElementChoisi(*CBRubriqueB, *CBElementB);
    if (!x || !a || !b) {
        return std::nullopt;
    }
    return indices::TIndiceOuBien{*x, *a, *b};
}

void TFormAssistOuBien::ConstruirePhrase() {
    const TDocGrille& doc = contexte_.Document();
    const auto indice = Indice();
    // Separates an incomplete clue, where the pointer is null, from a complete one with A equal to
    // B: the first clears the sentence, the second explains the problem.
    const auto* ouBien = indice ? std::get_if<indices::TIndiceOuBien>(&*indice) : nullptr;
    const bool valable = ouBien != nullptr && ouBien->A != ouBien->B;
    // The new proposals are stored before the list is cleared below, because clearing can call
    // SelectionChangee and MontrerApercu, which read propositions_.
    propositions_ =
        valable ? indices::Propositions(*indice, doc) : std::vector<indices::TProposition>{};
    if (valable) {
        LbResult->setText(QString::fromStdString(indices::Phrase(*indice, doc)));
    } else if (ouBien != nullptr) {
        LbResult->setText(QStringLiteral("A et B doivent être deux éléments différents."));
    } else {
        LbResult->clear();
    }
    // Even with nothing to place yet, placing keeps the clue in the notebook.
    BtPlacer->setEnabled(valable);
    LBPropositions->clear();
    // One row per proposal, in the same order: SelectionChangee and MontrerApercu use the row
    // number as an index into propositions_.
    for (const indices::TProposition& p : propositions_) {
        LBPropositions->addItem(QString::fromStdString(p.Explication));
    }
    // The cast picks the int overload of setNum, which also has one for double.
    LbNombre->setNum(static_cast<int>(propositions_.size()));
    LbExplication->clear();
    // Called explicitly because clearing a list without a current row emits no signal, and the
    // preview must follow the new proposals anyway.
    MontrerApercu();
}

// A row of -1 means no selection and empties the explanation. Any other row is a valid index,
// since the list and propositions_ are refilled together.
void TFormAssistOuBien::SelectionChangee() {
    const int k = LBPropositions->currentRow();
    LbExplication->setText(
        k < 0 ? QString()
              : QString::fromStdString(propositions_[static_cast<std::size_t>(k)].Explication));
    MontrerApercu();
}

// Outlines the cells of all proposals, then adds the selected one with the premises behind it.
// With no proposals the preview is empty, which removes the earlier one.
void TFormAssistOuBien::MontrerApercu() {
    TApercu apercu;
    for (const indices::TProposition& p : propositions_) {
        apercu.Cibles.push_back(p.Cellule);
    }
    const int k = LBPropositions->currentRow();
    if (k >= 0 && k < static_cast<int>(propositions_.size())) {
        const indices::TProposition& p = propositions_[static_cast<std::size_t>(k)];
        apercu.Selection = p.Cellule;
        apercu.Premisses = p.Premisses;
    }
    contexte_.MontrerApercu(apercu);
}

void TFormAssistOuBien::BtPlacerClick() {
    // The clue is built again from the lists rather than kept from the last rebuild. BtPlacer is
    // enabled only for a valid clue, so A and B differ when a click gets here.
    if (const auto indice = Indice()) {
        placeur_.PlacerIndice(*indice);
        // The board changed: what is left to propose shows at once.
        ConstruirePhrase();
    }
}

}  // namespace amarovelis
