/*
 * Runs the life of a modal assistant dialog: each show resets the form, lets it settle its layout
 * and then positions it, and each hide clears the board preview. Subclasses supply the form and
 * the clue through virtual methods, while placing and keeping go through the shared context.
 */
#include "DialogueAssistant.hpp"

#include <QPushButton>
#include <QStyle>

#include "Dialogues.hpp"
#include "PositionAssistant.hpp"

namespace amarovelis {

TDialogueAssistant::TDialogueAssistant(IContexteAssistant& contexte, TOuverture ouverture,
                                       QWidget* parent)
    : QDialog(parent), contexte_(contexte), ouverture_(ouverture) {
    setModal(true);
}

void TDialogueAssistant::showEvent(QShowEvent* event) {
    // Reset first: the wide dialogs' size follows their lists.
    FormShow();
    QDialog::showEvent(event);
    // Position last: placement must see the width that the labels may just have given the dialog.
    AjusterDisposition();
    if (ouverture_ == TOuverture::ACote) {
        PlacerACoteDuPlateau(*this);
    } else {
        PlacerLoinDuPlateau(*this);
    }
}

void TDialogueAssistant::hideEvent(QHideEvent* event) {
    contexte_.MontrerApercu({});
    QDialog::hideEvent(event);
}

QPushButton* TDialogueAssistant::CreerBoutonRetenir(QWidget* parent) {
    BtRetenir = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                QStringLiteral("&Retenir"), parent);
    BtRetenir->setToolTip(
        QStringLiteral("Garde l'indice dans les indices retenus de la grille, sans le placer"));
    BtRetenir->setEnabled(false);
    // Return never keeps a clue by surprise.
    BtRetenir->setAutoDefault(false);
    connect(BtRetenir, &QPushButton::clicked, this, &TDialogueAssistant::BtRetenirClick);
    return BtRetenir;
}

void TDialogueAssistant::BtRetenirClick() {
    // The clue is composed again at each click, so a form that cannot give one answers with a
    // beep, not a stale clue.
    if (const auto indice = Indice()) {
        contexte_.RetenirIndice(*indice);
    } else {
        contexte_.Dialogues().Bip();
    }
}

indices::TResultatPlacement TDialogueAssistant::Placer(
    const std::vector<indices::TProposition>& propositions,
    const std::optional<indices::TIndiceGrille>& indice, const indices::TSuitePlacement& suite) {
    return contexte_.PlacerPropositions(propositions, indice, suite);
}

void TDialogueAssistant::DireAttention(const indices::TResultatPlacement& resultat) {
    // Only Attention is read, so callers may already have moved Suite out of the result.
    if (resultat.Attention) {
        contexte_.Dialogues().Informer(QString::fromStdString(*resultat.Attention));
    }
}

}  // namespace amarovelis
