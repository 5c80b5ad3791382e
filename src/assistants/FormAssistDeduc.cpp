/*
 * Searches the board for deductions, lists them and places the whole list at once. A search
 * replaces the list; placing sends it through the session and replaces it with the follow-up
 * search's findings on the new board, so repeated placing can work through the consequences until
 * the list is empty. trouvailles_ holds the current findings, and BtPlacer is enabled only while
 * it has some.
 */
#include "FormAssistDeduc.hpp"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <optional>
#include <utility>

#include "BoutonImage.hpp"
#include "ContexteAssistant.hpp"
#include "Deductions.hpp"
#include "Dialogues.hpp"
#include "EtiquettesAuTexte.hpp"
#include "ListeTrouvailles.hpp"
#include "PositionAssistant.hpp"
#include "indices/Placement.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

TFormAssistDeduc::TFormAssistDeduc(IContexteAssistant& contexte, QWidget* parent)
    : TDialogueAssistant(contexte, TOuverture::ACote, parent) {
    setWindowTitle(QStringLiteral("Assistant Déductions"));
    LBDeduc = new QListWidget(this);
    LBDeduc->setGeometry(10, 10, 240, 230);
    LBDeduc->setAccessibleName(QStringLiteral("Déductions découvertes"));
    LabelExplication = new QLabel(this);
    LabelExplication->setGeometry(10, 246, 440, 34);
    LabelExplication->setWordWrap(true);
    LabelExplication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BTrecherche = BoutonImage(this, QStringLiteral("Rechercher les déductions"),
                              QStyle::SP_FileDialogContentsView, {262, 10, 188, 56});
    BtPlacer = BoutonImage(this, QStringLiteral("Placer les déductions"),
                           QStyle::SP_DialogApplyButton, {262, 74, 188, 56});
    LbNbDeduc = new QLabel(QStringLiteral("0"), this);
    LbNbDeduc->setGeometry(262, 140, 24, 17);
    LbNbDeduc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont gras = LbNbDeduc->font();
    gras.setBold(true);
    LbNbDeduc->setFont(gras);
    Label1 = new QLabel(QStringLiteral("Déduction(s) découverte(s) :"), this);
    Label1->setGeometry(290, 140, 164, 17);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("&Fermer"), this);
    // Return must never close the dialog: no button here is a default one.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(370, 290, 80, 28);
    // Built after the list, the counter and the explanation label, since it takes their pointers.
    trouvailles_ = new TListeTrouvailles(contexte_, LBDeduc, LbNbDeduc, LabelExplication);
    connect(BTrecherche, &QToolButton::clicked, this, &TFormAssistDeduc::BTrechercheClick);
    connect(BtPlacer, &QToolButton::clicked, this, &TFormAssistDeduc::BtPlacerClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(460, 328);
    BtPlacer->setEnabled(false);
}

void TFormAssistDeduc::FormShow() {
    // Findings belong to the board as it was when searched; a reopened dialog may face a changed
    // one, so nothing is carried over.
    trouvailles_->Vider();
    BtPlacer->setEnabled(false);
}

void TFormAssistDeduc::BTrechercheClick() {
    trouvailles_->Remplacer(ChercherDeductions(contexte_.Document()));
    BtPlacer->setEnabled(!trouvailles_->Trouvailles().empty());
}

void TFormAssistDeduc::BtPlacerClick() {
    // The proposals are derived from the list before it is replaced. There is no clue here, hence
    // nullopt: the moves record no clue as their reason and the notebook gains none.
    indices::TResultatPlacement resultat =
        Placer(indices::PropositionsDe(contexte_.Document(), trouvailles_->Trouvailles()),
               std::nullopt, indices::SuiteDeductions());
    // Moving Suite leaves Attention intact for DireAttention, which runs last so that the warning
    // comes once the list is up to date.
    trouvailles_->Remplacer(std::move(resultat.Suite));
    BtPlacer->setEnabled(!trouvailles_->Trouvailles().empty());
    DireAttention(resultat);
}

// Labels grow to their text: the board's font is wider than the layout assumed.
void TFormAssistDeduc::AjusterDisposition() {
    AjusterEtiquettes(*this);
}

}  // namespace amarovelis
