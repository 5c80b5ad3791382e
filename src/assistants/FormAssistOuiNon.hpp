// "Assistant Vrai - Faux - Plus petit - Plus Grand": one clue of the four
// simplest kinds, read back as a sentence and placed on the board.
#pragma once

#include <QDialog>

#include "AssistantOuiNon.hpp"
#include "ContexteAssistant.hpp"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace amarovelis {

class TFormAssistOuiNon : public QDialog {
    Q_OBJECT
  public:
    explicit TFormAssistOuiNon(IContexteAssistant& contexte, QWidget* parent = nullptr);

    QComboBox* CBPetit = nullptr;
    QComboBox* CBlistePetit = nullptr;
    QGroupBox* RBrelation = nullptr;
    QComboBox* CbMoyen = nullptr;
    QComboBox* CbListeMoyen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LbResult = nullptr;
    QPushButton* BtPlacer = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The radio group's index: -1 none, 0 true, 1 false, 2 less, 3 greater.
    TRelation Relation() const;
    void DefinirRelation(TRelation relation);
    // The choices as the lists show them.
    TSaisieOuiNon Saisie() const;

    void FormShow();
    void CBPetitChange();
    void CBlistePetitChange();
    void RBrelationClick();
    void CbMoyenChange();
    void CbListeMoyenChange();
    void ConstruirePhrase();
    void BtPlacerClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ConstruireControles();

    IContexteAssistant& contexte_;
    QButtonGroup* relations_ = nullptr;
};

}  // namespace amarovelis
