/*
 * Builds the chronological clue dialog and turns the user's choices into a list of ruled-out
 * pairs. The choices pass from the lists and radio groups through IndiceSaisi to
 * RechercherIndicesMontres, whose pairs land in resultat_; the list box, its count and the board
 * preview are filled from there. A change made by the user goes through SaisieComplete, which
 * drops that result, then ActiverSaisie, which sets the buttons. FormShow has to run before the
 * dialog is used, because it fills the category lists and selects the distances. BtPlacerClick
 * rebuilds the clue from the controls instead of placing resultat_.
 */
#include "FormAssistant.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "ApercuPaires.hpp"
#include "AssistantOuiNon.hpp"
#include "ContexteAssistant.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"
#include "ListesAssistant.hpp"
#include "Textes.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

// "?" then the distances 1 to max, from top to bottom; the id is the distance,
// 0 for "?". Buttons are added or removed to fit the shape.
void DefinirBoutonsDistance(QGroupBox& boite, QButtonGroup& groupe, int max) {
    // The ids run from 0 to the current maximum without gaps, so the button count minus one is the
    // last id. Going from 6 to 4 there are 7 buttons: ids 6 and 5 are deleted and the loop stops
    // at 4.
    for (int k = static_cast<int>(groupe.buttons().size()) - 1; k > max; --k) {
        QAbstractButton* bouton = groupe.button(k);
        groupe.removeButton(bouton);
        delete bouton;
    }
    // The count is also the first missing id. Growing from 4 to 6 starts at 5 and adds 5 and 6;
    // after a shrink the count is already max + 1 and nothing is added.
    for (int k = static_cast<int>(groupe.buttons().size()); k <= max; ++k) {
        auto* bouton = new QRadioButton(k == 0 ? QStringLiteral("?") : QString::number(k), &boite);
        groupe.addButton(bouton, k);
        boite.layout()->addWidget(bouton);
    }
}

// Returns the box and hands its button group back through groupe. The group is a child of the box
// and is deleted with it.
QGroupBox* GroupeDistance(QWidget* parent, const QString& titre, QButtonGroup*& groupe) {
    auto* boite = new QGroupBox(titre, parent);
    groupe = new QButtonGroup(boite);
    // DefinirBoutonsDistance adds its buttons through boite.layout(), so the layout must exist
    // before that call.
    new QVBoxLayout(boite);
    DefinirBoutonsDistance(*boite, *groupe, DistanceMax(kFormeGrd));
    return boite;
}

// Hands the two new lists back through the reference parameters, so CBPetit, CbMoyen, CbGrand and
// their element lists stay null until DisposerControles has run. The layout has no parent yet; the
// grid takes it over.
QVBoxLayout* Colonne(QWidget* parent, QComboBox*& rubrique, QComboBox*& elements) {
    auto* colonne = new QVBoxLayout;
    rubrique = new QComboBox(parent);
    elements = new QComboBox(parent);
    for (QComboBox* liste : {rubrique, elements}) {
        liste->setMinimumWidth(125);
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        colonne->addWidget(liste);
    }
    colonne->addStretch();
    return colonne;
}

QPushButton* Bouton(QWidget* parent, QStyle::StandardPixmap image, const QString& texte) {
    return new QPushButton(parent->style()->standardIcon(image), texte, parent);
}

}  // namespace

