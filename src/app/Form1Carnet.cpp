// The clue notebook in the window: the "Indices retenus" panel right of the
// board, "Réappliquer les indices", the reason of a mark in its cell's
// tooltip, and what opening a grid found in its notebook.
#include <QAction>
#include <QChar>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Apercu.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "Journal.hpp"
#include "PanneauCarnet.hpp"
#include "Texte.hpp"
#include "Textes.hpp"
#include "VuePlateau.hpp"
#include "indices/Carnet.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

// « Alice – Girafe : N » for a proposal.
QString TexteProposition(const TDocGrille& doc, const indices::TProposition& p) {
    return VersQString(Rogner(ElementLigne(doc, p.Cellule).str())) + QStringLiteral(" – ") +
           VersQString(Rogner(ElementColonne(doc, p.Cellule).str())) + QStringLiteral(" : ") +
           QChar(p.Marque) + QStringLiteral(" (") + QString::fromStdString(p.Explication) +
           QStringLiteral(")");
}

}  // namespace

void TForm1::ConstruireCarnet() {
    // Made without a parent: setWidget below hands the panel to the dock, which the window owns,
    // so neither needs deleting here.
    PanneauCarnet = new TPanneauCarnet;
    DockCarnet = new QDockWidget(QStringLiteral("Indices retenus"), this);
    DockCarnet->setObjectName(QStringLiteral("DockCarnet"));
    // Fixed in place: the window keeps one size, the board never covered.
    DockCarnet->setFeatures(QDockWidget::NoDockWidgetFeatures);
    DockCarnet->setWidget(PanneauCarnet);
    // Narrow enough that the window still fits a screen 1280 pixels wide.
    PanneauCarnet->setFixedWidth(240);
    addDockWidget(Qt::RightDockWidgetArea, DockCarnet);

    Grille1->addSeparator();
    Reappliquer1 = Grille1->addAction(QStringLiteral("&Réappliquer les indices"));
    Reappliquer1->setShortcut(QKeySequence(Qt::Key_F5));
    Reappliquer1->setShortcutContext(Qt::WindowShortcut);
    // Off until MontrerCarnet finds a ticked clue that can be applied.
    Reappliquer1->setEnabled(false);
    connect(Reappliquer1, &QAction::triggered, this, &TForm1::Reappliquer1Click);

    connect(PanneauCarnet, &TPanneauCarnet::ReapplicationDemandee, this,
            &TForm1::Reappliquer1Click);
    connect(PanneauCarnet, &TPanneauCarnet::CocheChangee, this,
            [this](int numero, bool coche) { partie_.CocherIndice(numero, coche); });
    connect(PanneauCarnet, &TPanneauCarnet::SuppressionDemandee, this,
            [this](int numero) { partie_.RetirerIndice(numero); });
    connect(PanneauCarnet, &TPanneauCarnet::SelectionChangee, this, &TForm1::MontrerIndiceChoisi);
}

// Sets the panel and the command from the session's present state, so it can be called again after
// a change without knowing what changed.
void TForm1::MontrerCarnet() {
    if (!partie_.GrilleOuverte()) {
        PanneauCarnet->Vider();
        // The grid closed before may have had a shape that disabled the panel, so the enabled
        // state and the status tip are both reset.
        PanneauCarnet->setEnabled(true);
        PanneauCarnet->setStatusTip({});
        Reappliquer1->setEnabled(false);
        Reappliquer1->setStatusTip({});
        return;
    }
    // The notebook is shown on every shape; its clues act only where their
    // engine works.
    const QString refus = RefusMoteur(TMoteur::Indices);
    PanneauCarnet->setEnabled(refus.isEmpty());
    PanneauCarnet->setStatusTip(refus);
    Reappliquer1->setStatusTip(refus);
    const indices::TCarnet& carnet = partie_.Carnet();
    bool applicable = false;
    for (const indices::TEntreeCarnet& entree : carnet.Entrees()) {
        // A ticked entry without a clue does not count; one entry with both is enough to enable
        // the command.
        applicable = applicable || (entree.Indice && entree.Coche);
    }
    applicable = applicable && !carnet.Etranger() && refus.isEmpty();
    Reappliquer1->setEnabled(applicable);
    // The panel's button takes the same value as the menu action, so the two agree while a grid is
    // open.
    PanneauCarnet->BtReappliquer->setEnabled(applicable);
    PanneauCarnet->Afficher(carnet, Document());
}

