/*
 * Lays out a fixed-size window by pixel coordinates and decides at each showing which of its two
 * modes applies. The constructor creates the controls once; showEvent then has FormShow fill in
 * the version and icon, and either start the timer or reveal the button. The hidden state of BtOk
 * set there is what keyPressEvent later reads to know the mode. Link clicks go through the
 * replaceable Bureau object.
 */
#include "FormPub.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <utility>

#include "Images.hpp"
#include "Lien.hpp"
#include "VersionFichier.hpp"

namespace amarovelis {

namespace {

constexpr int kLargeur = 365;
constexpr int kHauteur = 282;
// Left edge shared by the platform picture and the contact details, clear of the bold captions.
constexpr int kColonneTextes = 128;

QLabel* Etiquette(QWidget* parent, const QString& texte, QPoint position, bool gras = false) {
    auto* label = new QLabel(texte, parent);
    if (gras) {
        QFont police = label->font();
        police.setBold(true);
        label->setFont(police);
    }
    label->move(position);
    // Measured after the font is set: bold text is wider, and no layout will correct the size
    // later.
    label->adjustSize();
    return label;
}

}  // namespace

// enDemarrage is called without a test at each showing, so it must not be empty, and what it
// captures must outlive the window.
TFormPub::TFormPub(std::function<bool()> enDemarrage, QWidget* parent)
    : QDialog(parent), Bureau(std::make_unique<TBureauQt>()), enDemarrage_(std::move(enDemarrage)) {
    setWindowTitle(QStringLiteral("A propos d'Amarovelis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(kLargeur, kHauteur);
    ConstruireControles();
    ConstruireContact();
}

void TFormPub::ConstruireControles() {
    Image1 = new QLabel(this);
    Image1->setGeometry(10, 8, 345, 57);
    Image1->setPixmap(ImageProgramme(QStringLiteral("banniere"), {345, 57}, devicePixelRatioF()));

    Label12 = Etiquette(this, QStringLiteral("Version pour  :"), {20, 84}, true);
    Image3 = new QLabel(this);
    Image3->setGeometry(kColonneTextes, 76, 96, 30);
    Image3->setPixmap(ImageProgramme(QStringLiteral("linux"), {96, 30}, devicePixelRatioF()));

    Image2 = new QLabel(this);
    Image2->setGeometry(10, 232, 57, 41);
    Image2->setAlignment(Qt::AlignCenter);

    // Placeholder text, replaced by FormShow before the window appears.
    Label3 = new QLabel(QStringLiteral("xxx"), this);
    Label3->setGeometry(70, 244, 190, 18);
    Label3->setAlignment(Qt::AlignCenter);

    // Its icon comes when the button first shows: the splash hides it.
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setGeometry(268, 238, 87, 30);
    BtOk->setDefault(true);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2500);
    Timer1->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the splash stays its full time.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TFormPub::Timer1Timer);
    // A splash closed early by its close box must not fire later.
    connect(this, &QDialog::finished, Timer1, &QTimer::stop);
}

void TFormPub::ConstruireContact() {
    Label9 = Etiquette(this, QStringLiteral("Contact :"), {20, 116}, true);
    Label1 = Etiquette(this, QStringLiteral("Atelier Amarovelis"), {kColonneTextes, 116});
    Label7 = Etiquette(this, QStringLiteral("3, impasse des Énigmes"), {kColonneTextes, 134});
    Label8 = Etiquette(this, QStringLiteral("99000 Logiqueville"), {kColonneTextes, 152});

    Label2 = Etiquette(this, QStringLiteral(" Email :"), {16, 180}, true);
    Label11 = new TLien(QStringLiteral("contact@amarovelis.org"), this);
    Label11->move(kColonneTextes, 180);
    Label6 = Etiquette(this, QStringLiteral("Site web: "), {20, 202}, true);
    Label5 = new TLien(QStringLiteral("https://www.amarovelis.org"), this);
    Label5->move(kColonneTextes, 202);
    // A second address, kept off the visible area of the window.
    Label4 = new TLien(QStringLiteral("auteur@amarovelis.org"), this);
    // At (405, 322), beyond the 365 by 282 window, whose fixed size keeps it from ever coming into
    // view.
    Label4->move(kLargeur + 40, kHauteur + 40);
    for (TLien* lien : {Label11, Label5, Label4}) {
        lien->adjustSize();
    }
    connect(Label11, &TLien::Clic, this, &TFormPub::Label4Click);
    connect(Label4, &TLien::Clic, this, &TFormPub::Label4Click);
    connect(Label5, &TLien::Clic, this, &TFormPub::Label5Click);
}

// FormShow runs first, so the controls are in their final state before the base class handles the
// event.
void TFormPub::showEvent(QShowEvent* evenement) {
    FormShow();
    QDialog::showEvent(evenement);
    if (const QScreen* ecran = screen()) {
        // Centres on the area left free by panels. With 1920 by 1040 available from (0, 0), the
        // centres are (959, 519) and (182, 140), so the window goes to (777, 379).
        move(ecran->availableGeometry().center() - rect().center());
    }
}

void TFormPub::FormShow() {
    const QByteArray programme = QFile::encodeName(QCoreApplication::applicationFilePath());
    // When no version can be read the text is empty and the label shows only "Version ".
    Label3->setText(QStringLiteral("Version ") +
                    QString::fromStdString(VersionFichier(programme.toStdString())));
    // Drawn at its own size, sharp at any screen density.
    Image2->setPixmap(ImageProgramme(QStringLiteral("icone"), QSize(41, 41), devicePixelRatioF()));
    // Each branch undoes the other, so the same window can serve first as the splash and later as
    // the About box.
    if (enDemarrage_()) {
        BtOk->hide();
        Timer1->start();
    } else {
        if (BtOk->icon().isNull()) {
            BtOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        }
        BtOk->show();
        Timer1->stop();
    }
}

// Takes the same path as the close box, so the dialog still emits finished.
void TFormPub::Timer1Timer() {
    close();
}

// isHidden() reports the explicit hide() made by FormShow, not whether the button is on screen at
// this moment.
void TFormPub::keyPressEvent(QKeyEvent* evenement) {
    // The splash has no button to answer Escape: only its close box or the
    // timer end it.
    if (BtOk->isHidden() && evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

// Serves both mail links: the address is the label's own text, so that text must stay a bare
// address.
void TFormPub::Label4Click(TLien* sender) {
    Bureau->OuvrirAdresse(QStringLiteral("mailto:") + sender->text());
}

// The text is passed on unchanged, so the label must show the full address, scheme included.
void TFormPub::Label5Click(TLien* sender) {
    Bureau->OuvrirAdresse(sender->text());
}

}  // namespace amarovelis
