/*
 * Composes a gap clue from combo boxes, searches the board for what it proves, and places the
 * findings. A selection changed by the user passes through EcranComplet, which drops the old
 * findings and decides whether the sentence is complete; the enabled state of BtRecherche then
 * stands for that answer in Indice and BtRechercheClick. Question turns the selected rows into the
 * clue, so it needs a complete sentence. etat_ carries the search's working fields from one search
 * to the next and into the follow-up after placing.
 */
#include "FormAssistEcart.hpp"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QSignalBlocker>
#include <QString>
#include <QStyle>
#include <QToolButton>
#include <cstddef>
#include <optional>
#include <utility>

#include "BoutonImage.hpp"
#include "ContexteAssistant.hpp"
#include "DocGrille.hpp"
#include "EtiquettesAuTexte.hpp"
#include "Homonymes.hpp"
#include "ListeTrouvailles.hpp"
#include "Textes.hpp"
#include "Trouvaille.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

QLabel* Etiquette(QWidget* parent, const QString& texte, QRect geometrie) {
    auto* label = new QLabel(texte, parent);
    label->setGeometry(geometrie);
    return label;
}

QComboBox* Liste(QWidget* parent, QRect geometrie) {
    auto* liste = new QComboBox(parent);
    liste->setEditable(false);
    liste->setGeometry(geometrie);
    return liste;
}

// An element without a name counts as no choice, so a sentence naming it stays incomplete.
bool ChoixNonVide(const QComboBox* liste) {
    return liste->currentIndex() >= 0 && !liste->currentText().isEmpty();
}

}  // namespace

TFormAssistEcart::TFormAssistEcart(IContexteAssistant& contexte, QWidget* parent)
    : TDialogueAssistant(contexte, TOuverture::ACote, parent) {
    setWindowTitle(QStringLiteral("Assistant Ecarts"));
    ConstruireControles();
    // The lists sit beside labels that a screen reader cannot tie to them.
    CbEcart->setAccessibleName(QStringLiteral("Ecart"));
    CBChrono->setAccessibleName(QStringLiteral("Ecart(s) sur"));
    CBPetit->setAccessibleName(QStringLiteral("Rubrique (1)"));
    CBlistePetit->setAccessibleName(QStringLiteral("Elément (1)"));
    CbMoyen->setAccessibleName(QStringLiteral("Rubrique (2)"));
    CbListeMoyen->setAccessibleName(QStringLiteral("Elément (2)"));
    CbRapport->setAccessibleName(QStringLiteral("Le sens de l'écart"));
    LBdesNON->setAccessibleName(QStringLiteral("Les 'N' découverts"));
    // Needs the widgets that ConstruireControles creates, and must exist before a selection signal
    // is handled, since EcranComplet empties it.
    trouvailles_ = new TListeTrouvailles(contexte_, LBdesNON, LabeldesNON, LabelExplication);
    // The category lists have their own slots because a new category must refill the elements
    // under it; the other lists only need the sentence checked again.
    connect(CBPetit, &QComboBox::currentIndexChanged, this, &TFormAssistEcart::CBPetitChange);
    connect(CbMoyen, &QComboBox::currentIndexChanged, this, &TFormAssistEcart::CbMoyenChange);
    for (QComboBox* liste : {CBlistePetit, CbListeMoyen, CbEcart, CbRapport, CBChrono}) {
        connect(liste, &QComboBox::currentIndexChanged, this, &TFormAssistEcart::SelectionChange);
    }
    connect(BtRecherche, &QToolButton::clicked, this, &TFormAssistEcart::BtRechercheClick);
    connect(BtPlacer, &QToolButton::clicked, this, &TFormAssistEcart::BtPlacerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(460, 420);
    BtRecherche->setEnabled(false);
    BtPlacer->setEnabled(false);
}

// Runs before the selection signals are connected, so filling the lists here triggers no slot.
// Qt's default tab order follows creation order, so moving a block changes how Tab walks the form.
void TFormAssistEcart::ConstruireControles() {
    Label2 = Etiquette(this, QStringLiteral("Il existe un  :"), {12, 15, 80, 17});
    CbEcart = Liste(this, {96, 12, 48, 22});
    // A provisional range from the standard shape; FormShow refills it for the real document.
    RemplirEcarts(kFormeGrd.Elements());
    Label1 = Etiquette(this, QStringLiteral("écart(s) sur"), {154, 15, 70, 17});
    CBChrono = Liste(this, {228, 12, 160, 22});
    Label4 = Etiquette(this, QStringLiteral("Entre (1)"), {12, 50, 100, 17});
    CBPetit = Liste(this, {12, 70, 200, 22});
    CBlistePetit = Liste(this, {12, 98, 200, 22});
    Label6 = Etiquette(this, QStringLiteral("et (2)"), {240, 50, 100, 17});
    CbMoyen = Liste(this, {240, 70, 200, 22});
    CbListeMoyen = Liste(this, {240, 98, 200, 22});
    Label7 = Etiquette(this, QStringLiteral("Le sens de l'écart est"), {12, 138, 130, 17});
    CbRapport = Liste(this, {146, 135, 160, 22});
    CbRapport->addItems({QStringLiteral("(1) Plus Petit (2) "), QStringLiteral("On ne sait pas")});
    // A combo box selects its first item when filled from empty; -1 keeps the direction unanswered
    // until the user chooses.
    CbRapport->setCurrentIndex(-1);
    LBdesNON = new QListWidget(this);
    LBdesNON->setGeometry(12, 172, 260, 150);
    Label3 = Etiquette(this, QStringLiteral("Nombre de 'N' découverts :"), {12, 328, 176, 17});
    LabeldesNON = Etiquette(this, QStringLiteral("0"), {192, 328, 40, 17});
    LabelExplication = Etiquette(this, QString(), {12, 348, 436, 34});
    LabelExplication->setWordWrap(true);
    LabelExplication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtRecherche = BoutonImage(this, QStringLiteral("Rechercher les Indices"),
                              QStyle::SP_FileDialogContentsView, {284, 172, 164, 56});
    BtPlacer = BoutonImage(this, QStringLiteral("Placer les Indices"), QStyle::SP_DialogApplyButton,
                           {284, 236, 164, 56});
    CreerBoutonRetenir(this)->setGeometry(284, 298, 164, 26);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("&Fermer"), this);
    // Return must never close the dialog and lose the clue being composed.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(368, 384, 80, 28);
}