TFormAssistant::TFormAssistant(IContexteAssistant& contexte, QWidget* parent)
    : TDialogueAssistant(contexte, TOuverture::Loin, parent) {
    setWindowTitle(QStringLiteral("Assistant pour indices chronologiques"));
    ConstruireControles();
    // The lists have no label of their own that a screen reader could read.
    CBChrono->setAccessibleName(QStringLiteral("Chronologie sur"));
    CBPetit->setAccessibleName(QStringLiteral("Rubrique (A)"));
    CBlistePetit->setAccessibleName(QStringLiteral("Elément (A)"));
    CbMoyen->setAccessibleName(QStringLiteral("Rubrique (B)"));
    CbListeMoyen->setAccessibleName(QStringLiteral("Elément (B)"));
    CbGrand->setAccessibleName(QStringLiteral("Rubrique (C)"));
    CbListeGrand->setAccessibleName(QStringLiteral("Elément (C)"));
    LBdesNON->setAccessibleName(QStringLiteral("Les NON découverts"));

    // QComboBox::activated fires only on a choice by the user, so filling or clearing the lists
    // from code does not run these handlers.
    connect(CBChrono, &QComboBox::activated, this, &TFormAssistant::CBChronoChange);
    connect(CBPetit, &QComboBox::activated, this, &TFormAssistant::CBPetitChange);
    connect(CbMoyen, &QComboBox::activated, this, &TFormAssistant::CbMoyenChange);
    connect(CbGrand, &QComboBox::activated, this, &TFormAssistant::CbGrandChange);
    for (QComboBox* liste : {CBlistePetit, CbListeMoyen, CbListeGrand}) {
        connect(liste, &QComboBox::activated, this, &TFormAssistant::CBlistePetitChange);
    }
    for (QButtonGroup* groupe : {moins_, plus_}) {
        connect(groupe, &QButtonGroup::idClicked, this, &TFormAssistant::RGMoinsClick);
    }
    // Unlike activated and idClicked, this signal also fires when code changes the current row,
    // for instance when clear() empties a list that has a selected item.
    connect(LBdesNON, &QListWidget::currentRowChanged, this, &TFormAssistant::MontrerApercu);
    connect(BtRecherche, &QPushButton::clicked, this, &TFormAssistant::BtRechercheClick);
    connect(BtPlacer, &QPushButton::clicked, this, &TFormAssistant::BtPlacerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAssistant::ConstruireControles() {
    Label2 = new QLabel(QStringLiteral("Chronologie sur :"), this);
    CBChrono = new QComboBox(this);
    CBChrono->setMinimumWidth(125);
    CBChrono->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    RGMoins = GroupeDistance(this, QStringLiteral("Moins"), moins_);
    RGPlus = GroupeDistance(this, QStringLiteral("Plus"), plus_);

    Label3 = new QLabel(QStringLiteral("Les NON découverts"), this);
    LBdesNON = new QListWidget(this);
    LBdesNON->setMinimumHeight(250);
    Label5 = new QLabel(QStringLiteral("Nombre de NON découvert :"), this);
    LbNbNon = new QLabel(QStringLiteral("0"), this);
    QFont gras = LbNbNon->font();
    gras.setBold(true);
    LbNbNon->setFont(gras);

    BtRecherche =
        Bouton(this, QStyle::SP_FileDialogContentsView, QStringLiteral("Rechercher les Indices"));
    BtPlacer = Bouton(this, QStyle::SP_DialogApplyButton, QStringLiteral("Placer les Indices"));
    // Has to come before DisposerControles, which puts BtRetenir in the button column.
    CreerBoutonRetenir(this);
    BitBtn1 = Bouton(this, QStyle::SP_DialogCloseButton, QStringLiteral("&Fermer"));
    DisposerControles();
}

// The three elements from left to right under the chronology, the distances
// between them, the list with its buttons on the right and its count under it.
void TFormAssistant::DisposerControles() {
    auto* chrono = new QHBoxLayout;
    chrono->addWidget(Label2);
    chrono->addWidget(CBChrono);
    chrono->addStretch();
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(Label5);
    nombre->addWidget(LbNbNon);
    nombre->addStretch();
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(BtRecherche);
    boutons->addWidget(BtPlacer);
    boutons->addWidget(BtRetenir);
    boutons->addStretch();
    boutons->addWidget(BitBtn1);

    auto* grille = new QGridLayout(this);
    grille->addLayout(chrono, 0, 0, 1, 5);
    grille->addLayout(Colonne(this, CBPetit, CBlistePetit), 1, 0);
    grille->addWidget(RGMoins, 1, 1);
    grille->addLayout(Colonne(this, CbMoyen, CbListeMoyen), 1, 2);
    grille->addWidget(RGPlus, 1, 3);
    grille->addLayout(Colonne(this, CbGrand, CbListeGrand), 1, 4);
    grille->addWidget(Label3, 2, 0, 1, 3);
    grille->addWidget(LBdesNON, 3, 0, 1, 3);
    grille->addLayout(boutons, 3, 3, 1, 2);
    grille->addLayout(nombre, 4, 0, 1, 3);
    // The dialog keeps to the size its layout asks for, so it follows when distance buttons come
    // or go or when a list widens to its contents; the user cannot resize it.
    grille->setSizeConstraint(QLayout::SetFixedSize);
}

// The cast works because a button's id is its distance. With no button checked, checkedId() is -1,
// which is why FormShow checks one in each group.
TDistance TFormAssistant::Moins() const {
    return static_cast<TDistance>(moins_->checkedId());
}

TDistance TFormAssistant::Plus() const {
    return static_cast<TDistance>(plus_->checkedId());
}

// Both distances need an existing button: button() returns null for an unknown id, and the result
// is dereferenced. Checking from code emits no idClicked, so the last search result is kept.
void TFormAssistant::DefinirDistances(TDistance moins, TDistance plus) {
    moins_->button(static_cast<int>(moins))->setChecked(true);
    plus_->button(static_cast<int>(plus))->setChecked(true);
}

TSaisieChrono TFormAssistant::Saisie() const {
    TSaisieChrono s;
    s.Chrono = TexteChoisi(*CBChrono);
    s.RubriqueP = TexteChoisi(*CBPetit);
    s.ElementP = TexteChoisi(*CBlistePetit);
    s.RubriqueM = TexteChoisi(*CbMoyen);
    s.ElementM = TexteChoisi(*CbListeMoyen);
    s.RubriqueG = TexteChoisi(*CbGrand);
    s.ElementG = TexteChoisi(*CbListeGrand);
    s.Moins = Moins();
    s.Plus = Plus();
    return s;
}

void TFormAssistant::FormShow() {
    for (QComboBox* liste :
         {CBChrono, CBPetit, CBlistePetit, CbMoyen, CbListeMoyen, CbGrand, CbListeGrand}) {
        liste->clear();
    }
    ActiverSaisie(false);
    // Called for its side effects: it empties the result, the list, the count and the preview. The
    // returned value is not needed, since the lists were just cleared.
    SaisieComplete();
    const TDocGrille& doc = contexte_.Document();
    DefinirBoutonsDistance(*RGMoins, *moins_, DistanceMax(doc.Forme));
    DefinirBoutonsDistance(*RGPlus, *plus_, DistanceMax(doc.Forme));
    // Has to follow the resizing: deleting the checked button leaves its group with none checked,
    // and this selects "?" again.
    DefinirDistances(TDistance::Inconnue, TDistance::Inconnue);
    std::vector<std::string> ordonnees;
    std::vector<std::string> rubriques;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        // The chronology list offers ordered categories only, while the three element columns
        // offer them all. The full list therefore keeps the document's numbering, item index + 1,
        // and the filtered one does not.
        if (EstOrdonnee(doc, r)) {
            ordonnees.push_back(doc.Rubrique(r).str());
        }
        rubriques.push_back(doc.Rubrique(r).str());
    }
    RemplirListe(*CBChrono, ordonnees);
    for (QComboBox* liste : {CBPetit, CbMoyen, CbGrand}) {
        RemplirListe(*liste, rubriques);
    }
}

bool TFormAssistant::SaisieComplete() {
    // Emptied before the list box, because clearing the box can fire currentRowChanged and
    // MontrerApercu would otherwise still draw the old pairs.
    resultat_.clear();
    LBdesNON->clear();
    LbNbNon->setText(QStringLiteral("0"));
    // Placing stays off until BtRechercheClick succeeds with the current choices.
    BtPlacer->setEnabled(false);
    contexte_.MontrerApercu({});
    // The namespace is spelled out because the member of the same name hides the free function,
    // which only judges the choices.
    return amarovelis::SaisieComplete(Saisie());
}

// Refilling leaves no element chosen, so an element picked under the previous category never
// carries over to the new one.
void TFormAssistant::ChoisirRubrique(const QComboBox& rubrique, QComboBox& elements) {
    RemplirListe(elements, ElementsRubrique(contexte_.Document(), rubrique.currentIndex() + 1));
    ActiverSaisie(SaisieComplete());
}

void TFormAssistant::CBPetitChange() {
    ChoisirRubrique(*CBPetit, *CBlistePetit);
}

void TFormAssistant::CbMoyenChange() {
    ChoisirRubrique(*CbMoyen, *CbListeMoyen);
}

void TFormAssistant::CbGrandChange() {
    ChoisirRubrique(*CbGrand, *CbListeGrand);
}

void TFormAssistant::CBChronoChange() {
    ActiverSaisie(SaisieComplete());
}

// Serves the three element lists, not only CBlistePetit.
void TFormAssistant::CBlistePetitChange() {
    ActiverSaisie(SaisieComplete());
}

// Serves both distance groups.
void TFormAssistant::RGMoinsClick() {
    ActiverSaisie(SaisieComplete());
}

void TFormAssistant::BtRechercheClick() {
    // This check also wipes the previous result, so a search that stops early leaves no old pairs
    // on display.
    if (!SaisieComplete()) {
        contexte_.Dialogues().Avertir(QStringLiteral("l'écran n'est saisi entierement"));
        return;
    }
    const TDocGrille& doc = contexte_.Document();
    const indices::TIndiceChrono indice = IndiceSaisi();
    TRechercheChrono recherche = RechercherIndicesMontres(doc, indice);
    if (recherche.Issue != TIssueChrono::Trouve) {
        contexte_.Dialogues().Avertir(QStringLiteral("Erreur 2 fois le même élément saisi"));
        return;
    }
    BtPlacer->setEnabled(true);
    // Stored before the items are added, because MontrerApercu reads it as soon as a row becomes
    // current. Row k of the list box must stay entry k of resultat_.
    resultat_ = std::move(recherche.Non);
    for (const TNonChrono& non : resultat_) {
        // Passing the list box as parent appends the item and gives the box its ownership.
        auto* item =
            new QListWidgetItem(VersQString(ItemPaire(doc, non.Premier, non.Second)), LBdesNON);
        item->setToolTip(VersQString(ExpliquerNon(doc, indice, non.Rangee)));
    }
    NbNon = static_cast<int>(resultat_.size());
    LbNbNon->setText(QString::number(NbNon));
    // Adding items selects no row and so emits no signal; the preview has to be drawn explicitly
    // here.
    MontrerApercu();
}

// BtPlacer is left out because it depends on a finished search, not on complete choices alone.
void TFormAssistant::ActiverSaisie(bool complete) {
    BtRecherche->setEnabled(complete);
    BtRetenir->setEnabled(complete);
}

indices::TIndiceChrono TFormAssistant::IndiceSaisi() const {
    const TDocGrille& doc = contexte_.Document();
    indices::TIndiceChrono indice;
    // Looked up by name because this list skips unordered categories. If only categories 2 and 4
    // are ordered, item index 1 is category 4, and index + 1 would wrongly give 2.
    indice.Chrono = RubriqueNommee(doc, TexteChoisi(*CBChrono));
    // Categories and elements are numbered from 1 and list items from 0: the third item, index 2,
    // gives 3. With nothing chosen the index is -1, which gives 0.
    indice.P = {CBPetit->currentIndex() + 1, CBlistePetit->currentIndex() + 1};
    indice.Moins = Moins();
    indice.M = {CbMoyen->currentIndex() + 1, CbListeMoyen->currentIndex() + 1};
    indice.Plus = Plus();
    indice.G = {CbGrand->currentIndex() + 1, CbListeGrand->currentIndex() + 1};
    return indice;
}

std::optional<indices::TIndiceGrille> TFormAssistant::Indice() const {
    // Uses the free function, since the member would discard the displayed result and cannot be
    // called from a const method.
    if (!amarovelis::SaisieComplete(Saisie())) {
        return std::nullopt;
    }
    const indices::TIndiceChrono indice = IndiceSaisi();
    // The search runs again only for its outcome, so choices that it rejects yield no clue; the
    // pairs it finds are dropped.
    if (RechercherIndicesMontres(contexte_.Document(), indice).Issue != TIssueChrono::Trouve) {
        return std::nullopt;
    }
    return indice;
}

void TFormAssistant::BtPlacerClick() {
    const auto indice = Indice();
    // The proposals are computed from the document as it stands at the click, not from the pairs
    // listed earlier.
    if (indice) {
        Placer(indices::Propositions(*indice, contexte_.Document()), indice);
    }
}

void TFormAssistant::MontrerApercu() {
    const int ligne = LBdesNON->currentRow();
    std::vector<TPaireTypee> paires;
    for (const TNonChrono& non : resultat_) {
        paires.push_back({non.Premier, non.Second, kNon, non.Cellule});
    }
    // The row doubles as the index of the selected pair. With no current row, currentRow() is -1
    // and is passed on as nullopt, because it must not be cast to an unsigned index.
    contexte_.MontrerApercu(ApercuPaires(
        contexte_.Document(), paires,
        ligne < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(ligne))));
}

}  // namespace amarovelis