// Numbers start at 1, so 3 reads entrees[2]. The order of the tests matters: the range is checked
// before entrees[k] is read, and the clue's presence before it is dereferenced below. A number of
// 0 or less serves as no selection.
void TForm1::MontrerIndiceChoisi(int numero) {
    const auto& entrees = partie_.Carnet().Entrees();
    const std::size_t k = static_cast<std::size_t>(numero - 1);
    if (numero < 1 || k >= entrees.size() || !entrees[k].Indice || !partie_.GrilleOuverte() ||
        !RefusMoteur(TMoteur::Indices).isEmpty()) {
        PanneauCarnet->DefinirRaisons({});
        // Only a preview flagged as the panel's is removed; one put on the board by other means
        // stays.
        if (apercuCarnet_) {
            apercuCarnet_ = false;
            Image1->DefinirApercu({});
        }
        return;
    }
    const TDocGrille& doc = Document();
    TApercu apercu;
    QStringList raisons;
    for (const indices::TProposition& p : indices::Propositions(*entrees[k].Indice, doc)) {
        // Only an equal mark is skipped: a cell that holds a different mark is still shown as a
        // target, with its reason.
        if (doc.Case(p.Cellule) == p.Marque) {
            continue;  // already marked so: nothing to place there now
        }
        apercu.Cibles.push_back(p.Cellule);
        apercu.Premisses.insert(apercu.Premisses.end(), p.Premisses.begin(), p.Premisses.end());
        raisons << TexteProposition(doc, p);
    }
    // Reached when the clue proposes nothing or all its proposals are already marked; the empty
    // preview set below then replaces the one of the clue selected before.
    if (raisons.isEmpty()) {
        raisons << QStringLiteral("Rien à placer maintenant.");
    }
    PanneauCarnet->DefinirRaisons(raisons);
    apercuCarnet_ = true;
    Image1->DefinirApercu(apercu);
}

void TForm1::Reappliquer1Click() {
    // The panel's signal also leads here and does not pass through the action, so the action's
    // state is tested for both routes.
    if (!Reappliquer1->isEnabled()) {
        return;
    }
    // The rules are read from the check boxes at this moment, so a box ticked since the last run
    // counts.
    const indices::TResultatReapplication resultat = partie_.Reappliquer(Regles());
    SignalerJournalPlein(resultat.Commande);
    // Shown for ten seconds; meanwhile the status bar hides the contradictions label, while the
    // permanent cell label stays visible.
    statusBar()->showMessage(
        QStringLiteral("Réappliquer les indices : %1 marque(s) posée(s), à partir de %2 indice(s).")
            .arg(resultat.Commande.CoupsEcrits)
            .arg(resultat.Indices),
        10000);
}

QString TForm1::RaisonCase(const TCellule& cellule) const {
    const TDocGrille& doc = Document();
    // Walks back from the newest move in force: with IndexJournal at 5 it reads entries 4, 3, 2
    // and 1. Entry 0 is never read, and an index of 1 or less gives an empty reason.
    for (int k = doc.IndexJournal - 1; k >= 1; --k) {
        const auto coup = CoupDuJournal(doc, k);
        if (coup && coup->Cellule == cellule) {
            // The search ends at the first move found on the cell, even one without a reason: an
            // older reason would explain a mark that has since been overwritten.
            const indices::TRaison* raison = partie_.RaisonCoup(k);
            return raison ? QString::fromStdString(raison->Texte) : QString();
        }
    }
    return {};
}

void TForm1::DireAvisCarnet() {
    const std::string avis = partie_.PrendreAvisCarnet();
    if (!avis.empty()) {
        dialogues_->Informer(QString::fromStdString(avis));
    }
}

}  // namespace amarovelis
