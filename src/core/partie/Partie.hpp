// The grid session: the one document, its file name and modified flag, and
// every command a person gives to a grid. The main window and amarovelis-grd
// are front ends of it: they turn their input into these calls and their
// listeners into pixels or text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "FichierGrille.hpp"
#include "FichierSysteme.hpp"
#include "Hypotheses.hpp"
#include "Retablissement.hpp"
#include "indices/Carnet.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Proposition.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"

namespace amarovelis {

class TMarqueur;
struct TPaireMarquee;
struct TRegles;

// "Revenir avant l'erreur": the move since which the board contradicts the
// clues, what was said, and the moves undone.
struct TRetourAvantErreur {
    std::optional<int> Coup;
    std::string Message;
    TResultatCommande Resultat;
};

class TPartie {
  public:
    // No grid yet; nomFichier is where the open and save dialogs start.
    explicit TPartie(std::string nomFichier = {});
    // A session on a document already in hand, such as one built from JSON;
    // saved in the format the name's suffix says.
    TPartie(const TDocGrille& doc, std::string nomFichier);

    const TDocGrille& Document() const { return doc_; }
    const std::string& NomFichier() const { return nomFichier_; }
    // The format the grid is saved in: the one it was read in, or the one
    // chosen at "En&registrer sous...".
    TFormatGrille Format() const { return format_; }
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
    // Reads the file, of either format, into a copy, replays its journal, and
    // only then makes it the grid with nom as its file name. A ".GRD" has its
    // notebook beside it, a ".grille" inside.
    void Ouvrir(const std::string& nom);
    // No grid any more; the file name stays, for the next dialog.
    void Fermer();
    // A grid that differs from its file: closing or opening another asks first.
    bool DoitProposerEnregistrement() const;
    // Asked when a save would replace a file that another program changed
    // since the session read or wrote it (the name is given): true replaces it.
    using TRemplacerFichierChange = std::function<bool(const std::string& nom)>;
    // Saves under the file name in the grid's format, given its suffix
    // (".GRD" or ".grille") once the file is written. A file changed by another program is replaced
    // only if remplacer says so (without remplacer, it is); false when declined, nothing written
    // and Modifie kept.
    bool Enregistrer(const TRemplacerFichierChange& remplacer = {});
    // The chosen name becomes the grid's, with its suffix, before the write:
    // after a failure the next save tries it again, never the previous file,
    // which the person chose not to overwrite. Whatever file bears that name
    // is the one they agreed to replace.
    // The format is the one the name's suffix says.
    void EnregistrerSous(const std::string& nom);
    void EnregistrerSous(const std::string& nom, TFormatGrille format);
    // A new grid of the design's names and texts, no move, saved under nom
    // in the format its suffix says.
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
    // "Back to move N": takes back, newest first, every move after the first
    // nombreCoups. Every way back through the journal (undo, erase, an
    // abandoned hypothesis, "Revenir avant l'erreur") goes through it: the
    // moves go to redo with their reasons, and the save points past the
    // journal are dropped.
    TResultatCommande RevenirAuCoup(int nombreCoups);
    // Takes back every move.
    TResultatCommande Effacer();
    // Puts back the move undone last. Undo and erase keep the moves they take
    // back until a command writes a new move or another grid is opened,
    // created or closed; nothing of it goes into the file.
    TResultatCommande Retablir();

    // Clues (PartieIndices.cpp). Places the proposals in order through the
    // "Oui" and "Non" commands, as one command, then runs the follow-up
    // search on the new board. With a clue, the clue joins the notebook
    // (unless there) and each move records it as its reason.
    indices::TResultatPlacement PlacerPropositions(
        const std::vector<indices::TProposition>& propositions, const TRegles& regles,
        const std::optional<indices::TIndiceGrille>& indice = {},
        const indices::TSuitePlacement& suite = {});
    // A clue's own proposals against the board, placed so.
    indices::TResultatPlacement PlacerIndice(const indices::TIndiceGrille& indice,
                                             const TRegles& regles);
    // "Réappliquer les indices": every ticked clue's proposals, then the
    // deductions search, placed, pass after pass until one places nothing.
    indices::TResultatReapplication Reappliquer(const TRegles& regles);

    // The notebook, written beside the grid whenever the grid is saved.
    const indices::TCarnet& Carnet() const { return carnet_; }
    // "Retenir": the clue joins the notebook, nothing placed; its number.
    int RetenirIndice(const indices::TIndiceGrille& indice);
    bool RetirerIndice(int numero);
    bool CocherIndice(int numero, bool coche);
    // An empty notebook of this grid in place of another grid's, which the
    // next save replaces.
    void RemplacerCarnet();
    // What opening the grid found in its notebook that the person must be
    // told once (another grid's, unreadable lines, reasons dropped); empty
    // when nothing. Taken: a second call gives nothing.
    std::string PrendreAvisCarnet();
    // Why a move was made, when the notebook knows.
    const indices::TRaison* RaisonCoup(int coup) const { return carnet_.Raison(coup); }
    // Solving. "Appliquer": the step's mark, as the "Oui" or "Non" command
    // places it.
    TResultatCommande Appliquer(const solveur::TEtape& etape, const TRegles& regles);
    // "Résoudre pas à pas": the next steps one after the other until the grid
    // is solved or no step is left, as one command; each mark is a move that
    // undo takes back.
    solveur::TResolution ResoudrePasAPas(const std::vector<indices::TIndiceGrille>& indices,
                                         const TRegles& regles);
    // Undoes back to the last move after which a solution still existed; the
    // moves undone are kept for redo. Nothing when the board agrees with the
    // clues or the clues alone admit no solution (Message says which).
    TRetourAvantErreur RevenirAvantErreur(const std::vector<indices::TIndiceGrille>& indices);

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
    // RevenirAuCoup without its notice, for commands that give their own.
    int Reculer(int nombreCoups);
    void PlacerCaseSans(TMarqueur& marqueur, const TCellule& cellule, TMarque marque,
                        TResultatCommande& resultat);
    // Writes under the file name, which takes its suffix once written, and
    // the notebook beside it.
    void Sauver();
    void LireCarnet(const std::string& nomGrille, const TDocGrille& doc);
    // A ".grille"'s notebook, from its text inside the file.
    void LireCarnetInterne(const std::string& texte, const TDocGrille& doc);
    void AccorderCarnet(const TDocGrille& doc);
    void SauverCarnet(const std::string& nomGrille);
    // Places each proposal with the marker, recording why each move was made.
    using TRaisons = std::map<int, indices::TRaison>;
    void PoserPropositions(TMarqueur& marqueur,
                           const std::vector<indices::TProposition>& propositions,
                           const std::string& origine, TResultatCommande& resultat,
                           TRaisons& raisons);
    // Tells the listeners of a notebook change made outside a marking command.
    void NotifierCarnet(bool modifieAvant);

    TDocGrille doc_;
    std::string nomFichier_;
    TFormatGrille format_ = TFormatGrille::Grd;
    // The ".grille" object as read: the fields this build does not know are
    // written back from it.
    std::string origine_;
    // The file as the session last read or wrote it, to tell another
    // program's change.
    std::optional<TIdentiteFichier> identite_;
    std::vector<IEcouteurPartie*> ecouteurs_;
    TPileRetablir retablir_;
    indices::TCarnet carnet_;
    std::string avisCarnet_;
    // The notebook changed during the command: the next notice says so.
    bool carnetChange_ = false;

    THypotheses hypotheses_;
};

}  // namespace amarovelis
