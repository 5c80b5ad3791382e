// The question that comes before a new grid: how many categories, and how many
// elements in each. Only the shapes offered can be accepted.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "Forme.hpp"

class QPushButton;
class QSpinBox;

namespace amarovelis {

class TFormForme : public QDialog {
    Q_OBJECT

  public:
    // offertes must not be empty; the dialog starts on depart when offered,
    // else on the first shape offered.
    TFormForme(TForme depart, std::vector<TForme> offertes, QWidget* parent = nullptr);

    QSpinBox* Rubriques() const { return rubriques_; }
    QSpinBox* Elements() const { return elements_; }
    QPushButton* BoutonOk() const { return ok_; }
    // The shape shown; nothing when it is not one of those offered.
    std::optional<TForme> Forme() const;

  private:
    void Verifier();

    std::vector<TForme> offertes_;
    QSpinBox* rubriques_ = nullptr;
    QSpinBox* elements_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Every shape from 3 x 3 to 6 x 8.
std::vector<TForme> ToutesLesFormes();

}  // namespace amarovelis
