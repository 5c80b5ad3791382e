// The list box of an assistant's findings with its counter and the line that
// explains the selected item; it keeps the board preview in step with both.
#pragma once

#include <QObject>
#include <vector>

#include "ContexteAssistant.hpp"
#include "Trouvaille.hpp"

class QLabel;
class QListWidget;

namespace amarovelis {

class TListeTrouvailles : public QObject {
    Q_OBJECT
  public:
    TListeTrouvailles(IContexteAssistant& contexte, QListWidget* liste, QLabel* compteur,
                      QLabel* explication);

    const std::vector<TTrouvaille>& Trouvailles() const { return trouvailles_; }
    // Shows a new list, its count and its preview; no item is selected.
    void Remplacer(std::vector<TTrouvaille> trouvailles);
    void Vider() { Remplacer({}); }

  private:
    void SelectionChangee();

    IContexteAssistant& contexte_;
    QListWidget* liste_;
    QLabel* compteur_;
    QLabel* explication_;
    std::vector<TTrouvaille> trouvailles_;
};

}  // namespace amarovelis
