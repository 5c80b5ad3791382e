/*
 * Lists the steps of a finished solving and turns the selected one into a preview, handed to a
 * callback. Montrer fills the dialog and must be called before it is opened; it also stores the
 * function that writes the commented solution. That function runs when the second tab is opened,
 * and its text then serves both copying and printing. Hiding the dialog sends an empty preview.
 */
#include "FormResolution.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <cstddef>
#include <utility>

namespace amarovelis {

// Also used by the "Indice suivant" command, so that a step looks the same on the board in both
// places.
TApercu ApercuEtape(const solveur::TEtape& etape) {
    TApercu apercu;
    apercu.Cibles = {etape.Proposition.Cellule};
    apercu.Selection = etape.Proposition.Cellule;
    apercu.Premisses = etape.Proposition.Premisses;
    return apercu;
}

// Both callbacks are called later without being tested, so neither may be empty.
TFormResolution::TFormResolution(std::function<void(const TApercu&)> apercu,
                                 std::function<void(const QString&)> imprimer, QWidget* parent)
    : QDialog(parent), apercu_(std::move(apercu)), imprimer_(std::move(imprimer)) {
    setWindowTitle(QStringLiteral("Résoudre pas à pas"));
    setModal(true);
    Onglets = new QTabWidget(this);
    // Created without a parent: addTab gives it to the tab widget, which then owns it.
    LBEtapes = new QListWidget;
    LBEtapes->setMinimumSize(520, 220);
    Onglets->addTab(LBEtapes, QStringLiteral("&Étapes"));

    auto* page = new QWidget;
    TxtCommentee = new QPlainTextEdit(page);
    TxtCommentee->setReadOnly(true);
    TxtCommentee->setAccessibleName(QStringLiteral("Solution commentée"));
    BtCopier = new QPushButton(QStringLiteral("&Copier"), page);
    BtImprimer = new QPushButton(QStringLiteral("&Imprimer..."), page);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(BtCopier);
    actions->addWidget(BtImprimer);
    auto* commentee = new QVBoxLayout(page);
    commentee->addWidget(TxtCommentee, 1);
    commentee->addLayout(actions);
    Onglets->addTab(page, QStringLiteral("&Solution commentée"));

    LbFin = new QLabel(this);
    LbFin->setTextFormat(Qt::PlainText);
    LbFin->setWordWrap(true);
    BtFermer = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                               QStringLiteral("&Fermer"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(LbFin, 1);
    boutons->addWidget(BtFermer, 0, Qt::AlignBottom);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Onglets, 1);
    colonne->addLayout(boutons);
    connect(LBEtapes, &QListWidget::currentRowChanged, this, &TFormResolution::SelectionChangee);
    connect(Onglets, &QTabWidget::currentChanged, this, &TFormResolution::OngletChange);
    connect(BtCopier, &QPushButton::clicked, this, &TFormResolution::Copier);
    connect(BtImprimer, &QPushButton::clicked, this,
            [this] { imprimer_(TxtCommentee->toPlainText()); });
    connect(BtFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormResolution::Montrer(const solveur::TResolution& resolution,
                              std::function<std::string()> commentee) {
    etapes_ = resolution.Etapes;
    commentee_ = std::move(commentee);
    // The emptied text marks the solution as not yet written. Without this, OngletChange would go
    // on showing the text of the previous solving.
    TxtCommentee->clear();
    // Comes back to the steps before the second tab may be disabled, so the tab being disabled is
    // not the current one.
    Onglets->setCurrentIndex(0);
    Onglets->setTabEnabled(1, static_cast<bool>(commentee_));
    LBEtapes->clear();
    for (std::size_t k = 0; k < etapes_.size(); ++k) {
        // The list's rows follow the order of etapes_, which is what lets SelectionChangee use a
        // row as an index. Numbers shown start at 1: row 0 reads "1. ".
        LBEtapes->addItem(QString::number(k + 1) + QStringLiteral(". ") +
                          QString::fromStdString(etapes_[k].Proposition.Explication));
    }
    LbFin->setText(QString::number(etapes_.size()) + QStringLiteral(" étape(s) appliquée(s). ") +
                   QString::fromStdString(resolution.Message));
}

// The text box doubles as the cache: once it holds text, returning to the tab does not solve
// again. The two buttons follow its content, so they are grey while there is nothing to copy or
// print.
void TFormResolution::OngletChange(int onglet) {
    // Solved again only when first asked for: most people read the steps alone.
    if (onglet == 1 && commentee_ && TxtCommentee->document()->isEmpty()) {
        TxtCommentee->setPlainText(QString::fromStdString(commentee_()).trimmed());
    }
    BtCopier->setEnabled(!TxtCommentee->document()->isEmpty());
    BtImprimer->setEnabled(!TxtCommentee->document()->isEmpty());
}

void TFormResolution::Copier() {
    QGuiApplication::clipboard()->setText(TxtCommentee->toPlainText());
}

void TFormResolution::SelectionChangee() {
    const int k = LBEtapes->currentRow();
    // currentRow is -1 when no row is current; the empty preview then removes the outline.
    apercu_(k < 0 || k >= static_cast<int>(etapes_.size())
                ? TApercu{}
                : ApercuEtape(etapes_[static_cast<std::size_t>(k)]));
}

// Hooked on hiding rather than on a button, so that "Fermer", Escape and the title bar's cross all
// clear the board.
void TFormResolution::hideEvent(QHideEvent* event) {
    apercu_({});
    QDialog::hideEvent(event);
}

}  // namespace amarovelis
