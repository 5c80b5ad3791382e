/*
 * Keeps a list box, its counter, an explanation label and the board preview in step with one
 * vector of findings. Remplacer swaps the vector and refills the box, and SelectionChangee derives
 * the explanation and preview from the current row, which is also the index into the vector.
 */
#include "ListeTrouvailles.hpp"

#include <QLabel>
#include <QListWidget>
#include <QString>
#include <cstddef>
#include <utility>

#include "ContexteAssistant.hpp"
#include "Homonymes.hpp"
#include "Textes.hpp"

namespace amarovelis {

TListeTrouvailles::TListeTrouvailles(IContexteAssistant& contexte, QListWidget* liste,
                                     QLabel* compteur, QLabel* explication)
    : QObject(liste),
      contexte_(contexte),
      liste_(liste),
      compteur_(compteur),
      explication_(explication) {
    connect(liste_, &QListWidget::currentRowChanged, this, &TListeTrouvailles::SelectionChangee);
}

void TListeTrouvailles::Remplacer(std::vector<TTrouvaille> trouvailles) {
    trouvailles_ = std::move(trouvailles);
    // Without the blocker, clearing the box could run SelectionChangee halfway through the refill,
    // with the new vector but the old rows. It is called once at the end instead.
    const QSignalBlocker bloqueur(liste_);
    liste_->clear();
    for (const TTrouvaille& t : trouvailles_) {
        liste_->addItem(VersQString(ItemPaire(contexte_.Document(), t.Premier, t.Second)));
    }
    liste_->setCurrentRow(-1);
    compteur_->setText(QString::number(trouvailles_.size()));
    SelectionChangee();
}

void TListeTrouvailles::SelectionChangee() {
    const int ligne = liste_->currentRow();
    const bool choisie = ligne >= 0 && static_cast<std::size_t>(ligne) < trouvailles_.size();
    explication_->setText(
        choisie ? QString::fromUtf8(trouvailles_[static_cast<std::size_t>(ligne)].Explication)
                : QString());
    contexte_.MontrerApercu(ApercuListe(contexte_.Document(), trouvailles_, ligne));
}

}  // namespace amarovelis
