// The main window: a front end of the grid session. It turns the user's events
// into session commands and the session's notices into widgets.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AvisPartie.hpp"
#include "ContexteAssistant.hpp"
#include "ControlesForm1.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "EtatForm1.hpp"
#include "Marquage.hpp"
#include "MoteursDisponibles.hpp"
#include "Paires.hpp"
#include "Partie.hpp"
#include "PlaceurIndices.hpp"
#include "ReglagesAffichage.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Proposition.hpp"

namespace amarovelis {

// The controls and the state are private: the window changes them only in
// answer to the session's notices; tests read them through the accessors.
class TForm1 : public QMainWindow,
               public IContexteAssistant,
               public IPlaceurIndices,
               private IEcouteurPartie,
               private TControlesForm1,
               private TEtatForm1 {
    Q_OBJECT
  public:
    // dialogues answers every box and file dialog; the real ones when null.
    explicit TForm1(const QString& dossierDonnees, std::unique_ptr<IDialogues> dialogues = nullptr);
    ~TForm1() override;

    const TPartie& Partie() const { return partie_; }
    const TDocGrille& Document() const override { return partie_.Document(); }
    // The session's file name, as Qt spells paths.
    QString NomFichier() const;
    IDialogues& Dialogues() override { return *dialogues_; }
    TRegles Regles() const;

    const TControlesForm1& Controles() const { return *this; }
    const TEtatForm1& Etat() const { return *this; }
    // The grid to open once the window is shown and the splash has closed.
    void OuvrirAuDemarrage(const QString& chemin) { FichierAuDemarrage = chemin; }

    // File commands. The save prompt: false when the command that asked must
    // stop, because the person declined to replace a file another program
    // changed.
    bool ProposerEnregistrement();
    void Nouveau1Click();
    // "Nouvelle grille générée...": the generator's dialog, the grid made by
    // the core, saved where the person says with its notebook, and opened.
    void Nouvellegrillegeneree1Click();
    void Ouvrir1Click();
    // Opens a grid file as "&Ouvrir..." does once its dialog has answered,
    // with the same prompt and error boxes: from the command line, a drop,
    // "&Grilles récentes".
    void OuvrirFichier(const QString& chemin);
    void Fermer1Click();
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void Modifier1Click();
    void Imprimer1Click();
    // The commented solution's text on pages of its own, through the print dialog.
    void ImprimerSolutionCommentee(const QString& texte);
    void Quitter1Click();

    // The board. AfficherGrille draws the whole grid as the session holds it.
    void AfficherGrille();
    void ChargerIndice();
    // A press on the board: the pop-up commands on its cell.
    void Image1CaseEnfoncee(std::optional<TCellule> cellule, QPoint global);
    void Non1Click();
    void oui1Click();
    void Blanc1Click();
    void BtBackClick();
    void Effacer1Click();
    // Redo: the moves undo took away, in order, until a new move is written.
    void Retablir1Click();
    // Hypotheses: a save point, going back to it, keeping what followed.
    void Hypothese1Click();
    void Abandonnerhypothese1Click();
    void Garderhypothese1Click();
    // The assistants' way to the board: the session's clue command with the
    // ticked rules, one redraw and at most one full-journal warning per call;
    // the current cell is left on the last cell addressed.
    indices::TResultatPlacement PlacerPropositions(
        const std::vector<indices::TProposition>& propositions,
        const std::optional<indices::TIndiceGrille>& indice,
        const indices::TSuitePlacement& suite) override;
    void RetenirIndice(const indices::TIndiceGrille& indice) override;
    // Pairs of names placed as the companion's play lines place them.
    void PlacerPaires(const std::vector<TPaireMarquee>& paires);
    void PlacerParNoms(const std::string& a, const std::string& b, TMarque marque);
    void PlacerCase(const TCellule& cellule, TMarque marque);
    void MontrerApercu(const TApercu& apercu) override;

    // "&Réappliquer les indices" (F5): the ticked clues of the notebook and
    // the deductions, placed until nothing more comes; the count goes to the
    // status line.
    void Reappliquer1Click();
    // Why the cell holds its mark: the reason of the last move on it, when
    // the notebook knows one; empty otherwise.
    QString RaisonCase(const TCellule& cellule) const;

    void BtAssistant1Click();
    void BtAssistant2Click();
    void BtAssistant3Click();
    void BtAssistant4Click();
    // Solving (Form1Solveur.cpp), on the notebook's ticked clues.
    void BtAssistantOuBienClick();
    void PlacerIndice(const indices::TIndiceGrille& indice) override;
    // The count of solutions in an "Information" box; the cells on which two
    // differ outlined while it is open.
    void VerifierGrille1Click();
    // The next step outlined and said; placed only on "Appliquer".
    void IndiceSuivant1Click();
    // The steps as moves, until solved or stuck; their list shown after.
    void ResoudrePasAPas1Click();
    void RevenirAvantErreur1Click();
    void AideAmarovelis1Click();
    void AProposdAmarovelis1Click();

    // Contradictions: outlined over the board and told in the status line
    // after every command, while "Afficher les contradictions" is ticked.
    void AfficherContradictions1Click();
    void MontrerContradictions();

    // "Grilles récentes": the grids opened or saved last, newest first.
    const QStringList& GrillesRecentes() const { return affichage_.GrillesRecentes; }
    void OuvrirGrilleRecente(const QString& chemin);
    void RetirerGrillesIntrouvables();

  signals:
    // The window's first picture is on screen: what it did not need can come.
    void PremierAffichage();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    // The question before a save replaces a file another program changed.
    TPartie::TRemplacerFichierChange DemanderRemplacement();
    // "Voulez-vous enregistrer la grille :", answered.
    bool ConfirmerEnregistrement();
    // The one open path: the session offers to save the grid in hand, then
    // opens the file choisir names (none when it is empty).
    void OuvrirGrille(const std::function<QString()>& choisir);
    void ConstruireControles();
    void ConstruireMenus();
    void ConstruireFenetresSecondaires();
    void FormCreate();
    void FormShow();
    void ApresPremierAffichage();
    bool FormClose();
    void OuvrirFichierAuDemarrage();
    // On a first start, the generated grids of GrillesDeDepart.hpp.
    void CreerGrillesDeDepart();

    // Runs a command; a file or conversion failure becomes the "Erreur" box and
    // ends the command, the document left as it was. False on failure.
    bool Garder(const std::function<void()>& commande);

    // The one place where the session's notices reach the widgets.
    void PartieChangee(const TAvisPartie& avis) override;
    void AfficherSansGrille();
    void ActiverCommandesGrille(bool actives);
    // Why an engine's commands are off on the grid's shape; empty when they
    // work there, or with no grid.
    QString RefusMoteur(TMoteur moteur) const;
    // The design dialog of a shape: the one made at start-up for 4 x 5, else
    // one made for that shape.
    TCartouche& CartouchePour(TForme forme);
    void ActiverAnnulation();
    // After a command on the same grid: the cells it changed drawn again,
    // and what follows the marks.
    void RafraichirPlateau(const std::vector<TCellule>& cases);
    void MontrerSuitesPlateau();
    // Runs one pop-up command on the current cell.
    void ExecuterMarque(TMarque commande);
    void SignalerJournalPlein(const TResultatCommande& resultat);
    void MarquerAuClavier(char marque);
    void ConstruireRetablir();
    void ConstruireHypotheses();
    void MontrerHypotheses();
    void ConstruireSolveur();
    void ActiverSolveur(bool actives);
    void ConstruireLecture();
    void MontrerCelluleLue();
    void ConstruireGrillesRecentes();
    void ConstruireCarnet();
    void MontrerCarnet();
    void MontrerIndiceChoisi(int numero);
    // What opening found in the notebook, told once.
    void DireAvisCarnet();
    void RemplirGrillesRecentes();
    void NoterGrille(const QString& chemin);

    std::unique_ptr<IDialogues> dialogues_;
    TPartie partie_;
    bool premierAffichage_ = true;
    // The board shows the preview of the panel's selected clue.
    bool apercuCarnet_ = false;
    TReglagesAffichage affichage_;
};

}  // namespace amarovelis
