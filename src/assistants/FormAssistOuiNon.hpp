// "Assistant Vrai - Faux - Plus petit - Plus Grand": one clue of the four
// simplest kinds, read back as a sentence and placed on the board.
#pragma once

#include <optional>

#include "AssistantOuiNon.hpp"
#include "ContexteAssistant.hpp"
#include "DialogueAssistant.hpp"
#include "indices/Indice.hpp"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace amarovelis {

class TFormAssistOuiNon : public TDialogueAssistant {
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

    void FormShow() override;
    void CBPetitChange();
    void CBlistePetitChange();
    void RBrelationClick();
    void CbMoyenChange();
    void CbListeMoyenChange();
    void ConstruirePhrase();
    void BtPlacerClick();

  protected:
    // The clue the sentence says, once it is complete.
    std::optional<indices::TIndiceGrille> Indice() const override;

  private:
    void ConstruireControles();

    QButtonGroup* relations_ = nullptr;
};

}  // namespace amarovelis
