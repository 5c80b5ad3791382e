// "Assistant Ecarts": a clue about the gap between two elements in an ordered
// category, built as a sentence of drop-down lists, becomes "N" marks.
#pragma once

#include <optional>
#include <vector>

#include "ContexteAssistant.hpp"
#include "DialogueAssistant.hpp"
#include "Ecarts.hpp"
#include "indices/Indice.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace amarovelis {

class TListeTrouvailles;

class TFormAssistEcart : public TDialogueAssistant {
    Q_OBJECT
  public:
    TFormAssistEcart(IContexteAssistant& contexte, QWidget* parent);

    QLabel* Label2 = nullptr;
    QComboBox* CbEcart = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CBChrono = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* CBPetit = nullptr;
    QComboBox* CBlistePetit = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* CbMoyen = nullptr;
    QComboBox* CbListeMoyen = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* CbRapport = nullptr;
    QListWidget* LBdesNON = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabeldesNON = nullptr;
    QLabel* LabelExplication = nullptr;
    QToolButton* BtRecherche = nullptr;
    QToolButton* BtPlacer = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void FormShow() override;
    void CBPetitChange();
    void CbMoyenChange();
    void SelectionChange();
    bool EcranComplet();
    void BtRechercheClick();
    void BtPlacerClick();

  protected:
    void AjusterDisposition() override;
    void keyPressEvent(QKeyEvent* event) override;
    std::optional<indices::TIndiceGrille> Indice() const override;

  private:
    void ConstruireControles();
    // "1" to "n - 1", then "?"; none chosen.
    void RemplirEcarts(int elements);
    void RemplirElements(QComboBox* rubriques, QComboBox* elements);
    // Search and "Retenir" follow a sentence complete.
    void ActiverSaisie(bool complete);
    indices::TIndiceEcart Question() const;

    TListeTrouvailles* trouvailles_ = nullptr;
    // The category index of each item of CBChrono.
    std::vector<int> rubriquesChrono_;
    // LignePetit, ZonePetit and the other working fields, kept between searches.
    TEtatEcart etat_;
};

}  // namespace amarovelis
