#include "Cartouche.hpp"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <cstddef>

#include "Dialogues.hpp"
#include "FiltreCp1252.hpp"
#include "MemoLimite.hpp"
#include "ValidateurCp1252.hpp"

namespace amarovelis {

namespace {

const QString kDoublon = QStringLiteral(
    "2 éléménts ne doivent pas avoir le même nom (mettre une lettre devant par exemple)");

constexpr int kLongueurTitre = 80;
constexpr int kLongueurRubrique = 12;
constexpr int kLongueurElement = 22;
constexpr int kLongueurMemo = 255;

// A spin box whose edit can be reached: the difficulty edit is that edit,
// made read-only, so only the arrows change it.
class TUpDown : public QSpinBox {
  public:
    using QAbstractSpinBox::lineEdit;
    using QSpinBox::QSpinBox;
};

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i - 1);
}

}  // namespace

TCartouche::TCartouche(IDialogues& dialogues, QWidget* parent, TForme forme)
    : QDialog(parent), dialogues_(dialogues), forme_(forme) {
    setWindowTitle(QStringLiteral("conception de la grille"));

    // Created in tab order: the title, the difficulty, the statement, the
    // category names, each category's elements, the clues, the buttons.
    edTitre_ = CreerEdit(QStringLiteral("EdTitre"), kLongueurTitre);
    auto* upDown = new TUpDown(this);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    upDown->setRange(1, 7);
    upDown->setValue(4);
    upDown->setAlignment(Qt::AlignCenter);
    upDown1_ = upDown;
    edForce_ = upDown->lineEdit();
    edForce_->setObjectName(QStringLiteral("Edforce"));
    edForce_->setReadOnly(true);
    edForce_->setMaxLength(1);
    label2_ = new QLabel(
        QStringLiteral("L'ordre des rubriques doit être celui apparaissant dans le cartouche"),
        this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    QPalette couleur = label2_->palette();
    couleur.setColor(QPalette::WindowText, QColor(255, 0, 128));
    label2_->setPalette(couleur);
    memoEnonce_ = CreerMemo(QStringLiteral("MemoEnonce"), 4);
    for (int r = 1; r <= forme_.Rubriques(); ++r) {
        // The fourth edit's name has always been spelled with a lower-case e.
        const QString nom = r == 4 ? QStringLiteral("edRub4") : QStringLiteral("EdRub%1").arg(r);
        edRub_[Indice(r)] = CreerEdit(nom, kLongueurRubrique);
        cbRub_[Indice(r)] = new QCheckBox(QStringLiteral("Suite"), this);
        cbRub_[Indice(r)]->setObjectName(QStringLiteral("CBRub%1").arg(r));
    }
    for (int r = 1; r <= forme_.Rubriques(); ++r) {
        for (int e = 1; e <= forme_.Elements(); ++e) {
            QLineEdit* edit =
                CreerEdit(QStringLiteral("EdElem%1Rub%2").arg(e).arg(r), kLongueurElement);
            edElem_[Indice(r)][Indice(e)] = edit;
            // A refused character makes the edit announce its unchanged text
            // again: that is no change, and must not warn a second time.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, edit, precedent = QString()](const QString& texte) mutable {
                        if (texte != precedent) {
                            precedent = texte;
                            EdElem1Rub2Change(edit);
                        }
                    });
        }
    }
    for (int i = 1; i <= kIndices; ++i) {
        memos_[Indice(i)] = CreerMemo(QStringLiteral("Memo%1").arg(i), 2);
    }
    bitBtn2_ = new QPushButton(QStringLiteral("OK"), this);
    bitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    bitBtn2_->setDefault(true);
    connect(bitBtn2_, &QPushButton::clicked, this, &QDialog::accept);
    bitBtn1_ = new QPushButton(QStringLiteral("Annuler"), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setAutoDefault(false);
    // Escape rejects through QDialog itself.
    connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::reject);
    labelRefus_ = new QLabel(this);
    labelRefus_->setObjectName(QStringLiteral("LabelRefus"));

    Disposer();
}

QLineEdit* TCartouche::EdRub(int r) const {
    return edRub_.at(Indice(r));
}
QCheckBox* TCartouche::CBRub(int r) const {
    return cbRub_.at(Indice(r));
}
QLineEdit* TCartouche::EdElem(int r, int e) const {
    return edElem_.at(Indice(r)).at(Indice(e));
}
TMemoLimite* TCartouche::Memo(int i) const {
    return memos_.at(Indice(i));
}

QLineEdit* TCartouche::CreerEdit(const QString& nom, int longueur) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(nom);
    // Every Windows-1252 character is one UTF-16 unit once the validator has
    // removed the others, so the limit counts the stored characters.
    edit->setMaxLength(longueur);
    edit->setValidator(
        new TValidateurCp1252([this](const QString& refuses) { SignalerRefus(refuses); }, edit));
    return edit;
}

TMemoLimite* TCartouche::CreerMemo(const QString& nom, int lignes) {
    auto* memo = new TMemoLimite(kLongueurMemo, this);
    memo->setObjectName(nom);
    const int marges =
        2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
    memo->setFixedHeight(lignes * memo->fontMetrics().lineSpacing() + marges);
    connect(memo, &TMemoLimite::CaracteresRefuses, this, &TCartouche::SignalerRefus);
    return memo;
}

void TCartouche::SignalerRefus(const QString& refuses) {
    labelRefus_->setText(MessageRefus(refuses));
}

void TCartouche::FormShow() {
    edTitre_->setFocus();
}

void TCartouche::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    // A refusal explained during an earlier showing no longer applies.
    labelRefus_->clear();
    FormShow();
}

void TCartouche::EdElem1Rub2Change(QLineEdit* edit) {
    const QString texte = edit->text();
    if (EstBlanc(texte)) {
        return;
    }
    int nombre = (edTitre_->text() == texte) + (edForce_->text() == texte);
    for (int r = 1; r <= forme_.Rubriques(); ++r) {
        nombre += EdRub(r)->text() == texte;
        for (int e = 1; e <= forme_.Elements(); ++e) {
            nombre += EdElem(r, e)->text() == texte;
        }
    }
    if (nombre > 1) {
        dialogues_.Bip();
        dialogues_.Avertir(kDoublon);
    }
}

}  // namespace amarovelis
