// The "&Fichier" commands and the design commands of the main window: the
// dialogs here, the work in the session.
#include <QAction>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Cartouche.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormForme.hpp"
#include "FormGenerer.hpp"
#include "MoteursDisponibles.hpp"
#include "Partie.hpp"
#include "PartieGeneree.hpp"
#include "Textes.hpp"
#include "TransfertCartouche.hpp"
#include "TravailSuivi.hpp"
#include "generateur/FormesTheme.hpp"
#include "generateur/Generateur.hpp"

namespace amarovelis {

namespace {

// Filters ToutesLesFormes in its own order, so the list is a subset of the one Nouveau1Click
// passes to the same dialog. The test asks about the Generateur engine only; a shape that other
// engines handle is still left out when that one does not.
std::vector<TForme> FormesGenerees() {
    std::vector<TForme> formes;
    for (const TForme forme : ToutesLesFormes()) {
        if (MoteurDisponible(TMoteur::Generateur, forme)) {
            formes.push_back(forme);
        }
    }
    return formes;
}

// The session takes file names in the system's 8-bit encoding and the dialogs give QString;
// NomFichier makes the opposite conversion. An empty path stays an empty string, which is how a
// cancelled file choice reaches OuvrirAutre.
std::string VersNomSysteme(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

// Everything up to and including the last path delimiter.
QString DossierDe(const QString& chemin) {
    // For "/jeux/zoo.GRD" the last '/' is at 5, so left(6) gives "/jeux/". Without any '/'
    // lastIndexOf returns -1, and left(0) gives an empty folder rather than an error.
    return chemin.left(chemin.lastIndexOf('/') + 1);
}

}  // namespace

QString TForm1::NomFichier() const {
    return QFile::decodeName(QByteArray::fromStdString(partie_.NomFichier()));
}

// Returns the question, not its answer: the box opens only if the session calls the function while
// it is saving. The function holds this window's pointer, so it must not be kept beyond the
// window's life.
TPartie::TRemplacerFichierChange TForm1::DemanderRemplacement() {
    return [this](const std::string& nom) {
        return dialogues_->Confirmer(
            QStringLiteral("Le fichier ") + QFile::decodeName(QByteArray::fromStdString(nom)) +
            QStringLiteral(" a été modifié par un autre programme depuis son ouverture. "
                           "Voulez-vous le remplacer ?"));
    };
}

// The title shown is that of the document open at the time of the call, so the question has to be
// asked before another grid takes its place.
bool TForm1::ConfirmerEnregistrement() {
    return dialogues_->Confirmer(QStringLiteral("Voulez-vous enregistrer la grille :") +
                                 VersQString(Document().Titre.str()));
}

// True means that the caller may go on and drop the open grid: there was nothing to offer, the
// user declined to save, or the save succeeded. False comes only from a save that was wanted and
// did not happen; callers then stop with the grid still open.
bool TForm1::ProposerEnregistrement() {
    if (partie_.DoitProposerEnregistrement() && ConfirmerEnregistrement()) {
        const bool enregistre = partie_.Enregistrer(DemanderRemplacement());
        if (enregistre) {
            NoterGrille(NomFichier());
        }
        return enregistre;
    }
    return true;
}

// Common path of the dialog, the start-up file and the recent grids. The session is handed the
// three questions and decides which to ask and when; the window supplies only the answers. The
// argument is captured by reference, so it has to be used before this call returns.
void TForm1::OuvrirGrille(const std::function<QString()>& choisir) {
    Garder([this, &choisir] {
        const TPartie::TOuverture ouverture = partie_.OuvrirAutre(
            {[this] { return ConfirmerEnregistrement(); }, DemanderRemplacement(),
             [&choisir] { return VersNomSysteme(choisir()); }});
        // One opening can add two entries to the recent grids. The saved grid's name comes back in
        // the result because NomFichier() no longer gives it once another file is open; the opened
        // grid is noted last.
        if (ouverture.Enregistree) {
            NoterGrille(QFile::decodeName(QByteArray::fromStdString(*ouverture.Enregistree)));
        }
        if (ouverture.Ouverte) {
            NoterGrille(NomFichier());
        }
    });
}

void TForm1::Ouvrir1Click() {
    // The folder is worked out when the session asks for the file, not when the click arrives, so
    // it follows the name the grid has by then.
    OuvrirGrille([this] { return dialogues_->ChoisirFichierAOuvrir(DossierDe(NomFichier())); });
}

// The path is already known, so the "choice" just returns it. Everything else, including the offer
// to save the open grid, goes as it does with the dialog.
void TForm1::OuvrirFichier(const QString& chemin) {
    OuvrirGrille([&chemin] { return chemin; });
}

void TForm1::Fermer1Click() {
    Garder([this] {
        if (!ProposerEnregistrement()) {
            return;
        }
        partie_.Fermer();
        // A design dialog never made has nothing to clear.
        if (Cartouche.Construite()) {
            // Only the dialog for kFormeGrd is cleared here. The one for other shapes needs
            // nothing: Nouveau1Click clears it and Modifier1Click refills it before each showing.
            ViderEcranCartouche(*Cartouche);
        }
    });
}

void TForm1::Enregistrer1Click() {
    Garder([this] {
        if (partie_.Enregistrer(DemanderRemplacement())) {
            NoterGrille(NomFichier());
        }
    });
}

void TForm1::Enregistrersous1Click() {
    Garder([this] {
        const QString chemin =
            dialogues_->ChoisirFichierAEnregistrer(NomFichier(), Document().Forme == kFormeGrd);
        // The chosen file becomes the grid's even if the write fails, so that
        // "&Enregistrer" does not go back to the one not to be overwritten.
        if (!chemin.isEmpty()) {
            partie_.EnregistrerSous(VersNomSysteme(chemin));
            NoterGrille(NomFichier());
        }
    });
}

// One dialog is kept for kFormeGrd and a single second one for the other shapes, rebuilt whenever
// the shape asked for differs from its own. The reference returned therefore lasts only until a
// call with another of those shapes, and must not be stored.
TCartouche& TForm1::CartouchePour(TForme forme) {
    if (forme == kFormeGrd) {
        return *Cartouche;
    }
    if (CartoucheForme == nullptr || CartoucheForme->Forme() != forme) {
        delete CartoucheForme;
        CartoucheForme = new TCartouche(*dialogues_, this, forme);
    }
    return *CartoucheForme;
}

void TForm1::Nouveau1Click() {
    Garder([this] {
        if (!ProposerEnregistrement()) {
            return;
        }
        // Serves both as the shape first proposed and as the place where the dialog leaves the
        // user's choice.
        TForme forme = kFormeGrd;
        if (!dialogues_->ChoisirForme(forme, ToutesLesFormes())) {
            return;
        }
        TCartouche& cartouche = CartouchePour(forme);
        // The dialog is reused from one command to the next, so without this it would open on the
        // design typed or displayed last.
        ViderEcranCartouche(cartouche);
        if (dialogues_->Executer(cartouche) != QDialog::Accepted) {
            return;
        }
        // Works on a copy: the open document is unchanged until Creer, and any earlier return
        // leaves it as it was.
        TDocGrille conception = Document();
        RecupGrille(cartouche, conception);
        // Without a file name the grid on display stays: a later save must not
        // write the new design under the previous grid's name.
        const QString chemin = dialogues_->ChoisirFichierAEnregistrer(
            DossierDe(NomFichier()) + VersQString(conception.Titre.str()), forme == kFormeGrd);
        if (!chemin.isEmpty()) {
            partie_.Creer(conception, VersNomSysteme(chemin));
            NoterGrille(NomFichier());
        }
    });
}

void TForm1::Nouvellegrillegeneree1Click() {
    Garder([this] {
        if (!ProposerEnregistrement()) {
            return;
        }
        // Only the shapes the generator makes are offered.
        TForme forme = kFormeGrd;
        if (!dialogues_->ChoisirForme(forme, FormesGenerees())) {
            return;
        }
        FormGenerer->TirerGraine();
        if (dialogues_->Executer(*FormGenerer) != QDialog::Accepted) {
            return;
        }
        const generateur::TTheme& theme = FormGenerer->Theme();
        // Shape and theme come from two separate dialogs and may not go together. Checking here
        // spares the user a long generation that could not give this shape.
        if (!generateur::ThemeOffre(theme, forme)) {
            dialogues_->Erreur(QString::fromStdString("Le thème « " + std::string(theme.Titre) +
                                                      " » donne les grilles " +
                                                      generateur::FormesEnClair(theme) + "."));
            return;
        }
        const int force = FormGenerer->Force();
        // value() throws when there is no seed, so the line relies on an accepted dialog having
        // left a valid one.
        const std::uint64_t graine = FormGenerer->Graine().value();
        std::optional<generateur::TGrilleGeneree> generee;
        generateur::TSuiviTirages suivi;
        // Large grids and the hardest Forces take seconds: off the window's
        // thread, with a way out that leaves the grid on display as it was.
        const bool faite = ExecuterSuivi(
            this, QStringLiteral("Génération de la grille…"),
            [&] { generee = generateur::Generer(theme, forme, force, graine, &suivi); },
            suivi.Annule,
            [&suivi] { return QStringLiteral("Grilles essayées : %1").arg(suivi.Essais.load()); });
        // Two failures are kept apart: false here means the work did not finish, and nothing more
        // is said; a finished run with generee still empty found no grid, and gets a message.
        if (!faite) {
            return;
        }
        if (!generee) {
            dialogues_->Erreur(QString::fromStdString(generateur::MessageSansGrille(forme, force)));
            return;
        }
        const generateur::TGrilleGeneree& grille = *generee;
        Q_ASSERT(grille.Document.Forme == forme);
        // As "&Nouveau": without a file name the grid on display stays.
        const QString chemin = dialogues_->ChoisirFichierAEnregistrer(
            DossierDe(NomFichier()) + VersQString(grille.Document.Titre.str()),
            grille.Document.Forme == kFormeGrd);
        if (!chemin.isEmpty()) {
            CreerPartieGeneree(partie_, grille, VersNomSysteme(chemin));
            NoterGrille(NomFichier());
        }
    });
}

void TForm1::Modifier1Click() {
    Garder([this] {
        // The shape is taken from the open grid and never asked for, so this command changes the
        // design within the same shape.
        TCartouche& cartouche = CartouchePour(Document().Forme);
        RemplirCartouche(cartouche, Document());
        if (dialogues_->Executer(cartouche) != QDialog::Accepted) {
            return;
        }
        // Starting from the open document rather than an empty one keeps whatever RecupGrille does
        // not overwrite.
        TDocGrille conception = Document();
        RecupGrille(cartouche, conception);
        if (partie_.ChangerConception(conception, DemanderRemplacement())) {
            NoterGrille(NomFichier());
        }
    });
}

}  // namespace amarovelis
