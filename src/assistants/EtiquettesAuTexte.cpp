/*
 * Widens a dialog's one-line labels to their text, then the dialog itself if the furthest label
 * edge comes too near its right side.
 */
#include "EtiquettesAuTexte.hpp"

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <algorithm>

namespace amarovelis {

namespace {

// The margin the dialogs keep between their controls and their edge.
constexpr int kMarge = 10;

}  // namespace

void AjusterEtiquettes(QDialog& dialogue) {
    int droite = 0;
    for (QLabel* label : dialogue.findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        QRect cadre = label->geometry();
        const int largeur = label->sizeHint().width();
        if (largeur > cadre.width()) {
            if (label->alignment() & Qt::AlignRight) {
                // right() is left + width - 1, hence the + 1: a label at 262, 24 wide, needing 30
                // moves to 286 - 30 = 256.
                cadre.setLeft(cadre.right() + 1 - largeur);
            } else {
                cadre.setWidth(largeur);
            }
            label->setGeometry(cadre);
        }
        droite = std::max(droite, cadre.right() + 1);
    }
    // A label ending at 454 needs 464, so a dialog 460 wide grows to 464.
    if (droite + kMarge > dialogue.width()) {
        dialogue.setFixedWidth(droite + kMarge);
    }
}

}  // namespace amarovelis
