// Start-up state, layout, settings and closing of the main window.
#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIODevice>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QObjectList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <utility>

#include "Banc.hpp"
#include "Cartouche.hpp"
#include "DialoguesFactices.hpp"
#include "Form1.hpp"
#include "FormPub.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// Writes the bytes as they are, with no line-end translation. The QFile closes when the function
// returns, so the content is on disk before the caller builds a window that reads it. QVERIFY
// needs a void function, and a failure leaves this helper only.
void EcrireIni(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// The five assistant buttons, returned as plain QWidget pointers because the caller only looks at
// their enabled state.
QList<QWidget*> CommandesGrille(TForm1& f) {
    return {f.Controles().BtAssistant1, f.Controles().BtAssistant2, f.Controles().BtAssistant3,
            f.Controles().BtAssistant4, f.Controles().BtAssistantOuBien};
}

}  // namespace

void TestFenetre::etatInitial() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    // The lower-case title belongs to start-up alone. Once a grid has been closed the title is
    // "Amarovelis", as TestFichiers::fermer checks.
    QCOMPARE(f.windowTitle(), QStringLiteral("amarovelis"));
    QCOMPARE(f.centralWidget()->size(), QSize(1027, 745));
    // With no grid open the file name is the data folder itself. The trailing slash checked next
    // lets a file name be appended to it directly.
    QCOMPARE(f.NomFichier(), f.Etat().DossierDonnees);
    QVERIFY(f.Etat().DossierDonnees.endsWith('/'));
    for (QAction* a :
         {f.Controles().Fermer1, f.Controles().Enregistrer1, f.Controles().Enregistrersous1,
          f.Controles().Imprimer1, f.Controles().Modifier1, f.Controles().Assistant1,
          f.Controles().Assistant2, f.Controles().Assistant3, f.Controles().Assistant4,
          f.Controles().Annulerindice1, f.Controles().Effacer1}) {
        // The action's text goes into the failure message, since the loop would otherwise not tell
        // which of the eleven was enabled.
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }
    for (QAction* a : {f.Controles().Nouveau1, f.Controles().Ouvrir1, f.Controles().Quitter1,
                       f.Controles().AideAmarovelis1, f.Controles().AProposdAmarovelis1}) {
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
    for (QWidget* w : CommandesGrille(f)) {
        QVERIFY(!w->isEnabled());
    }
    QVERIFY(!f.Controles().BtBack->isEnabled());
    QVERIFY(!f.Controles().BtEfface->isEnabled());
    // The difficulty is already "4" before any grid exists. RemplirEssai leaves that field alone,
    // which is why nouveauComplet finds "Force : 4" in its title.
    QCOMPARE(f.Document().Force.str(), std::string("4"));
    QCOMPARE(f.Controles().Annulerindice1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
}

// One row for each control: its name, its rectangle inside its parent and its caption. A row's
// name must also appear in the list of names in disposition, or the lookup there yields null and
// the row fails.
void TestFenetre::disposition_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");
    // The control's name serves twice, as the row's label in the test output and as the first
    // column. It is plain ASCII, so fromLatin1 keeps it unchanged.
    auto ligne = [](const char* nom, QRect r, const QString& texte) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << r << texte;
    };
    // Empty braces give a null QString. It is just a filler, as disposition compares captions for
    // buttons and group boxes only.
    ligne("Panel1", {10, 10, 551, 680}, {});
    // Captions are compared character by character, so the double space here and the space that
    // ends the CheckBox3 text are part of what is expected.
    ligne("CheckBox2", {576, 16, 210, 17}, QStringLiteral("Mettre les 'N' si un  'O' découvert"));
    ligne("CheckBox1", {792, 16, 193, 17}, QStringLiteral("Mettre le 'O' si 4 'N' découverts"));
    ligne("CheckBox3", {576, 121, 210, 17}, QStringLiteral("Mettre les 'N' des zones en rapport "));
    ligne("Image3", {584, 40, 170, 70}, {});
    ligne("Image2", {792, 40, 170, 70}, {});
    ligne("Image4", {584, 144, 200, 70}, {});
    ligne("GroupBox1", {792, 120, 169, 161}, QStringLiteral("Assistants"));
    // From here the numbers count from the group box's corner, not from the window's. The five
    // buttons step down by 27 from 20 to 128, and the last ends at 128 + 25 = 153, inside the
    // box's height of 161.
    ligne("BtAssistant1", {24, 20, 129, 25}, QStringLiteral("&Vrai-Faux- < et >"));
    ligne("BtAssistant2", {24, 47, 129, 25}, QStringLiteral("&Chronologique"));
    // The buttons do not follow their numbers on screen: BtAssistant4 at 74 stands above
    // BtAssistant3 at 101.
    ligne("BtAssistant4", {24, 74, 129, 25}, QStringLiteral("&Ecarts"));
    ligne("BtAssistant3", {24, 101, 129, 25}, QStringLiteral("&Déductions"));
    ligne("BtAssistantOuBien", {24, 128, 129, 25}, QStringLiteral("&Ou bien"));
    ligne("BtBack", {584, 230, 82, 37}, QStringLiteral("&annuler"));
    ligne("BtEfface", {672, 230, 114, 37}, QStringLiteral("Effacer Grille"));
    ligne("Memoindice", {584, 288, 385, 408}, {});
    // Relative to Panel1, the board keeps a margin of 3 on all four sides: 3 + 545 + 3 = 551
    // across and 3 + 674 + 3 = 680 down.
    ligne("Image1", {3, 3, 545, 674}, {});
}

