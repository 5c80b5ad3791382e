#include "Dialogues.hpp"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>

#include "FormForme.hpp"

namespace amarovelis {

namespace {

// Grid files whatever the letter case of their extension: the file system
// tells .GRD from .grd, and a grid copied from elsewhere may have either.
// Opening reads both formats, told apart by their content.
const QString kFiltreOuvrir =
    QStringLiteral("Fichier de grille (*.GRD *.grd *.Grd *.grille *.GRILLE *.Grille)");
const QString kFiltreEnregistrer = QStringLiteral("Fichier grille (*.GRD *.grd *.Grd)");
const QString kFiltreGrille = QStringLiteral("Fichier grille JSON (*.grille *.GRILLE *.Grille)");

// The ".grille" filter chosen: a name without that suffix gets it, since the
// session saves in the format the name's suffix says.
QString AvecSuffixeDuFiltre(const QString& chemin, const QString& filtre) {
    const QString suffixe = QStringLiteral(".grille");
    if (filtre == kFiltreGrille && !chemin.endsWith(suffixe, Qt::CaseInsensitive)) {
        return chemin + suffixe;
    }
    return chemin;
}

// Texts hold grid titles, file names and clues: shown as typed, never read
// as HTML, whatever Qt would guess from a "<b>" in them.
void MontrerBoite(QWidget* parent, QMessageBox::Icon icone, const QString& titre,
                  const QString& texte) {
    QMessageBox boite(icone, titre, texte, QMessageBox::NoButton, parent);
    boite.setTextFormat(Qt::PlainText);
    boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.exec();
}

}  // namespace

bool TDialoguesQt::Confirmer(const QString& texte) {
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmation"), texte,
                      QMessageBox::NoButton, parent_);
    boite.setTextFormat(Qt::PlainText);
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    boite.setDefaultButton(oui);
    // No cancel: Esc and the close button answer "&Non".
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

void TDialoguesQt::Erreur(const QString& texte) {
    MontrerBoite(parent_, QMessageBox::Critical, QStringLiteral("Erreur"), texte);
}

void TDialoguesQt::Avertir(const QString& texte) {
    MontrerBoite(parent_, QMessageBox::Warning, QStringLiteral("Avertissement"), texte);
}

void TDialoguesQt::Informer(const QString& texte) {
    MontrerBoite(parent_, QMessageBox::Information, QStringLiteral("Information"), texte);
}

void TDialoguesQt::Bip() {
    QApplication::beep();
}

QString TDialoguesQt::ChoisirFichierAOuvrir(const QString& dossier) {
    QFileDialog dialogue(parent_, QStringLiteral("Charger une grille"), dossier, kFiltreOuvrir);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFilter(dialogue.filter() | QDir::Hidden);
    dialogue.setSizeGripEnabled(true);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogue.selectedFiles().constFirst();
}

QString TDialoguesQt::ChoisirFichierAEnregistrer(const QString& depart, bool grd) {
    QFileDialog dialogue(parent_, QString(), depart);
    dialogue.setNameFilters(grd ? QStringList{kFiltreEnregistrer, kFiltreGrille}
                                : QStringList{kFiltreGrille});
    // A grid read from a ".grille" is offered in its own format first.
    if (grd && depart.endsWith(QStringLiteral(".grille"), Qt::CaseInsensitive)) {
        dialogue.selectNameFilter(kFiltreGrille);
    }
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    return AvecSuffixeDuFiltre(dialogue.selectedFiles().constFirst(),
                               dialogue.selectedNameFilter());
}

bool TDialoguesQt::ChoisirForme(TForme& forme, const std::vector<TForme>& offertes) {
    if (offertes.size() == 1) {
        forme = offertes.front();
        return true;
    }
    TFormForme dialogue(forme, offertes, parent_);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Forme()) {
        return false;
    }
    forme = *dialogue.Forme();
    return true;
}

int TDialoguesQt::Executer(QDialog& dialogue) {
    return dialogue.exec();
}

bool TDialoguesQt::ChoisirImprimante(QPrinter& imprimante) {
    QPrintDialog dialogue(&imprimante, parent_);
    // Printing to a PDF file stays on offer beside the printers, and is the
    // one choice on a machine without any.
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialogue.exec() == QDialog::Accepted;
}

}  // namespace amarovelis
