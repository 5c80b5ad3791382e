// Reading the board: its contradictions outlined and told in the status line,
// the cell being read named there and in the board's tooltip.
#include <QAction>
#include <QChar>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <vector>

#include "Contradictions.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "Texte.hpp"
#include "Textes.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// « Alice – Girafe : N »: the two elements a cell pairs, and its mark.
QString TexteCellule(const TDocGrille& doc, const TCellule& cellule) {
    return SurUneLigne(VersQString(Rogner(ElementLigne(doc, cellule).str())) +
                       QStringLiteral(" – ") +
                       VersQString(Rogner(ElementColonne(doc, cellule).str())) +
                       QStringLiteral(" : ") + QChar(doc.Case(cellule)));
}

QString TexteContradictions(const std::vector<TContradiction>& contradictions) {
    const QString premiere = QString::fromStdString(contradictions.front().Explication);
    if (contradictions.size() == 1) {
        return QStringLiteral("Contradiction : ") + premiere;
    }
    return QStringLiteral("%1 contradictions, dont : %2").arg(contradictions.size()).arg(premiere);
}

}  // namespace

void TForm1::ConstruireLecture() {
    Grille1->addSeparator();
    AfficherContradictions1 = Grille1->addAction(QStringLiteral("&Afficher les contradictions"));
    AfficherContradictions1->setCheckable(true);
    AfficherContradictions1->setChecked(affichage_.Contradictions);
    connect(AfficherContradictions1, &QAction::triggered, this,
            &TForm1::AfficherContradictions1Click);

    LabelContradictions = new QLabel(this);
    // Names come from the grid file: shown as they are spelt, never as markup.
    LabelContradictions->setTextFormat(Qt::PlainText);
    LabelContradictions->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelCase = new QLabel(this);
    LabelCase->setTextFormat(Qt::PlainText);
    statusBar()->setSizeGripEnabled(false);
    // A fixed height keeps the window's size the same whatever the style.
    statusBar()->setFixedHeight(22);
    statusBar()->addWidget(LabelContradictions, 1);
    statusBar()->addPermanentWidget(LabelCase);

    // The tooltip adds why the mark was placed, when a clue or a rule did.
    Image1->DefinirTexteCellule([this](const TCellule& cellule) {
        const QString raison = RaisonCase(cellule);
        const QString texte = TexteCellule(Document(), cellule);
        return raison.isEmpty() ? texte : texte + QChar('\n') + raison;
    });
    connect(Image1, &TVuePlateau::CelluleLueChangee, this, &TForm1::MontrerCelluleLue);
}

void TForm1::AfficherContradictions1Click() {
    affichage_.Contradictions = AfficherContradictions1->isChecked();
    MontrerContradictions();
}

void TForm1::MontrerContradictions() {
    std::vector<TContradiction> contradictions;
    if (affichage_.Contradictions) {
        contradictions = ChercherContradictions(Document());
    }
    Image1->DefinirContradictions(CellulesEnContradiction(contradictions));
    QStringList toutes;
    for (const TContradiction& c : contradictions) {
        toutes << QString::fromStdString(c.Explication);
    }
    // A tooltip has no plain-text setting: the names are escaped instead.
    LabelContradictions->setToolTip(
        toutes.isEmpty() ? QString()
                         : QStringLiteral("<p style='white-space:pre'>") +
                               toutes.join('\n').toHtmlEscaped() + QStringLiteral("</p>"));
    if (!contradictions.empty()) {
        LabelContradictions->setStyleSheet(QStringLiteral("color: #b00000;"));
        LabelContradictions->setText(SurUneLigne(TexteContradictions(contradictions)));
    } else {
        LabelContradictions->setStyleSheet(QString());
        const bool dire = affichage_.Contradictions && partie_.GrilleOuverte();
        LabelContradictions->setText(dire ? QStringLiteral("Aucune contradiction") : QString());
    }
    MontrerCelluleLue();
}

void TForm1::MontrerCelluleLue() {
    const auto cellule = Image1->CelluleLue();
    LabelCase->setText(cellule && partie_.GrilleOuverte() ? TexteCellule(Document(), *cellule)
                                                          : QString());
}

}  // namespace amarovelis
