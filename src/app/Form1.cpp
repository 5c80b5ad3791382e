#include "Form1.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <utility>

#include "Aide.hpp"
#include "Cartouche.hpp"
#include "Dialogues.hpp"
#include "FormAssistDeduc.hpp"
#include "FormAssistEcart.hpp"
#include "FormAssistOuiNon.hpp"
#include "FormAssistant.hpp"
#include "FormGenerer.hpp"
#include "FormPub.hpp"
#include "Marquage.hpp"
#include "MoteursDisponibles.hpp"
#include "Reglages.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

QString AvecBarre(const QString& dossier) {
    return dossier.endsWith('/') ? dossier : dossier + '/';
}

}  // namespace

// The open and save dialogs first start in the data folder.
TForm1::TForm1(const QString& dossierDonnees, std::unique_ptr<IDialogues> dialogues)
    : TEtatForm1(AvecBarre(dossierDonnees)),
      dialogues_(std::move(dialogues)),
      partie_(QFile::encodeName(DossierDonnees).toStdString()) {
    if (!dialogues_) {
        dialogues_ = std::make_unique<TDialoguesQt>(this);
    }
    partie_.AjouterEcouteur(*this);
    setWindowTitle(QStringLiteral("amarovelis"));
    ConstruireControles();
    ConstruireMenus();
    // No grid yet: the board area shows the window's own colour.
    Image1->Remplir(palette().color(QPalette::Button));
    FormCreate();
    ConstruireRetablir();
    ConstruireHypotheses();
    ConstruireLecture();
    ConstruireGrillesRecentes();
    ConstruireCarnet();
    ConstruireFenetresSecondaires();
    ConstruireSolveur();
    adjustSize();
    setFixedSize(sizeHint());
}

TForm1::~TForm1() {
    // The board view outlives this class's part of the object while QWidget
    // deletes its children, and losing the focus then still emits: no signal
    // of it may reach a member of a window already half destroyed.
    Image1->disconnect(this);
}

void TForm1::ConstruireFenetresSecondaires() {
    Cartouche.DefinirFabrique([this] { return new TCartouche(*dialogues_, this); });
    FormPub.DefinirFabrique([this] { return new TFormPub([this] { return EnDemarrage; }, this); });
    FormAssistant.DefinirFabrique([this] { return new TFormAssistant(*this, this); });
    FormAssistOuiNon.DefinirFabrique([this] { return new TFormAssistOuiNon(*this, this); });
    FormAssistDeduc.DefinirFabrique([this] { return new TFormAssistDeduc(*this, this); });
    FormAssistEcart.DefinirFabrique([this] { return new TFormAssistEcart(*this, this); });
    FormGenerer.DefinirFabrique([this] { return new TFormGenerer(this); });
}

void TForm1::FormCreate() {
    // Nothing else makes the data folder; without it the settings would never
    // persist.
    DossierCree = !QFileInfo::exists(DossierDonnees) && QDir().mkpath(DossierDonnees);
    const TRegles regles = LireReglages(DossierDonnees);
    CheckBox1->setChecked(regles.DeduireOui);
    CheckBox2->setChecked(regles.BarrerLigneColonne);
    CheckBox3->setChecked(regles.ReporterNonZones);
    affichage_ = LireReglagesAffichage(DossierDonnees);
}

TRegles TForm1::Regles() const {
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (premierAffichage_) {
        premierAffichage_ = false;
        if (const QScreen* ecran = screen()) {
            move(ecran->availableGeometry().center() - rect().center());
        }
        // Once the window is up and drawn, so the splash stands over a ready
        // window: its first exposure paints it, and the splash waits for that.
        // Built any sooner, the splash would also hold back the request that
        // puts the window on screen.
        if (windowHandle()->isExposed()) {
            QTimer::singleShot(0, this, &TForm1::ApresPremierAffichage);
        } else {
            windowHandle()->installEventFilter(this);
        }
    }
}

bool TForm1::eventFilter(QObject* objet, QEvent* event) {
    if (objet == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &TForm1::ApresPremierAffichage);
    }
    return QMainWindow::eventFilter(objet, event);
}

void TForm1::ApresPremierAffichage() {
    emit PremierAffichage();
    FormShow();
}

void TForm1::FormShow() {
    EnDemarrage = true;
    dialogues_->Executer(*FormPub);
    EnDemarrage = false;
    Image1->setFocus();
    CreerGrillesDeDepart();
    OuvrirFichierAuDemarrage();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TForm1::FormClose() {
    // A save that fails, or a changed file the person chose not to replace,
    // keeps the window open: closing would lose the grid.
    bool suite = false;
    if (!Garder([this, &suite] { suite = ProposerEnregistrement(); }) || !suite) {
        return false;
    }
    if (!EcrireReglages(DossierDonnees, Regles()) ||
        !EcrireReglagesAffichage(DossierDonnees, affichage_)) {
        dialogues_->Bip();
        dialogues_->Erreur(QStringLiteral("Erreur d'écriture sur le disque !!!"));
    }
    return true;
}

void TForm1::Quitter1Click() {
    close();
}

bool TForm1::Garder(const std::function<void()>& commande) {
    try {
        commande();
        return true;
    } catch (const std::exception& erreur) {
        dialogues_->Erreur(QString::fromUtf8(erreur.what()));
    }
    return false;
}

void TForm1::ActiverCommandesGrille(bool actives) {
    for (QAction* a : {Fermer1, Enregistrer1, Enregistrersous1, Imprimer1, Modifier1}) {
        a->setEnabled(actives);
    }
    CheckBox1->setText(QString::fromStdString(LibelleDeduireOui(Document().Forme)));
    const QString refus = RefusMoteur(TMoteur::Assistants);
    for (QAction* a : {Assistant1, Assistant2, Assistant3, Assistant4}) {
        a->setEnabled(actives && refus.isEmpty());
        a->setStatusTip(refus);
    }
    for (QPushButton* b : {BtAssistant1, BtAssistant2, BtAssistant3, BtAssistant4}) {
        b->setEnabled(actives && refus.isEmpty());
        b->setStatusTip(refus);
    }
    ActiverSolveur(actives);
}

QString TForm1::RefusMoteur(TMoteur moteur) const {
    if (!partie_.GrilleOuverte()) {
        return {};
    }
    const auto refus = MoteurIndisponible(moteur, Document().Forme);
    return refus ? QString::fromStdString(*refus) : QString();
}

void TForm1::ActiverAnnulation() {
    const bool actives = partie_.PeutAnnuler();
    BtBack->setEnabled(actives);
    Annulerindice1->setEnabled(actives);
    BtEfface->setEnabled(actives);
    Effacer1->setEnabled(actives);
    Retablir1->setEnabled(partie_.PeutRetablir());
}

void TForm1::BtAssistant1Click() {
    dialogues_->Executer(*FormAssistOuiNon);
}
void TForm1::BtAssistant2Click() {
    dialogues_->Executer(*FormAssistant);
}
void TForm1::BtAssistant3Click() {
    dialogues_->Executer(*FormAssistDeduc);
}
void TForm1::BtAssistant4Click() {
    dialogues_->Executer(*FormAssistEcart);
}
void TForm1::AProposdAmarovelis1Click() {
    EnDemarrage = false;
    dialogues_->Executer(*FormPub);
}

void TForm1::AideAmarovelis1Click() {
    OuvrirAide(QCoreApplication::applicationDirPath(), *FormPub->Bureau, this);
}

}  // namespace amarovelis
