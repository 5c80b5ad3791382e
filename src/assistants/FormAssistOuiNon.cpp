/*
 * Builds a clue from two elements and the relation between them, chosen in steps: first category,
 * its element, relation, second category, its element. Each handler empties or refills the steps
 * after its own, then calls the member ConstruirePhrase, which updates the sentence, both action
 * buttons and the preview. Saisie() takes a snapshot of the controls, and the free function
 * ConstruirePhrase decides whether it is complete. Indice() relies on that same test, so the
 * buttons, the preview and the placed clue agree.
 */
#include "FormAssistOuiNon.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "ApercuPaires.hpp"
#include "AssistantOuiNon.hpp"
#include "ContexteAssistant.hpp"
#include "DocGrille.hpp"
#include "ListesAssistant.hpp"
#include "Textes.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

// A category list and its element list, each under its label.
QVBoxLayout* Colonne(QWidget* parent, QComboBox*& rubrique, QComboBox*& elements) {
    // The layout is returned without a parent and is taken over when the caller adds it to the
    // grid. The lists already belong to the given parent.
    auto* colonne = new QVBoxLayout;
    rubrique = new QComboBox(parent);
    elements = new QComboBox(parent);
    for (QComboBox* liste : {rubrique, elements}) {
        liste->setMinimumWidth(150);
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    colonne->addWidget(new QLabel(QStringLiteral("Rubrique"), parent));
    colonne->addWidget(rubrique);
    colonne->addWidget(new QLabel(QStringLiteral("Eléments de la rubrique"), parent));
    colonne->addWidget(elements);
    // Takes up the spare height, so the lists stay at the top when the relation box beside them is
    // taller.
    colonne->addStretch();
    return colonne;
}

}  // namespace

