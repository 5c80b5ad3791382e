// "Assistant Déductions": lists every cell that the board itself proves to be
// "N", says why for each one, and places them all.
#pragma once

#include "ContexteAssistant.hpp"
#include "DialogueAssistant.hpp"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace amarovelis {

class TListeTrouvailles;

class TFormAssistDeduc : public TDialogueAssistant {
    Q_OBJECT
  public:
    TFormAssistDeduc(IContexteAssistant& contexte, QWidget* parent);

    QListWidget* LBDeduc = nullptr;
    QToolButton* BTrecherche = nullptr;
    QToolButton* BtPlacer = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LbNbDeduc = nullptr;
    QLabel* LabelExplication = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void FormShow() override;
    void BTrechercheClick();
    void BtPlacerClick();

  protected:
    void AjusterDisposition() override;

  private:
    TListeTrouvailles* trouvailles_ = nullptr;
};

}  // namespace amarovelis
