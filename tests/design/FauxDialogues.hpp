// Answers the dialog's boxes in code and remembers what was asked.
#pragma once

#include <QDialog>
#include <QStringList>

#include "Dialogues.hpp"

namespace amarovelis {

class TFauxDialogues : public IDialogues {
  public:
    int bips = 0;
    QStringList avertissements;
    // Any other box: the design dialog never shows one.
    QStringList autres;

    bool Confirmer(const QString& texte) override {
        autres << texte;
        return false;
    }
    void Erreur(const QString& texte) override { autres << texte; }
    void Avertir(const QString& texte) override { avertissements << texte; }
    void Informer(const QString& texte) override { autres << texte; }
    void Bip() override { ++bips; }
    QString ChoisirFichierAOuvrir(const QString&) override { return {}; }
    QString ChoisirFichierAEnregistrer(const QString&) override { return {}; }
    int Executer(QDialog&) override { return QDialog::Rejected; }
    bool ChoisirImprimante(QPrinter&) override { return false; }
};

}  // namespace amarovelis
