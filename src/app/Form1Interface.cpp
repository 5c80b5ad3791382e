// The main window's controls and menus, at the positions and sizes the users'
// guide shows them.
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "Form1.hpp"
#include "IllustrationsRegles.hpp"
#include "MemoImprime.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// The families are in order of preference: the second serves where the first is not installed. The
// size is in pixels, not points, because the controls have fixed pixel positions and text that
// grew with the screen's resolution would overflow them.
QFont PoliceFenetre() {
    QFont police;
    police.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    police.setPixelSize(11);
    return police;
}

// The right-hand controls were laid out for "Segoe UI"; Liberation Sans is the
// closest face that Debian ships with the program's fonts.
QFont PoliceControles() {
    QFont police;
    police.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")});
    police.setPixelSize(12);
    return police;
}

// The rectangle is in the parent's coordinates. The font is set here because a child otherwise
// inherits the window's serif face from the client area.
QCheckBox* CaseACocher(QWidget* parent, const QString& texte, QRect geometrie) {
    auto* boite = new QCheckBox(texte, parent);
    boite->setGeometry(geometrie);
    boite->setFont(PoliceControles());
    return boite;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const QIcon& icone, QRect geometrie) {
    auto* bouton = new QPushButton(icone, texte, parent);
    bouton->setGeometry(geometrie);
    bouton->setFont(PoliceControles());
    bouton->setEnabled(false);
    // Reached by Tab but not by a click: a mouse press on a button leaves the keyboard with the
    // board, so marks can still be typed there afterwards.
    bouton->setFocusPolicy(Qt::TabFocus);
    return bouton;
}

// The picture is drawn at its own size from the top left corner. The rectangle neither scales nor
// centres it: a smaller picture leaves a blank margin at the right and bottom, a larger one is
// cut.
QLabel* Illustration(QWidget* parent, const QPixmap& image, QRect geometrie) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometrie);
    label->setPixmap(image);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// Everything is placed by absolute coordinates, without layouts, so moving or resizing one control
