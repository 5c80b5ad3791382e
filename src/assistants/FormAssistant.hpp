// "Assistant pour indices chronologiques": from a clue "P comes before M,
// which comes before G" in an ordered category, the pairs that the clue rules
// out, listed, counted, outlined on the board and placed as N marks.
#pragma once

#include <optional>
#include <vector>

#include "Chronologie.hpp"
#include "ContexteAssistant.hpp"
#include "DialogueAssistant.hpp"
#include "indices/Indice.hpp"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace amarovelis {

class TFormAssistant : public TDialogueAssistant {
    Q_OBJECT
  public:
    explicit TFormAssistant(IContexteAssistant& contexte, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QComboBox* CBChrono = nullptr;
    QComboBox* CBPetit = nullptr;
    QComboBox* CBlistePetit = nullptr;
    QGroupBox* RGMoins = nullptr;
    QComboBox* CbMoyen = nullptr;
    QComboBox* CbListeMoyen = nullptr;
    QGroupBox* RGPlus = nullptr;
    QComboBox* CbGrand = nullptr;
    QComboBox* CbListeGrand = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* LBdesNON = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LbNbNon = nullptr;
    QPushButton* BtRecherche = nullptr;
    QPushButton* BtPlacer = nullptr;
    QPushButton* BitBtn1 = nullptr;

    TDistance Moins() const;
    TDistance Plus() const;
    void DefinirDistances(TDistance moins, TDistance plus);
    // The choices as the lists and radio groups show them.
    TSaisieChrono Saisie() const;
    // The clue the lists show, whether or not it is complete.
    indices::TIndiceChrono IndiceSaisi() const;

    void FormShow() override;
    void CBChronoChange();
    void CBPetitChange();
    void CbMoyenChange();
    void CbGrandChange();
    void CBlistePetitChange();
    void RGMoinsClick();
    void BtRechercheClick();
    void BtPlacerClick();
    // Discards the last result; true when every choice is made.
    bool SaisieComplete();

  protected:
    // The clue of the choices, once complete and of three elements.
    std::optional<indices::TIndiceGrille> Indice() const override;

  private:
    void ConstruireControles();
    void DisposerControles();
    void ChoisirRubrique(const QComboBox& rubrique, QComboBox& elements);
    void MontrerApercu();
    // Search and "Retenir" follow the choices complete.
    void ActiverSaisie(bool complete);

    QButtonGroup* moins_ = nullptr;
    QButtonGroup* plus_ = nullptr;
    // The items of LBdesNON with the row that found each, since the last search.
    std::vector<TNonChrono> resultat_;
    int NbNon = 0;
};

}  // namespace amarovelis