// Return acts on the clue, never on the dialog: it runs the search once the
// sentence is complete, and does nothing before.
void TFormAssistEcart::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    BtRechercheClick();
}

// Signals stay blocked while the lists are emptied and refilled; otherwise the selection slots
// would run on a half-built form. The element lists stay empty until a category is chosen.
void TFormAssistEcart::FormShow() {
    for (QComboBox* liste : {CBChrono, CBPetit, CbMoyen, CBlistePetit, CbListeMoyen}) {
        const QSignalBlocker bloqueur(liste);
        liste->clear();
    }
    ActiverSaisie(false);
    BtPlacer->setEnabled(false);
    for (QComboBox* liste : {CbEcart, CbRapport}) {
        const QSignalBlocker bloqueur(liste);
        liste->setCurrentIndex(-1);
    }
    trouvailles_->Vider();
    const TDocGrille& doc = contexte_.Document();
    RemplirEcarts(doc.NombreElements());
    // Maps rows of CBChrono to category numbers, because only ordered categories are listed: if 2
    // and 4 are ordered, row 0 gives 2 and row 1 gives 4.
    rubriquesChrono_.clear();
    for (int i = 1; i <= doc.NombreRubriques(); ++i) {
        const QString nom = VersQString(doc.Rubrique(i));
        if (EstOrdonnee(doc, i)) {
            const QSignalBlocker bloqueur(CBChrono);
            CBChrono->addItem(nom);
            CBChrono->setCurrentIndex(-1);
            rubriquesChrono_.push_back(i);
        }
        for (QComboBox* liste : {CBPetit, CbMoyen}) {
            const QSignalBlocker bloqueur(liste);
            liste->addItem(nom);
            liste->setCurrentIndex(-1);
        }
    }
}

// With 5 elements the rows are 1, 2, 3, 4 and "?", 4 being the widest gap between two of 5
// positions. "?" must stay last, since Question recognises it by position.
void TFormAssistEcart::RemplirEcarts(int elements) {
    const QSignalBlocker bloqueur(CbEcart);
    CbEcart->clear();
    for (int ecart = 1; ecart < elements; ++ecart) {
        CbEcart->addItem(QString::number(ecart));
    }
    CbEcart->addItem(QStringLiteral("?"));
    CbEcart->setCurrentIndex(-1);
}

