// "Ou bien": X goes with A or with B, never with both. The dialog reads the
// clue back as a sentence, lists what it proposes against the board with the
// reason of each, outlines them, and places them through the session.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "ContexteAssistant.hpp"
#include "PlaceurIndices.hpp"
#include "indices/Indice.hpp"
#include "indices/Proposition.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace amarovelis {

class TFormAssistOuBien : public QDialog {
    Q_OBJECT
  public:
    TFormAssistOuBien(IContexteAssistant& contexte, IPlaceurIndices& placeur,
                      QWidget* parent = nullptr);

    QComboBox* CBRubriqueX = nullptr;
    QComboBox* CBElementX = nullptr;
    QComboBox* CBRubriqueA = nullptr;
    QComboBox* CBElementA = nullptr;
    QComboBox* CBRubriqueB = nullptr;
    QComboBox* CBElementB = nullptr;
    QLabel* LbResult = nullptr;
    QListWidget* LBPropositions = nullptr;
    QLabel* LbNombre = nullptr;
    QLabel* LbExplication = nullptr;
    QPushButton* BtPlacer = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The clue the lists give, once all six are chosen.
    std::optional<indices::TIndiceGrille> Indice() const;
    const std::vector<indices::TProposition>& Propositions() const { return propositions_; }

    void FormShow();
    void RubriqueXChange();
    void RubriqueAChange();
    void RubriqueBChange();
    // Sentence, proposals and preview for the choices made so far.
    void ConstruirePhrase();
    void BtPlacerClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ConstruireControles();
    void SelectionChangee();
    void MontrerApercu();

    IContexteAssistant& contexte_;
    IPlaceurIndices& placeur_;
    std::vector<indices::TProposition> propositions_;
};

}  // namespace amarovelis
