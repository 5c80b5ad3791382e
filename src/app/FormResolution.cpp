#include "FormResolution.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <cstddef>
#include <utility>

namespace amarovelis {

TApercu ApercuEtape(const solveur::TEtape& etape) {
    TApercu apercu;
    apercu.Cibles = {etape.Proposition.Cellule};
    apercu.Selection = etape.Proposition.Cellule;
    apercu.Premisses = etape.Proposition.Premisses;
    return apercu;
}

TFormResolution::TFormResolution(std::function<void(const TApercu&)> apercu, QWidget* parent)
    : QDialog(parent), apercu_(std::move(apercu)) {
    setWindowTitle(QStringLiteral("Résoudre pas à pas"));
    setModal(true);
    LBEtapes = new QListWidget(this);
    LBEtapes->setMinimumSize(520, 220);
    LbFin = new QLabel(this);
    LbFin->setTextFormat(Qt::PlainText);
    LbFin->setWordWrap(true);
    BtFermer = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                               QStringLiteral("&Fermer"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(LbFin, 1);
    boutons->addWidget(BtFermer, 0, Qt::AlignBottom);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LBEtapes, 1);
    colonne->addLayout(boutons);
    connect(LBEtapes, &QListWidget::currentRowChanged, this, &TFormResolution::SelectionChangee);
    connect(BtFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormResolution::Montrer(const solveur::TResolution& resolution) {
    etapes_ = resolution.Etapes;
    LBEtapes->clear();
    for (std::size_t k = 0; k < etapes_.size(); ++k) {
        LBEtapes->addItem(QString::number(k + 1) + QStringLiteral(". ") +
                          QString::fromStdString(etapes_[k].Proposition.Explication));
    }
    LbFin->setText(QString::number(etapes_.size()) + QStringLiteral(" étape(s) appliquée(s). ") +
                   QString::fromStdString(resolution.Message));
}

void TFormResolution::SelectionChangee() {
    const int k = LBEtapes->currentRow();
    apercu_(k < 0 || k >= static_cast<int>(etapes_.size())
                ? TApercu{}
                : ApercuEtape(etapes_[static_cast<std::size_t>(k)]));
}

void TFormResolution::hideEvent(QHideEvent* event) {
    apercu_({});
    QDialog::hideEvent(event);
}

}  // namespace amarovelis