// means checking its neighbours by hand. The controls must exist before any code that shows a grid
// or enables commands, since these use the pointers set here.
void TForm1::ConstruireControles() {
    auto* client = new QWidget(this);
    // Fixed because nothing here would follow a resize. The coordinates below have to stay within
    // it: the rightmost control ends at 792 + 193 = 985 of 1027, the board's frame at 10 + 680 =
    // 690 of 745.
    client->setFixedSize(1027, 745);
    client->setFont(PoliceFenetre());
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // The frame's line is 3 pixels wide and the board is moved to (3, 3) so as not to cover it.
    // That leaves 551 - 6 = 545 by 680 - 6 = 674 pixels for the board; a change to the line width
    // has to be carried over to the move.
    Panel1 = new QFrame(client);
    Panel1->setGeometry(10, 10, 551, 680);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(3);
    Image1 = new TVuePlateau(Panel1);
    Image1->move(3, 3);

    // Each box has its illustration just below it, but the numbers in the names do not match:
    // CheckBox2 goes with Image3, CheckBox1 with Image2 and CheckBox3 with Image4.
    CheckBox2 = CaseACocher(client, QStringLiteral("Mettre les 'N' si un  'O' découvert"),
                            {576, 16, 210, 17});
    Image3 = Illustration(client, IllustrationBarrerLigneColonne(), {584, 40, 170, 70});
    CheckBox1 = CaseACocher(client, QStringLiteral("Mettre le 'O' si 4 'N' découverts"),
                            {792, 16, 193, 17});
    Image2 = Illustration(client, IllustrationDeduireOui(), {792, 40, 170, 70});
    CheckBox3 = CaseACocher(client, QStringLiteral("Mettre les 'N' des zones en rapport "),
                            {576, 121, 210, 17});
    Image4 = Illustration(client, IllustrationReporterNonZones(), {584, 144, 200, 70});

    GroupBox1 = new QGroupBox(client);
    GroupBox1->setGeometry(792, 120, 169, 161);
    // Its font before its title: measured in the window's font, the title
    // would load a face that nothing on screen uses.
    GroupBox1->setFont(PoliceControles());
    GroupBox1->setTitle(QStringLiteral("Assistants"));
    // Five buttons 27 pixels apart fill the group's fixed height. They share
    // one icon: the style reads its pictures for every icon it makes. An arrow
    // onward, which every style draws ("go-next" in a desktop theme).
    const QIcon assistant = style()->standardIcon(QStyle::SP_ArrowForward);
    // Coordinates are now relative to the group. The tops run 20, 47, 74, 101, 128, so the last
    // button ends at 153 of 161; a sixth would end at 180 and needs a taller group. BtAssistant4
    // stands above BtAssistant3, so the numbers do not give the order on screen.
    BtAssistant1 =
        Bouton(GroupBox1, QStringLiteral("&Vrai-Faux- < et >"), assistant, {24, 20, 129, 25});
    BtAssistant2 =
        Bouton(GroupBox1, QStringLiteral("&Chronologique"), assistant, {24, 47, 129, 25});
    BtAssistant4 = Bouton(GroupBox1, QStringLiteral("&Ecarts"), assistant, {24, 74, 129, 25});
    BtAssistant3 = Bouton(GroupBox1, QStringLiteral("&Déductions"), assistant, {24, 101, 129, 25});
    BtAssistantOuBien =
        Bouton(GroupBox1, QStringLiteral("&Ou bien"), assistant, {24, 128, 129, 25});

    // These two fill the row up to the group with gaps of 6 pixels: 584 + 82 = 666, next at 672,
    // then 672 + 114 = 786 with the group at 792. A longer label has no spare room.
    BtBack = Bouton(client, QStringLiteral("&annuler"),
                    style()->standardIcon(QStyle::SP_BrowserReload), {584, 230, 82, 37});
    BtEfface = Bouton(client, QStringLiteral("Effacer Grille"),
                      style()->standardIcon(QStyle::SP_DialogCancelButton), {672, 230, 114, 37});

    // Its font before its parent: the editor lays its empty text out as it
    // is made, and in the window's font would load a face nothing shows.
    Memoindice = new QPlainTextEdit;
    Memoindice->setFont(PoliceMemoIndices());
    // From here on the client area owns the editor and will delete it; until this call nothing
    // does.
    Memoindice->setParent(client);
    Memoindice->setGeometry(QRect(QPoint(584, 288), kTailleMemoIndices));
    Memoindice->setReadOnly(true);
    Memoindice->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With the bar shown at all times the text width is constant, so the clues wrap at the same
    // places whether or not they fill the panel.
    Memoindice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memoindice->setPlainText(QString());

    // A click and a key on the board arrive by two signals but end in the same ExecuterMarque. The
    // buttons share their slots with the menu entries of the same meaning, so a change to a slot
    // affects both.
    connect(Image1, &TVuePlateau::CaseEnfoncee, this, &TForm1::Image1CaseEnfoncee);
    connect(Image1, &TVuePlateau::MarqueClavier, this, &TForm1::MarquerAuClavier);
    connect(BtAssistant1, &QPushButton::clicked, this, &TForm1::BtAssistant1Click);
    connect(BtAssistant2, &QPushButton::clicked, this, &TForm1::BtAssistant2Click);
    connect(BtAssistant3, &QPushButton::clicked, this, &TForm1::BtAssistant3Click);
    connect(BtAssistant4, &QPushButton::clicked, this, &TForm1::BtAssistant4Click);
    connect(BtBack, &QPushButton::clicked, this, &TForm1::BtBackClick);
    connect(BtEfface, &QPushButton::clicked, this, &TForm1::Effacer1Click);

    // "Effacer Grille" is the window's cancel button: Esc presses it while it is enabled.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, [this] {
        if (BtEfface->isEnabled()) {
            // Goes through the button rather than calling the slot, so the press is visible and
            // clicked leads to Effacer1Click, which still asks for confirmation.
            BtEfface->animateClick();
        }
    });
}

