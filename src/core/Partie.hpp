// The grid session: the one document, its file name and modified flag, and
// every command a person gives to a grid. The main window and amarovelis-grd
// are front ends of it: they turn their input into these calls and their
// listeners into pixels or text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "FichierSysteme.hpp"
#include "Hypotheses.hpp"
#include "Retablissement.hpp"

namespace amarovelis {

class TMarqueur;
struct TPaireMarquee;
struct TRegles;

class TPartie {
  public:
    // No grid yet; nomFichier is where the open and save dialogs start.
    explicit TPartie(std::string nomFichier = {});
    // A session on a document already in hand, such as one built from JSON.
    TPartie(const TDocGrille& doc, std::string nomFichier);

    const TDocGrille& Document() const { return doc_; }
    const std::string& NomFichier() const { return nomFichier_; }
    bool GrilleOuverte() const { return doc_.GrilleOuverte(); }
    // Undo and erase have something to take back.
    bool PeutAnnuler() const { return doc_.GrilleOuverte() && doc_.IndexJournal > 1; }
    // Redo has undone moves to put back.
    bool PeutRetablir() const { return doc_.GrilleOuverte() && retablir_.PeutRetablir(); }

    // Listeners are told after each command; they must outlive the session or
    // be removed first.
    void AjouterEcouteur(IEcouteurPartie& ecouteur);
    void RetirerEcouteur(IEcouteurPartie& ecouteur);

    // Files. Each throws ErreurFichier and then leaves the session as it was.
    // Reads the record into a copy, replays its journal, and only then makes
    // it the grid with nom as its file name.
    void Ouvrir(const std::string& nom);
    // No grid any more; the file name stays, for the next dialog.
    void Fermer();
    // A grid that differs from its file: closing or opening another asks first.
    bool DoitProposerEnregistrement() const;
    // Asked when a save would replace a file that another program changed
    // since the session read or wrote it (the name is given): true replaces it.
    using TRemplacerFichierChange = std::function<bool(const std::string& nom)>;
    // Saves under the file name, given the ".GRD" suffix once the file is
    // written. A file changed by another program is replaced only if remplacer
    // says so (without remplacer, it is); false when declined, nothing written
    // and Modifie kept.
    bool Enregistrer(const TRemplacerFichierChange& remplacer = {});
    // The chosen name becomes the grid's, with its suffix, before the write:
    // after a failure the next save tries it again, never the previous file,
    // which the person chose not to overwrite. Whatever file bears that name
    // is the one they agreed to replace.
    void EnregistrerSous(const std::string& nom);
    // A new grid of the design's names and texts, no move, saved under nom.
    void Creer(const TDocGrille& conception, const std::string& nom);
    // The design's names and texts replace the grid's; the marks stay on
    // their cells; the grid is saved as Enregistrer saves it.
    bool ChangerConception(const TDocGrille& conception,
                           const TRemplacerFichierChange& remplacer = {});

    // What a front end answers when another grid is to take this one's place.
    struct TQuestionsOuverture {
        // The grid differs from its file: true saves it first.
        std::function<bool()> Enregistrer;
        // That save would replace a file another program changed.
        TRemplacerFichierChange Remplacer;
        // The file to open, asked once the save is settled; empty opens nothing.
        std::function<std::string()> Fichier;
    };
    struct TOuverture {
        bool Ouverte = false;
        // The name the previous grid was saved under, when it was.
        std::optional<std::string> Enregistree;
    };
    // The one way every front end opens a grid in place of the one in hand: a
    // grid that differs from its file is offered to be saved first, and when
    // that save is declined nothing is opened; when it fails, ErreurFichier
    // leaves the grid in hand as it was.
    TOuverture OuvrirAutre(const TQuestionsOuverture& questions);

    // Marks. kOui and kNon run the rules after their mark, kBlanc marks only.
    // Nothing happens without a grid or on a cell outside the zones.
    TResultatCommande Marquer(TMarque commande, const TCellule& cellule, const TRegles& regles);
    // The "Oui" or "Non" command on a cell, as a pair places it; other marks
    // place nothing.
    TResultatCommande PlacerCase(const TCellule& cellule, TMarque marque, const TRegles& regles);
    TResultatCommande PlacerParNoms(std::string_view a, std::string_view b, TMarque marque,
                                    const TRegles& regles);
    // The pairs in their order, each seeing the marks of the ones before:
    // one command, one notice.
    TResultatCommande PlacerPaires(const std::vector<TPaireMarquee>& paires, const TRegles& regles);
    // Takes back the newest move.
    TResultatCommande Annuler();
    // Takes back every move.
    TResultatCommande Effacer();
    // Puts back the move undone last. Undo and erase keep the moves they take
    // back until a command writes a new move or another grid is opened,
    // created or closed; nothing of it goes into the file.
    TResultatCommande Retablir();

    // Hypotheses: save points of the journal, nested up to nine. Undo or
    // erase below a point drops it; another grid starts without any.
    const THypotheses& Hypotheses() const { return hypotheses_; }
    bool PeutPoserHypothese() const {
        return doc_.GrilleOuverte() && hypotheses_.Profondeur() < kHypothesesMaximum;
    }
    // A point after the moves made so far.
    TResultatCommande PoserHypothese();
    // Takes the board back to the innermost point in one command and drops
    // the point; the moves taken back go to redo, as undo's do.
    TResultatCommande AbandonnerHypothese();
    // Keeps the moves made since the innermost point and drops the point.
    TResultatCommande GarderHypothese();

  private:
    struct TEtat {
        decltype(TDocGrille::Cases) Cases;
        int IndexJournal;
        bool Modifie;
        std::string NomFichier;
        std::vector<int> Hypotheses;
    };
    TEtat Etat() const;
    // Tells the listeners what differs from the state before the command.
    enum class TPortee { Marques, Grille, Fermeture };
    void Signaler(const TEtat& avant, TPortee portee);
    // Runs marks with one marker as one command: one notice, one result.
    using TMarques = std::function<void(TMarqueur&, TResultatCommande&)>;
    TResultatCommande ExecuterMarques(const TRegles& regles, const TMarques& marques);
    void PlacerCaseSans(TMarqueur& marqueur, const TCellule& cellule, TMarque marque,
                        TResultatCommande& resultat);
    // Writes under the file name, which takes its suffix once written.
    void Sauver();

    TDocGrille doc_;
    std::string nomFichier_;
    // The file as the session last read or wrote it, to tell another
    // program's change.
    std::optional<TIdentiteFichier> identite_;
    std::vector<IEcouteurPartie*> ecouteurs_;
    TPileRetablir retablir_;
    THypotheses hypotheses_;
};

}  // namespace amarovelis
