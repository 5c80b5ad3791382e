// The grid design dialog: title, statement, difficulty, categories with their
// "Suite" boxes, elements and clues, for one shape: 4 categories of 5
// elements unless told otherwise. It holds no logic beyond the focus on
// show and the duplicate-name warning; TransfertCartouche moves the data.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "Forme.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace amarovelis {

class IDialogues;
class TMemoLimite;

class TCartouche : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kRubriques = 4;
    static constexpr int kElements = 5;
    static constexpr int kIndices = 7;

    explicit TCartouche(IDialogues& dialogues, QWidget* parent = nullptr, TForme forme = kFormeGrd);

    TForme Forme() const { return forme_; }

    QLineEdit* EdTitre() const { return edTitre_; }
    // The difficulty: Edforce is the read-only edit of the up-down UpDown1.
    QLineEdit* Edforce() const { return edForce_; }
    QSpinBox* UpDown1() const { return upDown1_; }
    QLabel* Label2() const { return label2_; }
    TMemoLimite* MemoEnonce() const { return memoEnonce_; }
    // Indexes from 1, as the document counts: category r, element e, clue i.
    QLineEdit* EdRub(int r) const;
    QCheckBox* CBRub(int r) const;
    QLineEdit* EdElem(int r, int e) const;
    TMemoLimite* Memo(int i) const;
    QPushButton* BitBtn1() const { return bitBtn1_; }  // "Annuler"
    QPushButton* BitBtn2() const { return bitBtn2_; }  // "OK"
    // Where refused characters are explained, without a modal box.
    QLabel* LabelRefus() const { return labelRefus_; }

    void FormShow();
    // Warns when the element edit's text equals another single-line edit's.
    void EdElem1Rub2Change(QLineEdit* edit);

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    QLineEdit* CreerEdit(const QString& nom, int longueur);
    TMemoLimite* CreerMemo(const QString& nom, int lignes);
    void SignalerRefus(const QString& refuses);
    void Disposer();

    IDialogues& dialogues_;
    TForme forme_;
    QLineEdit* edTitre_ = nullptr;
    QSpinBox* upDown1_ = nullptr;
    QLineEdit* edForce_ = nullptr;
    QLabel* label2_ = nullptr;
    TMemoLimite* memoEnonce_ = nullptr;
    // Room for the largest shape; only the shape's part is made.
    std::array<QLineEdit*, TForme::kRubriquesMax> edRub_{};
    std::array<QCheckBox*, TForme::kRubriquesMax> cbRub_{};
    std::array<std::array<QLineEdit*, TForme::kElementsMax>, TForme::kRubriquesMax> edElem_{};
    std::array<TMemoLimite*, kIndices> memos_{};
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QLabel* labelRefus_ = nullptr;
};

}  // namespace amarovelis