TFormAssistOuiNon::TFormAssistOuiNon(IContexteAssistant& contexte, QWidget* parent)
    : TDialogueAssistant(contexte, TOuverture::Loin, parent) {
    setWindowTitle(QStringLiteral("Assistant Vrai - Faux - Plus petit - Plus Grand"));
    ConstruireControles();
    // The lists sit under labels that a screen reader cannot tie to them.
    CBPetit->setAccessibleName(QStringLiteral("Rubrique (1)"));
    CBlistePetit->setAccessibleName(QStringLiteral("Elément (1)"));
    CbMoyen->setAccessibleName(QStringLiteral("Rubrique (2)"));
    CbListeMoyen->setAccessibleName(QStringLiteral("Elément (2)"));

    // activated and idClicked respond to the user alone. The handlers can therefore clear lists
    // and reset the relation without setting each other off.
    connect(CBPetit, &QComboBox::activated, this, &TFormAssistOuiNon::CBPetitChange);
    connect(CBlistePetit, &QComboBox::activated, this, &TFormAssistOuiNon::CBlistePetitChange);
    connect(relations_, &QButtonGroup::idClicked, this, &TFormAssistOuiNon::RBrelationClick);
    connect(CbMoyen, &QComboBox::activated, this, &TFormAssistOuiNon::CbMoyenChange);
    connect(CbListeMoyen, &QComboBox::activated, this, &TFormAssistOuiNon::CbListeMoyenChange);
    connect(BtPlacer, &QPushButton::clicked, this, &TFormAssistOuiNon::BtPlacerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAssistOuiNon::ConstruireControles() {
    RBrelation = new QGroupBox(QStringLiteral("Relation"), this);
    relations_ = new QButtonGroup(this);
    auto* boutons = new QVBoxLayout(RBrelation);
    // The order matters: each position becomes a button id, and Relation() casts that id straight
    // to TRelation. "Plus petit (<)" at position 2 gives the value 2, less. Reordering the labels
    // alone would change what the clue means.
    const QString libelles[] = {QStringLiteral("Vrai (O)"), QStringLiteral("Faux (N)"),
                                QStringLiteral("Plus petit (<)"), QStringLiteral("Plus grand (>)")};
    for (int k = 0; k < 4; ++k) {
        auto* bouton = new QRadioButton(libelles[k], RBrelation);
        relations_->addButton(bouton, k);
        boutons->addWidget(bouton);
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Construction saisie"), this);
    LbResult = new QLabel(GroupBox1);
    // Plain text matters here, as the sentence carries names from the grid that could otherwise be
    // taken for rich text.
    LbResult->setTextFormat(Qt::PlainText);
    LbResult->setWordWrap(true);
    LbResult->setMinimumHeight(40);
    LbResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtPlacer = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("&Placer"), GroupBox1);
    BtPlacer->setEnabled(false);
    auto* construction = new QHBoxLayout(GroupBox1);
    construction->addWidget(LbResult, 1);
    construction->addWidget(BtPlacer, 0, Qt::AlignBottom);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("&Fermer"), this);

    auto* grille = new QGridLayout(this);
    grille->addLayout(Colonne(this, CBPetit, CBlistePetit), 0, 0);
    grille->addWidget(RBrelation, 0, 1, Qt::AlignTop);
    grille->addLayout(Colonne(this, CbMoyen, CbListeMoyen), 0, 2);
    grille->addWidget(GroupBox1, 1, 0, 1, 3);
    // "Retenir" on the bottom row, so that the sentence's box keeps its size.
    grille->addWidget(CreerBoutonRetenir(this), 2, 0, Qt::AlignLeft);
    grille->addWidget(BitBtn1, 2, 2, Qt::AlignRight);
    grille->setSizeConstraint(QLayout::SetFixedSize);
}

TRelation TFormAssistOuiNon::Relation() const {
    // checkedId() is -1 when no button is checked, which is the value of TRelation::Aucune.
    return static_cast<TRelation>(relations_->checkedId());
}

// Checking a button from code doesn't emit idClicked, so RBrelationClick doesn't run and the
// second category list is left as it was. Callers have to bring it in line themselves.
void TFormAssistOuiNon::DefinirRelation(TRelation relation) {
    if (relation == TRelation::Aucune) {
        // An exclusive group never leaves all its buttons off by itself.
        relations_->setExclusive(false);
        for (QAbstractButton* bouton : relations_->buttons()) {
            bouton->setChecked(false);
        }
        // Exclusivity must come back before returning, or the user could check several relations
        // at once.
        relations_->setExclusive(true);
        return;
    }
    relations_->button(static_cast<int>(relation))->setChecked(true);
}

// The second element is passed as the whole list plus a position, which is -1 when nothing is
// chosen; the other choices are passed as text.
TSaisieOuiNon TFormAssistOuiNon::Saisie() const {
    TSaisieOuiNon s;
    s.RubriquePetit = TexteChoisi(*CBPetit);
    s.ElementPetit = TexteChoisi(*CBlistePetit);
    s.Relation = Relation();
    s.RubriqueMoyen = TexteChoisi(*CbMoyen);
    s.ElementsMoyen = ItemsListe(*CbListeMoyen);
    s.ChoixMoyen = CbListeMoyen->currentIndex();
    return s;
}

void TFormAssistOuiNon::FormShow() {
    // Everything is emptied so that a clue from an earlier showing can't linger. Only the first
    // category list is refilled below, which makes it the starting point.
    for (QComboBox* liste : {CBPetit, CBlistePetit, CbMoyen, CbListeMoyen}) {
        liste->clear();
    }
    DefinirRelation(TRelation::Aucune);
    // Set directly because this method doesn't go through ConstruirePhrase, which otherwise keeps
    // the buttons, sentence and preview up to date.
    BtPlacer->setEnabled(false);
    BtRetenir->setEnabled(false);
    LbResult->clear();
    contexte_.MontrerApercu({});
    const TDocGrille& doc = contexte_.Document();
    std::vector<std::string> rubriques;
    // Categories go in from 1 upwards with none skipped, so position + 1 in CBPetit is the
    // category number. CBPetitChange and Indice() depend on this.
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        rubriques.push_back(doc.Rubrique(r).str());
    }
    RemplirListe(*CBPetit, rubriques);
}

