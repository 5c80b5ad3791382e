// Every message box and file dialog of the windows goes through this
// interface, so that tests answer them in code instead of waiting on a modal
// box.
#pragma once

#include <QString>
#include <vector>

#include "Forme.hpp"

class QDialog;
class QPrinter;
class QWidget;

namespace amarovelis {

class IDialogues {
  public:
    virtual ~IDialogues() = default;

    // "Confirmation" box, question icon, buttons "&Oui" and "&Non": true on "&Oui".
    virtual bool Confirmer(const QString& texte) = 0;
    // "Erreur" box, error icon, "OK".
    virtual void Erreur(const QString& texte) = 0;
    // "Avertissement" box, warning icon, "OK".
    virtual void Avertir(const QString& texte) = 0;
    // "Information" box, information icon, "OK".
    virtual void Informer(const QString& texte) = 0;
    // The default system beep.
    virtual void Bip() = 0;

    // Open dialog for grid files starting in a folder; empty when cancelled.
    virtual QString ChoisirFichierAOuvrir(const QString& dossier) = 0;
    // Save dialog for grid files from a starting path; empty when cancelled.
    // It offers ".GRD" beside ".grille" only when grd says the grid fits it.
    virtual QString ChoisirFichierAEnregistrer(const QString& depart, bool grd) = 0;

    // The shape of a new grid, from those offered (never empty), starting on
    // forme: false when cancelled, else forme holds the choice. With a single
    // shape offered there is nothing to ask: true, forme that shape.
    virtual bool ChoisirForme(TForme& forme, const std::vector<TForme>& offertes) = 0;

    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int Executer(QDialog& dialogue) = 0;

    // The print dialog on a printer: false when cancelled.
    virtual bool ChoisirImprimante(QPrinter& imprimante) = 0;
};

// The real boxes and dialogs, parented to a window.
class TDialoguesQt : public IDialogues {
  public:
    explicit TDialoguesQt(QWidget* parent) : parent_(parent) {}

    bool Confirmer(const QString& texte) override;
    void Erreur(const QString& texte) override;
    void Avertir(const QString& texte) override;
    void Informer(const QString& texte) override;
    void Bip() override;
    QString ChoisirFichierAOuvrir(const QString& dossier) override;
    QString ChoisirFichierAEnregistrer(const QString& depart, bool grd) override;
    bool ChoisirForme(TForme& forme, const std::vector<TForme>& offertes) override;
    int Executer(QDialog& dialogue) override;
    bool ChoisirImprimante(QPrinter& imprimante) override;

  private:
    QWidget* parent_;
};

}  // namespace amarovelis