void TestFenetre::disposition() {
    QFETCH(QString, nom);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);
    // The test function runs once per data row, so each rectangle is measured in a newly built
    // window that no other row has touched.
    TBanc banc;
    TForm1& f = *banc.fenetre;
    // This list and the list of names below are matched by position. An entry added to one must go
    // at the same place in the other, or a name would lead to the wrong control.
    const QList<QWidget*> liste = {
        f.Controles().Panel1,       f.Controles().CheckBox1,        f.Controles().CheckBox2,
        f.Controles().CheckBox3,    f.Controles().Image2,           f.Controles().Image3,
        f.Controles().Image4,       f.Controles().GroupBox1,        f.Controles().BtAssistant1,
        f.Controles().BtAssistant2, f.Controles().BtAssistant3,     f.Controles().BtAssistant4,
        f.Controles().BtBack,       f.Controles().BtEfface,         f.Controles().Memoindice,
        f.Controles().Image1,       f.Controles().BtAssistantOuBien};
    const QStringList noms = {
        "Panel1", "CheckBox1", "CheckBox2",    "CheckBox3",    "Image2",           "Image3",
        "Image4", "GroupBox1", "BtAssistant1", "BtAssistant2", "BtAssistant3",     "BtAssistant4",
        "BtBack", "BtEfface",  "Memoindice",   "Image1",       "BtAssistantOuBien"};
    QMap<QString, QWidget*> controles;
    for (int i = 0; i < noms.size(); ++i) {
        controles.insert(noms[i], liste[i]);
    }
    // QMap::value gives a null pointer for an unknown name and adds nothing to the map. The check
    // that follows stops the row before the pointer is used.
    QWidget* w = controles.value(nom);
    QVERIFY(w != nullptr);
    QCOMPARE(w->geometry(), geometrie);
    // Check boxes and push buttons both derive from QAbstractButton, so one cast covers them. A
    // group box keeps its caption in title() and needs its own branch; other controls are checked
    // by geometry alone.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(b->text(), texte);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QCOMPARE(g->title(), texte);
    }
}

