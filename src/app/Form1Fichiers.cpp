// The "&Fichier" commands and the design commands of the main window.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPalette>
#include <QPlainTextEdit>

#include "Cartouche.hpp"
#include "DessinPlateau.hpp"
#include "Dialogues.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "Textes.hpp"
#include "TransfertCartouche.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

std::string VersNomSysteme(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

QString DepuisNomSysteme(const std::string& nom) {
    return QFile::decodeName(QByteArray::fromStdString(nom));
}

// Everything up to and including the last path delimiter.
QString DossierDe(const QString& chemin) {
    return chemin.left(chemin.lastIndexOf('/') + 1);
}

// Saves under a name; the name given the ".GRD" suffix is returned only once
// the file is written, so a failed save leaves the grid's file name alone.
QString Sauver(const QString& chemin, TDocGrille& doc) {
    std::string nom = VersNomSysteme(chemin);
    SauverFichier(nom, doc);
    return DepuisNomSysteme(nom);
}

}  // namespace

void TForm1::ProposerEnregistrement() {
    if (doc_.Titre.empty() || !doc_.Modifie) {
        return;
    }
    if (dialogues_->Confirmer(QStringLiteral("Voulez-vous enregistrer la grille :") +
                              VersQString(doc_.Titre.str()))) {
        NomFichier = Sauver(NomFichier, doc_);
    }
}

void TForm1::Ouvrir1Click() {
    Garder([this] {
        ProposerEnregistrement();
        const QString chemin = dialogues_->ChoisirFichierAOuvrir(DossierDe(NomFichier));
        if (chemin.isEmpty()) {
            return;
        }
        // Read into a copy: only a complete record replaces the grid on display.
        TDocGrille lu = doc_;
        ChargerFichier(VersNomSysteme(chemin), lu);
        doc_ = lu;
        NomFichier = chemin;
        doc_.Modifie = false;
        AfficherGrille();
    });
}

void TForm1::Fermer1Click() {
    Garder([this] {
        ProposerEnregistrement();
        DessinerPlateauVide(Image1->Image(), palette().color(QPalette::Button));
        Image1->DefinirCelluleClavier(std::nullopt);
        Image1->Rafraichir();
        ViderDocument(doc_);
        Memoindice->clear();
        setWindowTitle(QStringLiteral("Amarovelis"));
        ViderEcranCartouche(*Cartouche);
        ActiverCommandesGrille(false);
        ActiverAnnulation();
    });
}

void TForm1::Enregistrer1Click() {
    Garder([this] { NomFichier = Sauver(NomFichier, doc_); });
}

void TForm1::Enregistrersous1Click() {
    Garder([this] {
        const QString chemin = dialogues_->ChoisirFichierAEnregistrer(NomFichier);
        if (!chemin.isEmpty()) {
            NomFichier = Sauver(chemin, doc_);
        }
    });
}

void TForm1::Nouveau1Click() {
    Garder([this] {
        ProposerEnregistrement();
        ViderEcranCartouche(*Cartouche);
        if (dialogues_->Executer(*Cartouche) != QDialog::Accepted) {
            return;
        }
        const TDocGrille avant = doc_;
        RecupGrille(*Cartouche, doc_);
        ReinitialiserMarques(doc_);
        ReinitialiserJournal(doc_);
        const QString chemin = dialogues_->ChoisirFichierAEnregistrer(
            DossierDe(NomFichier) + VersQString(doc_.Titre.str()));
        if (chemin.isEmpty()) {
            // The grid on display stays the document: a later save must not
            // write the new design under the previous grid's name.
            doc_ = avant;
            return;
        }
        NomFichier = chemin;
        AfficherGrille();
        // Until the file is written the new grid exists only here.
        doc_.Modifie = true;
        NomFichier = Sauver(NomFichier, doc_);
    });
}

void TForm1::Modifier1Click() {
    Garder([this] {
        RemplirCartouche(*Cartouche, doc_);
        if (dialogues_->Executer(*Cartouche) != QDialog::Accepted) {
            return;
        }
        RecupGrille(*Cartouche, doc_);
        AfficherGrille();
        doc_.Modifie = true;
        NomFichier = Sauver(NomFichier, doc_);
    });
}

}  // namespace amarovelis
