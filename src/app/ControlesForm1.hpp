// The main window's controls and secondary windows, named as the users'
// documentation names them. The window owns them through Qt's parent links;
// tests reach them through TForm1::Controles().
#pragma once

#include "FenetreDifferee.hpp"

class QAction;
class QCheckBox;
class QDockWidget;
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
class TFormAssistOuBien;
class TFormIndiceSuivant;
class TFormResolution;
class TPanneauCarnet;
class TFormGenerer;

struct TControlesForm1 {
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
    QPushButton* BtAssistantOuBien = nullptr;
    QPushButton* BtBack = nullptr;
    QPushButton* BtEfface = nullptr;
    QPlainTextEdit* Memoindice = nullptr;

    QMenu* Fichier1 = nullptr;
    QAction* Nouveau1 = nullptr;
    QAction* Nouvellegrillegeneree1 = nullptr;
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
    QAction* AssistantOuBien1 = nullptr;
    QAction* VerifierGrille1 = nullptr;
    QAction* IndiceSuivant1 = nullptr;
    QAction* ResoudrePasAPas1 = nullptr;
    QAction* RevenirAvantErreur1 = nullptr;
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
    QAction* Retablir1 = nullptr;
    QAction* Hypothese1 = nullptr;
    QAction* Abandonnerhypothese1 = nullptr;
    QAction* Garderhypothese1 = nullptr;
    QAction* AfficherContradictions1 = nullptr;
    QMenu* GrillesRecentes1 = nullptr;
    QAction* Reappliquer1 = nullptr;
    // "Indices retenus", docked right of the board.
    QDockWidget* DockCarnet = nullptr;
    TPanneauCarnet* PanneauCarnet = nullptr;
    // The status line: what is wrong on the board, and the cell being read.
    QLabel* LabelContradictions = nullptr;
    QLabel* LabelCase = nullptr;

    // The secondary windows, each made when first used (the About window as
    // the splash, once the main window is on screen).
    TFenetreDifferee<TCartouche> Cartouche;
    // The design dialog of the last other shape asked for; null until then.
    TCartouche* CartoucheForme = nullptr;
    TFenetreDifferee<TFormPub> FormPub;
    TFenetreDifferee<TFormAssistant> FormAssistant;
    TFenetreDifferee<TFormAssistOuiNon> FormAssistOuiNon;
    TFenetreDifferee<TFormAssistDeduc> FormAssistDeduc;
    TFenetreDifferee<TFormAssistEcart> FormAssistEcart;
    TFenetreDifferee<TFormAssistOuBien> FormAssistOuBien;
    TFenetreDifferee<TFormIndiceSuivant> FormIndiceSuivant;
    TFenetreDifferee<TFormResolution> FormResolution;
    TFenetreDifferee<TFormGenerer> FormGenerer;
};

}  // namespace amarovelis