void TestFenetre::menus() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    // Turns a menu into the list of its captions, with "-" for each separator. Comparing whole
    // lists fixes the order, the number of entries and the place of the separators at once, so
    // adding a command to a menu means extending the list here.
    auto textes = [](QMenu* menu) {
        QStringList t;
        for (QAction* a : menu->actions()) {
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return t;
    };
    QCOMPARE(f.Controles().Fichier1->title(), QStringLiteral("&Fichier"));
    // A submenu shows up in its parent as an action bearing its title, which is how the recent
    // grids appear as the last entry.
    QCOMPARE(textes(f.Controles().Fichier1),
             (QStringList{"&Nouveau", "Nouvelle grille &générée...", "-", "&Ouvrir...", "&Fermer",
                          "-", "&Enregistrer", "En&registrer sous...", "-", "&Imprimer", "-",
                          "&Quitter", "-", "&Grilles récentes"}));
    QCOMPARE(f.Controles().Grille1->title(), QStringLiteral("&Grille"));
    // The first caption ends with a space. Here the deductions come before the gaps, the reverse
    // of the order of the buttons in the group box.
    QCOMPARE(textes(f.Controles().Grille1), (QStringList{"Assistant &Vrai-Faux- < et > ",
                                                         "Assistant &Chronologique",
                                                         "Assistant &Déductions",
                                                         "Assistant &Ecarts",
                                                         "Assistant &Ou bien",
                                                         "-",
                                                         "Annuler indice",
                                                         "&Modifier grille",
                                                         "&Effacer la grille",
                                                         "-",
                                                         "&Rétablir",
                                                         "-",
                                                         "&Hypothèse",
                                                         "&Abandonner l'hypothèse",
                                                         "&Garder l'hypothèse",
                                                         "-",
                                                         "&Afficher les contradictions",
                                                         "-",
                                                         "&Réappliquer les indices",
                                                         "-",
                                                         "&Vérifier la grille",
                                                         "&Indice suivant",
                                                         "Résoudre pas à pas",
                                                         "Revenir avant l'erreur"}));
    QCOMPARE(f.Controles().IndiceSuivant1->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    QCOMPARE(textes(f.Controles().Aide1),
             (QStringList{"Aide Amarovelis", "-", "A Propos d'Amarovelis"}));
    QCOMPARE(textes(f.Controles().PopupMenu1), (QStringList{"Non", "Oui", "Blanc"}));
}

// The columns a, b and c are the states expected of CheckBox1, CheckBox2 and CheckBox3 once the
// window has read the keys A, B and C. The rows cover a missing file, ordinary values, the case of
// the file name, values that are not integers and a foreign section.
void TestFenetre::reglagesLus_data() {
    QTest::addColumn<QString>("nomFichier");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("c");
    // An empty file name tells reglagesLus to write nothing, so this row shows that the boxes are
    // clear without a settings file.
    QTest::newRow("absent") << QString() << QByteArray() << false << false << false;
    // Any integer other than zero counts as ticked, so 7 has the same effect as 1.
    QTest::newRow("valeurs") << "amarovelis.ini" << QByteArray("[Assistant]\nA=1\nB=0\nC=7\n")
                             << true << false << true;
    // The file is found whatever the case of its name, even where the file system tells cases
    // apart. The keys it lacks, A and C, leave their boxes clear.
    QTest::newRow("casse du nom") << "Amarovelis.INI" << QByteArray("[Assistant]\nB=1\n") << false
                                  << true << false;
    // A value must be a whole integer to count: "oui" and "1.5" are read as zero and not as true
    // or as 1, while -2 is an integer other than zero and ticks its box.
    QTest::newRow("pas des entiers")
        << "amarovelis.ini" << QByteArray("[Assistant]\nA=oui\nB=1.5\nC=-2\n") << false << false
        << true;
    // The key has the right name, but only those under [Assistant] are taken.
    QTest::newRow("autre section")
        << "amarovelis.ini" << QByteArray("[Divers]\nA=1\n") << false << false << false;
}

void TestFenetre::reglagesLus() {
    QFETCH(QString, nomFichier);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, c);
    // Declared before the window, so it is destroyed after it and the folder outlives the window
    // that uses it.
    QTemporaryDir dossier;
    if (!nomFichier.isEmpty()) {
        EcrireIni(dossier.filePath(nomFichier), contenu);
    }
    // The window is built by hand, not through TBanc, because the settings are read during
    // construction and the file has to be there first.
    TForm1 f(dossier.path(), std::make_unique<TDialoguesFactices>());
    QCOMPARE(f.Controles().CheckBox1->isChecked(), a);
    QCOMPARE(f.Controles().CheckBox2->isChecked(), b);
    QCOMPARE(f.Controles().CheckBox3->isChecked(), c);
}

// Checks the round trip: the boxes go to disk when the window closes, and a second window on the
// same folder takes them up again.
void TestFenetre::reglagesEcritsALaFermeture() {
    TBanc banc;
    banc.fenetre->Controles().CheckBox1->setChecked(true);
    banc.fenetre->Controles().CheckBox3->setChecked(true);
    QVERIFY(banc.fenetre->close());
    QSettings ini(banc.Chemin(QStringLiteral("amarovelis.ini")), QSettings::IniFormat);
    // The values are written as 1 and 0, a clear box included, which is the form reglagesLus
    // expects when reading.
    QCOMPARE(ini.value("Assistant/A").toString(), QStringLiteral("1"));
    QCOMPARE(ini.value("Assistant/B").toString(), QStringLiteral("0"));
    QCOMPARE(ini.value("Assistant/C").toString(), QStringLiteral("1"));
    QVERIFY(banc.dialogues->Erreurs.isEmpty());

    banc.Creer();  // the next start ticks them again
    QVERIFY(banc.fenetre->Controles().CheckBox1->isChecked());
    QVERIFY(!banc.fenetre->Controles().CheckBox2->isChecked());
    QVERIFY(banc.fenetre->Controles().CheckBox3->isChecked());
}

