// Answers the windows' boxes and dialogs in code and records what they said;
// shared by the main window's and the design dialog's tests.
#pragma once

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "Dialogues.hpp"

namespace amarovelis {

class TDialoguesFactices : public IDialogues {
  public:
    // Answers given in turn; when a queue is empty the default applies.
    std::deque<bool> ReponsesConfirmation;
    std::deque<QString> FichiersAOuvrir;
    std::deque<QString> FichiersAEnregistrer;
    // Fills or inspects a dialog before it "closes" with the returned result.
    std::function<int(QDialog&)> ReponseDialogue = [](QDialog&) { return QDialog::Rejected; };
    // Looks at the window while an "Information" box is up.
    std::function<void(const QString&)> SurInformation;
    QString FichierPdf;  // print dialog: prints to this PDF, or is cancelled when empty

    QStringList Confirmations;
    QStringList Erreurs;
    QStringList Avertissements;
    QStringList Informations;
    QStringList DossiersOuverture;
    QStringList DepartsEnregistrement;
    // Per save dialog: whether ".GRD" was on offer.
    QList<bool> GrdProposes;
    // The shape question: answers in turn, nothing for "Annuler"; when none
    // is left, the shape it starts on. And the shapes it offered each time.
    std::deque<std::optional<TForme>> Formes;
    std::vector<std::vector<TForme>> FormesOffertes;
    int Bips = 0;
    int DialoguesMontres = 0;

    // Every box but the warnings, in the order of their kinds.
    QStringList Autres() const { return Confirmations + Erreurs + Informations; }

    bool Confirmer(const QString& texte) override {
        Confirmations << texte;
        return Suivant(ReponsesConfirmation, false);
    }
    void Erreur(const QString& texte) override { Erreurs << texte; }
    void Avertir(const QString& texte) override { Avertissements << texte; }
    void Informer(const QString& texte) override {
        Informations << texte;
        if (SurInformation) {
            SurInformation(texte);
        }
    }
    void Bip() override { ++Bips; }
    QString ChoisirFichierAOuvrir(const QString& dossier) override {
        DossiersOuverture << dossier;
        return Suivant(FichiersAOuvrir, QString());
    }
    QString ChoisirFichierAEnregistrer(const QString& depart, bool grd) override {
        DepartsEnregistrement << depart;
        GrdProposes << grd;
        return Suivant(FichiersAEnregistrer, QString());
    }
    bool ChoisirForme(TForme& forme, const std::vector<TForme>& offertes) override {
        FormesOffertes.push_back(offertes);
        const auto choix = Suivant(Formes, std::optional<TForme>(forme));
        if (choix) {
            forme = *choix;
        }
        return choix.has_value();
    }
    int Executer(QDialog& dialogue) override {
        ++DialoguesMontres;
        return ReponseDialogue(dialogue);
    }
    bool ChoisirImprimante(QPrinter& imprimante) override {
        if (FichierPdf.isEmpty()) {
            return false;
        }
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(FichierPdf);
        imprimante.setCopyCount(Copies);
        return true;
    }
    int Copies = 1;

  private:
    template <typename T>
    static T Suivant(std::deque<T>& file, T parDefaut) {
        if (file.empty()) {
            return parDefaut;
        }
        T valeur = file.front();
        file.pop_front();
        return valeur;
    }
};

}  // namespace amarovelis