// Has to run before ConstruireHypotheses and ConstruireGrillesRecentes, which append their entries
// to Grille1 and Fichier1. The order of the calls is therefore the order of the entries.
void TForm1::ConstruireMenus() {
    // The last argument is the state before any grid is open: true for commands that need none,
    // such as "&Nouveau" or the help, false for those that act on the open grid. The slots take no
    // argument, so the checked flag sent by triggered is dropped.
    auto action = [this](QMenu* menu, const QString& texte, void (TForm1::*gestionnaire)(),
                         bool active) {
        QAction* a = menu->addAction(texte);
        a->setEnabled(active);
        connect(a, &QAction::triggered, this, gestionnaire);
        return a;
    };

    Fichier1 = menuBar()->addMenu(QStringLiteral("&Fichier"));
    Nouveau1 = action(Fichier1, QStringLiteral("&Nouveau"), &TForm1::Nouveau1Click, true);
    Nouvellegrillegeneree1 = action(Fichier1, QStringLiteral("Nouvelle grille &générée..."),
                                    &TForm1::Nouvellegrillegeneree1Click, true);
    Fichier1->addSeparator();
    Ouvrir1 = action(Fichier1, QStringLiteral("&Ouvrir..."), &TForm1::Ouvrir1Click, true);
    Fermer1 = action(Fichier1, QStringLiteral("&Fermer"), &TForm1::Fermer1Click, false);
    Fichier1->addSeparator();
    Enregistrer1 =
        action(Fichier1, QStringLiteral("&Enregistrer"), &TForm1::Enregistrer1Click, false);
    // The mnemonic is on the "r" because "&Enregistrer" just above already uses the "E" in this
    // menu.
    Enregistrersous1 = action(Fichier1, QStringLiteral("En&registrer sous..."),
                              &TForm1::Enregistrersous1Click, false);
    Fichier1->addSeparator();
    Imprimer1 = action(Fichier1, QStringLiteral("&Imprimer"), &TForm1::Imprimer1Click, false);
    Fichier1->addSeparator();
    Quitter1 = action(Fichier1, QStringLiteral("&Quitter"), &TForm1::Quitter1Click, true);

    Grille1 = menuBar()->addMenu(QStringLiteral("&Grille"));
    // Names and slots cross here: the action Assistant2 runs BtAssistant1Click and Assistant1 runs
    // BtAssistant2Click. The texts are what agree with the buttons, so match an entry to its slot
    // by text, not by number.
    Assistant2 = action(Grille1, QStringLiteral("Assistant &Vrai-Faux- < et > "),
                        &TForm1::BtAssistant1Click, false);
    Assistant1 = action(Grille1, QStringLiteral("Assistant &Chronologique"),
                        &TForm1::BtAssistant2Click, false);
    Assistant3 =
        action(Grille1, QStringLiteral("Assistant &Déductions"), &TForm1::BtAssistant3Click, false);
    Assistant4 =
        action(Grille1, QStringLiteral("Assistant &Ecarts"), &TForm1::BtAssistant4Click, false);
    Grille1->addSeparator();
    Annulerindice1 = action(Grille1, QStringLiteral("Annuler indice"), &TForm1::BtBackClick, false);
    // The shortcut belongs to the action, so Ctrl+Z does nothing while the action is disabled.
    Annulerindice1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulerindice1->setShortcutContext(Qt::WindowShortcut);
    Modifier1 = action(Grille1, QStringLiteral("&Modifier grille"), &TForm1::Modifier1Click, false);
    Effacer1 = action(Grille1, QStringLiteral("&Effacer la grille"), &TForm1::Effacer1Click, false);

    Aide1 = menuBar()->addMenu(QStringLiteral("&Aide"));
    AideAmarovelis1 =
        action(Aide1, QStringLiteral("Aide Amarovelis"), &TForm1::AideAmarovelis1Click, true);
    Aide1->addSeparator();
    AProposdAmarovelis1 = action(Aide1, QStringLiteral("A Propos d'Amarovelis"),
                                 &TForm1::AProposdAmarovelis1Click, true);

    // Belongs to no menu bar: Image1CaseEnfoncee opens it at the mouse, and only over a cell of an
    // open grid. That is why its three entries can stay enabled, unlike the grid commands above.
    PopupMenu1 = new QMenu(this);
    Non1 = PopupMenu1->addAction(QStringLiteral("Non"));
    oui1 = PopupMenu1->addAction(QStringLiteral("Oui"));
    Blanc1 = PopupMenu1->addAction(QStringLiteral("Blanc"));
    connect(Non1, &QAction::triggered, this, &TForm1::Non1Click);
    connect(oui1, &QAction::triggered, this, &TForm1::oui1Click);
    connect(Blanc1, &QAction::triggered, this, &TForm1::Blanc1Click);
}

}  // namespace amarovelis