void TFormAssistEcart::RemplirElements(QComboBox* rubriques, QComboBox* elements) {
    {
        const QSignalBlocker bloqueur(elements);
        elements->clear();
        const TDocGrille& doc = contexte_.Document();
        // Rows count from 0 and categories from 1, so no selection (-1) becomes 0 and leaves the
        // list empty.
        const int c = rubriques->currentIndex() + 1;
        if (c >= 1 && c <= doc.NombreRubriques()) {
            for (int e = 1; e <= doc.NombreElements(); ++e) {
                elements->addItem(VersQString(contexte_.Document().Element(c, e)));
            }
        }
        elements->setCurrentIndex(-1);
    }
    // The refilled list has no selection, so the sentence is incomplete here; the call still
    // matters, as it drops the old findings and disables the buttons.
    ActiverSaisie(EcranComplet());
}

void TFormAssistEcart::CBPetitChange() {
    RemplirElements(CBPetit, CBlistePetit);
}

void TFormAssistEcart::CbMoyenChange() {
    RemplirElements(CbMoyen, CbListeMoyen);
}

void TFormAssistEcart::SelectionChange() {
    ActiverSaisie(EcranComplet());
}

void TFormAssistEcart::ActiverSaisie(bool complete) {
    BtRecherche->setEnabled(complete);
    BtRetenir->setEnabled(complete);
}

// Not a plain test: it also discards the findings. The two categories need no check of their own,
// since an element can be selected only after its category has filled the list.
bool TFormAssistEcart::EcranComplet() {
    // Any change of the sentence discards the last result.
    trouvailles_->Vider();
    BtPlacer->setEnabled(false);
    return ChoixNonVide(CBChrono) && ChoixNonVide(CBlistePetit) && ChoixNonVide(CbListeMoyen) &&
           CbEcart->currentIndex() >= 0 && CbRapport->currentIndex() >= 0;
}

// Requires a complete sentence: with no ordered category selected, -1 becomes a huge index and
// at() throws. For 5 elements CbEcart has 5 rows, so row 2 gives a gap of 3 and row 4, the "?",
// gives 0.
indices::TIndiceEcart TFormAssistEcart::Question() const {
    indices::TIndiceEcart q;
    // "?" comes last, after the gaps 1 to n - 1.
    q.Ecart = CbEcart->currentIndex() == CbEcart->count() - 1 ? 0 : CbEcart->currentIndex() + 1;
    q.Chrono = rubriquesChrono_.at(static_cast<std::size_t>(CBChrono->currentIndex()));
    q.Un = {CBPetit->currentIndex() + 1, CBlistePetit->currentIndex() + 1};
    q.Deux = {CbMoyen->currentIndex() + 1, CbListeMoyen->currentIndex() + 1};
    q.SensConnu = CbRapport->currentIndex() == 0;
    return q;
}

std::optional<indices::TIndiceGrille> TFormAssistEcart::Indice() const {
    if (!BtRecherche->isEnabled()) {
        return std::nullopt;
    }
    return Question();
}

void TFormAssistEcart::BtRechercheClick() {
    // Return calls this directly, bypassing the disabled button, so the check is needed before
    // Question reads the selections.
    if (!BtRecherche->isEnabled()) {
        return;
    }
    // Not emptied first: items already listed are never added twice.
    std::vector<TTrouvaille> liste = trouvailles_->Trouvailles();
    ChercherEcart(contexte_.Document(), Question(), etat_, liste);
    trouvailles_->Remplacer(ItemsMontres(contexte_.Document(), liste));
    BtPlacer->setEnabled(!trouvailles_->Trouvailles().empty());
}

// BtPlacer is enabled only with findings, and a changed selection clears them, so the sentence is
// still complete here and matches the list being placed.
void TFormAssistEcart::BtPlacerClick() {
    // The follow-up search starts from an empty list, with the working fields
    // of the searches before, as "Rechercher les Indices" would.
    const indices::TIndiceEcart question = Question();
    // Passing Indice() makes the clue join the notebook and stand as the reason for the moves. The
    // list is read here, before the follow-up's findings replace it.
    indices::TResultatPlacement resultat =
        Placer(indices::PropositionsDe(contexte_.Document(), trouvailles_->Trouvailles()), Indice(),
               indices::SuiteEcart(question, etat_));
    trouvailles_->Remplacer(std::move(resultat.Suite));
    BtPlacer->setEnabled(!trouvailles_->Trouvailles().empty());
    DireAttention(resultat);
}

// Labels grow to their text: the board's font is wider than the layout assumed.
void TFormAssistEcart::AjusterDisposition() {
    AjusterEtiquettes(*this);
}

}  // namespace amarovelis
