/*
 * Asks for a grid shape with two spin boxes and enables OK only on a shape found in offertes_.
 * Each box ranges over the values present in that list, so a pair on screen may still be absent
 * from it. A change in either box runs Verifier, which asks Forme() and sets the button.
 */
#include "FormForme.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace amarovelis {

// Rubriques vary slowest, so the list starts on the smallest shape.
std::vector<TForme> ToutesLesFormes() {
    std::vector<TForme> formes;
    for (int k = TForme::kRubriquesMin; k <= TForme::kRubriquesMax; ++k) {
        for (int n = TForme::kElementsMin; n <= TForme::kElementsMax; ++n) {
            formes.emplace_back(k, n);
        }
    }
    return formes;
}

TFormForme::TFormForme(TForme depart, std::vector<TForme> offertes, QWidget* parent)
    : QDialog(parent), offertes_(std::move(offertes)) {
    setWindowTitle(QStringLiteral("Forme de la grille"));
    // Searches the member, since the parameter has been moved from. front() needs at least one
    // shape.
    if (std::find(offertes_.begin(), offertes_.end(), depart) == offertes_.end()) {
        depart = offertes_.front();
    }
    // Bounds of one dimension over the shapes offered: 3 x 8 and 6 x 3 give 3 to 6 and 3 to 8.
    auto plage = [this](auto lire) {
        const auto [min, max] = std::minmax_element(
            offertes_.begin(), offertes_.end(),
            [&lire](const TForme& a, const TForme& b) { return lire(a) < lire(b); });
        return std::pair{lire(*min), lire(*max)};
    };
    const auto [kMin, kMax] = plage([](const TForme& f) { return f.Rubriques(); });
    const auto [nMin, nMax] = plage([](const TForme& f) { return f.Elements(); });

    rubriques_ = new QSpinBox(this);
    rubriques_->setObjectName(QStringLiteral("SpinRubriques"));
    rubriques_->setRange(kMin, kMax);
    rubriques_->setValue(depart.Rubriques());
    elements_ = new QSpinBox(this);
    elements_->setObjectName(QStringLiteral("SpinElements"));
    elements_->setRange(nMin, nMax);
    elements_->setValue(depart.Elements());

    auto* boutons = new QDialogButtonBox(this);
    ok_ = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Rubriques"), rubriques_);
    champs->addRow(QStringLiteral("Éléments par rubrique"), elements_);
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(champs);
    page->addWidget(boutons);

    // Connected after the starting values are set, so Verifier is called once by hand for the
    // first state.
    connect(rubriques_, &QSpinBox::valueChanged, this, &TFormForme::Verifier);
    connect(elements_, &QSpinBox::valueChanged, this, &TFormForme::Verifier);
    Verifier();
}

// Both boxes can be in range on a shape that is not offered: with only 3 x 8 and 6 x 3, showing 6
// x 8 returns nothing and OK is disabled.
std::optional<TForme> TFormForme::Forme() const {
    const auto forme = TForme::Creer(rubriques_->value(), elements_->value());
    if (forme && std::find(offertes_.begin(), offertes_.end(), *forme) != offertes_.end()) {
        return forme;
    }
    return std::nullopt;
}

void TFormForme::Verifier() {
    ok_->setEnabled(Forme().has_value());
}

}  // namespace amarovelis