// A new first category makes every later choice void. The second category list stays empty until a
// relation is clicked, since its content depends on both the first category and the relation.
void TFormAssistOuiNon::CBPetitChange() {
    CbListeMoyen->clear();
    CbMoyen->clear();
    DefinirRelation(TRelation::Aucune);
    RemplirListe(*CBlistePetit,
                 ElementsRubrique(contexte_.Document(), CBPetit->currentIndex() + 1));
    ConstruirePhrase();
}

// Changing only the first element also drops the relation and the second side, so the user chooses
// them again for the new element.
void TFormAssistOuiNon::CBlistePetitChange() {
    CbListeMoyen->clear();
    CbMoyen->clear();
    DefinirRelation(TRelation::Aucune);
    ConstruirePhrase();
}

void TFormAssistOuiNon::RBrelationClick() {
    // The group has already updated its checked button when the click arrives, so Relation() gives
    // the new choice. Clicking the same relation again also refills this list and loses the second
    // side.
    RemplirListe(*CbMoyen,
                 RubriquesSecondes(contexte_.Document(), TexteChoisi(*CBPetit), Relation()));
    CbListeMoyen->clear();
    ConstruirePhrase();
}

void TFormAssistOuiNon::CbMoyenChange() {
    const TDocGrille& doc = contexte_.Document();
    // The category is looked up by name, not by position: this list comes from RubriquesSecondes,
    // so its positions need not be category numbers.
    RemplirListe(*CbListeMoyen, ElementsRubrique(doc, RubriqueNommee(doc, TexteChoisi(*CbMoyen))));
    ConstruirePhrase();
}

void TFormAssistOuiNon::CbListeMoyenChange() {
    ConstruirePhrase();
}

void TFormAssistOuiNon::ConstruirePhrase() {
    const TSaisieOuiNon saisie = Saisie();
    // The qualified name is needed, because inside the class the member function of the same name
    // hides the free one.
    const auto phrase = amarovelis::ConstruirePhrase(saisie);
    BtPlacer->setEnabled(phrase.has_value());
    BtRetenir->setEnabled(phrase.has_value());
    LbResult->setText(phrase ? VersQString(*phrase) : QString());
    std::vector<TPaireTypee> paires;
    // Without a complete clue the pair list stays empty, and the preview is still sent so that it
    // replaces the one from the previous choices. std::get can't throw here, as Indice() builds no
    // other kind of clue.
    if (const auto indice = Indice()) {
        paires = PairesOuiNon(contexte_.Document(), std::get<indices::TIndiceVraiFaux>(*indice));
    }
    contexte_.MontrerApercu(ApercuPaires(contexte_.Document(), paires));
}

std::optional<indices::TIndiceGrille> TFormAssistOuiNon::Indice() const {
    const TSaisieOuiNon saisie = Saisie();
    if (!amarovelis::ConstruirePhrase(saisie)) {
        return std::nullopt;
    }
    const TDocGrille& doc = contexte_.Document();
    indices::TIndiceVraiFaux indice;
    // List positions count from 0 and clue numbers from 1: first category at position 0 with
    // element at position 2 gives {1, 3}.
    indice.Premier = {CBPetit->currentIndex() + 1, CBlistePetit->currentIndex() + 1};
    indice.Relation = saisie.Relation;
    // The number comes from the name, for the same reason as in CbMoyenChange. Only the element is
    // derived from its position, so ChoixMoyen 1 becomes element 2.
    indice.Second = {RubriqueNommee(doc, saisie.RubriqueMoyen), saisie.ChoixMoyen + 1};
    return indice;
}

void TFormAssistOuiNon::BtPlacerClick() {
    const auto indice = Indice();
    if (indice) {
        // The proposals are worked out at the click, against the document as it stands then, and
        // passed on together with the clue they come from.
        Placer(indices::Propositions(*indice, contexte_.Document()), indice);
    }
}

}  // namespace amarovelis
