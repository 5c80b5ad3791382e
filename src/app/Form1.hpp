// The main window: owns the one grid document, draws its board, and turns the
// user's commands into calls of the core.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "ContexteAssistant.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace amarovelis {

class TVuePlateau;
class TCartouche;
class TFormPub;
class TFormAssistant;
class TFormAssistOuiNon;
class TFormAssistDeduc;
class TFormAssistEcart;

class TForm1 : public QMainWindow, public IContexteAssistant {
    Q_OBJECT
  public:
    // dialogues answers every box and file dialog; the real ones when null.
    explicit TForm1(const QString& dossierDonnees, std::unique_ptr<IDialogues> dialogues = nullptr);
    ~TForm1() override;

    TDocGrille& Document() { return doc_; }
    const TDocGrille& Document() const override { return doc_; }
    IDialogues& Dialogues() override { return *dialogues_; }
    TRegles Regles() const;

    // State kept beside the document.
    QString DossierDonnees;
    QString NomFichier;
    bool EnDemarrage = false;
    QString ZoneCourante = QStringLiteral("HZ");
    int LigneCourante = 1;
    int ColonneCourante = 1;
    int SourisX = 0;
    int SourisY = 0;

    // Controls, named as the users' documentation names them.
    QFrame* Panel1 = nullptr;
    TVuePlateau* Image1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BtAssistant1 = nullptr;
    QPushButton* BtAssistant2 = nullptr;
    QPushButton* BtAssistant3 = nullptr;
    QPushButton* BtAssistant4 = nullptr;
    QPushButton* BtBack = nullptr;
    QPushButton* BtEfface = nullptr;
    QPlainTextEdit* Memoindice = nullptr;

    QMenu* Fichier1 = nullptr;
    QAction* Nouveau1 = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* Fermer1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QAction* Enregistrersous1 = nullptr;
    QAction* Imprimer1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* Grille1 = nullptr;
    QAction* Assistant1 = nullptr;
    QAction* Assistant2 = nullptr;
    QAction* Assistant3 = nullptr;
    QAction* Assistant4 = nullptr;
    QAction* Annulerindice1 = nullptr;
    QAction* Modifier1 = nullptr;
    QAction* Effacer1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* AideAmarovelis1 = nullptr;
    QAction* AProposdAmarovelis1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Non1 = nullptr;
    QAction* oui1 = nullptr;
    QAction* Blanc1 = nullptr;

    // The secondary windows, created at start in this order after this one.
    TCartouche* Cartouche = nullptr;
    TFormPub* FormPub = nullptr;
    TFormAssistant* FormAssistant = nullptr;
    TFormAssistOuiNon* FormAssistOuiNon = nullptr;
    TFormAssistDeduc* FormAssistDeduc = nullptr;
    TFormAssistEcart* FormAssistEcart = nullptr;

    // File commands.
    void ProposerEnregistrement();
    void Nouveau1Click();
    void Ouvrir1Click();
    void Fermer1Click();
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void Modifier1Click();
    void Imprimer1Click();
    void Quitter1Click();

    // The board.
    void AfficherGrille();
    void ChargerIndice();
    void Image1MouseMove(int x, int y);
    void Image1MouseDown(int x, int y, QPoint global);
    void Non1Click();
    void oui1Click();
    void Blanc1Click();
    void BtBackClick();
    void Effacer1Click();
    // Sets the current cell and runs the "Non" or "Oui" command on it, as the
    // assistants place their findings.
    void PlacerCase(const TCellule& cellule, TMarque marque);
    void PlacerParNoms(const std::string& a, const std::string& b, TMarque marque);
    // The assistants' placement: every pair through the "Oui" and "Non"
    // commands, one redraw, a full journal told once.
    void PlacerPaires(const std::vector<TPaireMarquee>& paires) override;
    void MontrerApercu(const TApercu& apercu) override;

    void BtAssistant1Click();
    void BtAssistant2Click();
    void BtAssistant3Click();
    void BtAssistant4Click();
    void AideAmarovelis1Click();
    void AProposdAmarovelis1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConstruireControles();
    void ConstruireMenus();
    void ConstruireFenetresSecondaires();
    void FormCreate();
    void FormShow();
    bool FormClose();

    // Runs a command; a file or conversion failure becomes the "Erreur" box and
    // ends the command, the document left as it was. False on failure.
    bool Garder(const std::function<void()>& commande);

    void ActiverCommandesGrille(bool actives);
    void ActiverAnnulation();
    void RafraichirPlateau();
    // Runs one mark command on the current cell and shows its outcome.
    void ExecuterMarque(const std::function<void(TMarqueur&, const TCellule&)>& commande);
    std::optional<TCellule> CelluleCourante() const;
    void DefinirCelluleCourante(const TCellule& cellule);
    void MarquerAuClavier(char marque);

    TDocGrille doc_;
    std::unique_ptr<IDialogues> dialogues_;
    bool premierAffichage_ = true;
};

// The one main window of the run, for the windows that need to reach it.
extern TForm1* Form1;

// The warning given once per command when the journal cannot take a move.
QString MessageJournalPlein();

}  // namespace amarovelis
