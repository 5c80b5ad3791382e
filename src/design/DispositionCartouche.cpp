// Where the design dialog's controls sit: title and difficulty on top, the
// notice, the statement, one column per category with its elements under it,
// the clues, then the buttons.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include "Cartouche.hpp"
#include "MemoLimite.hpp"

namespace amarovelis {

namespace {

QLabel* Etiquette(const QString& texte, QWidget* parent) {
    return new QLabel(texte, parent);
}

}  // namespace

// Runs last in the constructor, because it places controls that must already exist. Each band of
// the dialog is built as its own layout, then the bands are stacked in one vertical page.
void TCartouche::Disposer() {
    // Wide enough for an element name of 22 average characters.
    const int largeurElement = fontMetrics().averageCharWidth() * 22 + 16;

    auto* haut = new QHBoxLayout;
    haut->addWidget(Etiquette(QStringLiteral("Titre"), this));
    haut->addWidget(edTitre_, 1);
    haut->addSpacing(24);
    haut->addWidget(Etiquette(QStringLiteral("Force"), this));
    // One digit is enough, since the range is 1 to 7; the rest is fixed room around it.
    upDown1_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) + 48);
    haut->addWidget(upDown1_);

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(12);
    const int rubriques = forme_.Rubriques();
    // Rows 0 and 2 hold headings that span all the categories; row 1 holds the names, each with
    // its box.
    grille->addWidget(Etiquette(QStringLiteral("Rubriques"), this), 0, 0, 1, rubriques);
    grille->addWidget(Etiquette(QStringLiteral("Elements"), this), 2, 0, 1, rubriques);
    for (int r = 1; r <= rubriques; ++r) {
        auto* rubrique = new QHBoxLayout;
        rubrique->addWidget(EdRub(r), 1);
        rubrique->addWidget(CBRub(r));
        grille->addLayout(rubrique, 1, r - 1);
        for (int e = 1; e <= forme_.Elements(); ++e) {
            EdElem(r, e)->setMinimumWidth(largeurElement);
            // Elements start at row 3, under the second heading, and columns count from 0: element
            // 5 of category 4 lands in row 7, column 3.
            grille->addWidget(EdElem(r, e), 2 + e, r - 1);
        }
    }
    grille->setRowMinimumHeight(2, fontMetrics().height() + 12);

    auto* indices = new QGridLayout;
    indices->setVerticalSpacing(4);
    for (int i = 1; i <= kIndices; ++i) {
        auto* numero = new QLabel(QStringLiteral("%1/").arg(i), this);
        // Top alignment keeps the number level with the memo's first line, as a clue memo is two
        // lines high.
        numero->setAlignment(Qt::AlignRight | Qt::AlignTop);
        numero->setBuddy(Memo(i));
        indices->addWidget(numero, i - 1, 0);
        indices->addWidget(Memo(i), i - 1, 1);
    }

    auto* boutons = new QHBoxLayout;
    // Ignored width: a long explanation must not widen a fixed-size dialog.
    labelRefus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The stretch gives the explanation all the spare width, which keeps the buttons at the right
    // edge even while the label is empty.
    boutons->addWidget(labelRefus_, 1);
    boutons->addWidget(bitBtn2_);
    boutons->addWidget(bitBtn1_);

    // Built on the dialog, this becomes its layout; the bands have no parent until addLayout hands
    // them to it.
    auto* page = new QVBoxLayout(this);
    // The dialog keeps the size its contents ask for and the user cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(haut);
    page->addSpacing(4);
    page->addWidget(label2_);
    page->addSpacing(4);
    page->addWidget(Etiquette(QStringLiteral("Enoncé"), this));
    page->addWidget(memoEnonce_);
    page->addSpacing(8);
    page->addLayout(grille);
    page->addSpacing(8);
    page->addWidget(Etiquette(QStringLiteral("Indices (Facultatif)"), this));
    page->addLayout(indices);
    page->addSpacing(8);
    page->addLayout(boutons);
}

}  // namespace amarovelis
