/*
 * Collects a theme, a Force and a seed, and closes as accepted only while the seed is usable. The
 * seed lives as text in its edit: Graine() parses it anew at each call, and the button's state,
 * the message and accept() all rest on that one answer. A change of the text, typed or drawn at
 * random, goes through GraineChange, which keeps the button and the message in step with it.
 */
#include "FormGenerer.hpp"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <cstddef>

#include "generateur/DocumentTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis {

namespace {

// The digits of 2^64 - 1.
constexpr int kChiffresGraine = 20;
constexpr int kForceParDefaut = 4;

}  // namespace

TFormGenerer::TFormGenerer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nouvelle grille générée"));
    setModal(true);

    // Created in tab order: the theme, the Force, the seed, the buttons.
    cbTheme_ = new QComboBox(this);
    cbTheme_->setObjectName(QStringLiteral("CBTheme"));
    cbTheme_->setEditable(false);
    // Items keep the order of Themes(), because Theme() uses the item's index to look the theme up
    // again; sorting the box would pair titles with the wrong themes.
    for (const generateur::TTheme& theme : generateur::Themes()) {
        cbTheme_->addItem(
            QString::fromUtf8(theme.Titre.data(), static_cast<qsizetype>(theme.Titre.size())));
    }
    upDownForce_ = new QSpinBox(this);
    upDownForce_->setObjectName(QStringLiteral("UpDownForce"));
    upDownForce_->setRange(generateur::kForceMinimum, generateur::kForceMaximum);
    upDownForce_->setValue(kForceParDefaut);
    upDownForce_->setAlignment(Qt::AlignCenter);
    edGraine_ = new QLineEdit(this);
    edGraine_->setObjectName(QStringLiteral("EdGraine"));
    // The length does not bound the value: 99999999999999999999 fits the edit and is refused by
    // Graine().
    edGraine_->setMaxLength(kChiffresGraine);
    // Digits only; the range is checked on the whole text, which the pattern
    // cannot say.
    edGraine_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edGraine_));
    btHasard_ = new QPushButton(QStringLiteral("Au &hasard"), this);
    btHasard_->setObjectName(QStringLiteral("BtHasard"));
    // Not auto-default, so Enter with the focus here presses the default button instead of drawing
    // another seed.
    btHasard_->setAutoDefault(false);
    labelGraine_ = new QLabel(this);
    labelGraine_->setObjectName(QStringLiteral("LabelGraine"));
    QPalette couleur = labelGraine_->palette();
    couleur.setColor(QPalette::WindowText, QColor(255, 0, 128));
    labelGraine_->setPalette(couleur);
    btGenerer_ = new QPushButton(QStringLiteral("&Générer"), this);
    btGenerer_->setObjectName(QStringLiteral("BtGenerer"));
    btGenerer_->setDefault(true);
    btAnnuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    btAnnuler_->setObjectName(QStringLiteral("BtAnnuler"));
    btAnnuler_->setAutoDefault(false);

    connect(edGraine_, &QLineEdit::textChanged, this, &TFormGenerer::GraineChange);
    connect(btHasard_, &QPushButton::clicked, this, &TFormGenerer::TirerGraine);
    // accept is virtual, so this pointer to the base method still reaches the check in
    // TFormGenerer::accept.
    connect(btGenerer_, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects through QDialog itself.
    connect(btAnnuler_, &QPushButton::clicked, this, &QDialog::reject);

    // Last, once the widgets and connections exist: the first seed fires textChanged, which sets
    // the button and the message.
    Disposer();
    TirerGraine();
}

void TFormGenerer::Disposer() {
    auto* graine = new QHBoxLayout;
    graine->addWidget(edGraine_, 1);
    graine->addWidget(btHasard_);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("&Thème"), cbTheme_);
    champs->addRow(QStringLiteral("&Force"), upDownForce_);
    // A row of two widgets gets no buddy from the form: the label is given one.
    auto* etiquetteGraine = new QLabel(QStringLiteral("G&raine"), this);
    etiquetteGraine->setBuddy(edGraine_);
    champs->addRow(etiquetteGraine, graine);
    upDownForce_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) + 48);
    // Room for the twenty digits of the greatest seed.
    edGraine_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QString(kChiffresGraine, QLatin1Char('0'))) + 16);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(btGenerer_);
    boutons->addWidget(btAnnuler_);

    auto* page = new QVBoxLayout(this);
    // Keeps the dialog at its layout's size, which can change when the message about the seed
    // appears or goes.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(champs);
    page->addWidget(labelGraine_);
    page->addSpacing(8);
    page->addLayout(boutons);
}

const generateur::TTheme& TFormGenerer::Theme() const {
    const auto themes = generateur::Themes();
    const int choix = cbTheme_->currentIndex();
    // currentIndex() is -1 when nothing is selected; the first theme is used then.
    return themes[choix < 0 ? 0 : static_cast<std::size_t>(choix)];
}

int TFormGenerer::Force() const {
    return upDownForce_->value();
}

std::optional<std::uint64_t> TFormGenerer::Graine() const {
    const QString texte = edGraine_->text();
    // toULongLong would also take blanks and a sign, which the edit refuses;
    // a text set by a program must meet the same rule.
    for (const QChar c : texte) {
        if (c.unicode() < u'0' || c.unicode() > u'9') {
            return std::nullopt;
        }
    }
    // An empty text passes the loop and fails here, as does 18446744073709551616, one past the
    // greatest seed. Leading zeros are accepted: 007 is 7.
    bool ok = false;
    const qulonglong graine = texte.toULongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(graine);
}

void TFormGenerer::TirerGraine() {
    // Qualified, since the bare name would be this method.
    edGraine_->setText(QString::number(generateur::TirerGraine()));
}

void TFormGenerer::GraineChange() {
    const bool valable = Graine().has_value();
    btGenerer_->setEnabled(valable);
    labelGraine_->setText(
        valable ? QString()
                : QStringLiteral("La graine est un nombre entier de 0 à 18446744073709551615."));
}

// Holds for a direct call as well as for the button: on an unusable seed the dialog stays open.
void TFormGenerer::accept() {
    if (Graine()) {
        QDialog::accept();
    }
}

}  // namespace amarovelis
