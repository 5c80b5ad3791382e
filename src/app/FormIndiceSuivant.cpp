/*
 * Shows one sentence in a modal dialog and returns the user's choice as the dialog's result:
 * "Appliquer" accepts, "Fermer" rejects. It changes nothing itself, so the caller calls Montrer,
 * runs the dialog and then acts on the result.
 */
#include "FormIndiceSuivant.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <string>

namespace amarovelis {

TFormIndiceSuivant::TFormIndiceSuivant(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Indice suivant"));
    setModal(true);
    LbEtape = new QLabel(this);
    // Keeps a sentence containing "<" or "&" from being read as markup.
    LbEtape->setTextFormat(Qt::PlainText);
    LbEtape->setWordWrap(true);
    LbEtape->setMinimumSize(360, 60);
    LbEtape->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtAppliquer = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                  QStringLiteral("&Appliquer"), this);
    BtFermer = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                               QStringLiteral("&Fermer"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BtAppliquer);
    boutons->addWidget(BtFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LbEtape, 1);
    colonne->addLayout(boutons);
    // Ties the dialog's size to its layout, so it follows the sentence's length and cannot be
    // resized by hand.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    connect(BtAppliquer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtFermer, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormIndiceSuivant::Montrer(const std::string& phrase) {
    LbEtape->setText(QString::fromStdString(phrase));
    BtAppliquer->setFocus();
}

}  // namespace amarovelis