void TestFenetre::reglagesImpossiblesAEcrire() {
    // A data folder that cannot be a folder: a plain file stands in its place.
    QTemporaryDir racine;
    const QString faux = racine.filePath(QStringLiteral("fichier"));
    EcrireIni(faux, "x");
    auto d = std::make_unique<TDialoguesFactices>();
    // The reference is taken before the move below, which leaves d empty. It stays usable while
    // the window f, the new owner, is alive.
    TDialoguesFactices& dialogues = *d;
    TForm1 f(faux, std::move(d));
    QVERIFY(f.close());  // the window closes all the same
    // One failed write gives exactly one beep and one message. The failure is reported but does
    // not veto the closing, unlike a grid that cannot be saved.
    QCOMPARE(dialogues.Bips, 1);
    QCOMPARE(dialogues.Erreurs, QStringList{QStringLiteral("Erreur d'écriture sur le disque !!!")});
}

void TestFenetre::dossierDonneesCree() {
    QTemporaryDir racine;
    // Neither "docs" nor the folder inside it exists yet, so the window has to create both levels.
    const QString dossier = racine.filePath(QStringLiteral("docs/amarovelis"));
    TForm1 f(dossier, std::make_unique<TDialoguesFactices>());
    // Checked before closing: the folder is made by the constructor, not by the later write of the
    // settings.
    QVERIFY(QFileInfo(dossier).isDir());
    QVERIFY(f.close());
    QVERIFY(QFileInfo::exists(dossier + QStringLiteral("/amarovelis.ini")));
}

// Every button's icon draws something in the style the window runs under
// (Fusion here): an icon the style has no picture for leaves a blank gap.
void TestFenetre::iconesVisibles() {
    TBanc banc;
    const TForm1& f = *banc.fenetre;
    // The icons depend on the style, so the result below says something about Fusion only. Should
    // the tests run under another style, this line fails first and tells why.
    QCOMPARE(f.style()->name(), QStringLiteral("fusion"));
    const TControlesForm1& c = f.Controles();
    // The casts give the braces a single element type, without which the compiler could not deduce
    // the list. The type of the loop variable does not help with that.
    for (QAbstractButton* bouton :
         {static_cast<QAbstractButton*>(c.BtAssistant1),
          static_cast<QAbstractButton*>(c.BtAssistant2),
          static_cast<QAbstractButton*>(c.BtAssistant3),
          static_cast<QAbstractButton*>(c.BtAssistant4),
          static_cast<QAbstractButton*>(c.BtAssistantOuBien),
          static_cast<QAbstractButton*>(c.BtBack), static_cast<QAbstractButton*>(c.BtEfface)}) {
        // The icon is rendered at the size the button uses, so what is counted is what a person
        // would see.
        const QImage image = bouton->icon().pixmap(bouton->iconSize()).toImage();
        int opaques = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts when it is more than about half opaque, 128 out of 255, so a
                // faint shadow or soft edge does not pass for a drawing.
                opaques += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
            }
        }
        // An icon without a picture gives an image of size 0 by 0: the loops do not run, the count
        // stays at 0 and the button fails. Ten pixels is a low bar that a real drawing clears
        // easily.
        if (opaques < 10) {
            QFAIL(qPrintable(bouton->text()));
        }
    }
}

void TestFenetre::fenetresSecondaires() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    // All six windows must exist before any command is used. The two pointers looked up below are
    // among them.
    QVERIFY(f.Controles().Cartouche && f.Controles().FormPub && f.Controles().FormAssistant &&
            f.Controles().FormAssistOuiNon && f.Controles().FormAssistDeduc &&
            f.Controles().FormAssistEcart);
    // Creation order: the design dialog, the About window, then the assistants.
    const QObjectList enfants = f.children();
    // Qt appends each new child to the list, so a lower index means an earlier creation.
    QVERIFY(enfants.indexOf(static_cast<QObject*>(f.Controles().Cartouche)) <
            enfants.indexOf(static_cast<QObject*>(f.Controles().FormPub)));
}

}  // namespace amarovelis
