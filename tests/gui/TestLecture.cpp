// Reading the board through the main window: contradictions outlined and told,
// their setting remembered, the recent grids, and the cell being read.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Banc.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "ReglagesAffichage.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

QStringList Textes(QMenu* menu) {
    QStringList t;
    for (QAction* a : menu->actions()) {
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return t;
}

QAction* Action(QMenu* menu, const QString& texte) {
    for (QAction* a : menu->actions()) {
        if (a->text() == texte) {
            return a;
        }
    }
    return nullptr;
}

// A pointer move straight to the view: the offscreen platform has no pointer
// of its own for QTest::mouseMove to move.
void Survoler(QWidget* vue, QPoint point) {
    QMouseEvent mouvement(QEvent::MouseMove, point, vue->mapToGlobal(point), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &mouvement);
}

const QString kDeuxAnimaux =
    QStringLiteral("Alice ne peut pas aller à la fois avec Lion et avec Girafe");

}  // namespace

void TestLecture::contradictionsMontrees() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.Controles().LabelContradictions->text(), QString());  // no grid, nothing to say
    banc.OuvrirZoo();
    QVERIFY(f.Controles().Image1->Contradictions().empty());
    QCOMPARE(f.Controles().LabelContradictions->text(), QStringLiteral("Aucune contradiction"));

    const QImage propre = f.Controles().Image1->Image();
    // Alice already goes with Girafe: an O for Lion is one animal too many.
    f.PlacerCase({1, 1, 1}, kOui);
    QCOMPARE(f.Controles().Image1->Contradictions(), (std::vector<TCellule>{{1, 1, 1}, {1, 1, 2}}));
    QCOMPARE(f.Controles().LabelContradictions->text(),
             QStringLiteral("Contradiction : ") + kDeuxAnimaux);
    // Red over the view, never in the board image.
    const TPoint a = PointAncrage({1, 1, 1});
    QCOMPARE(f.Controles().Image1->grab().toImage().pixelColor(a.x - 4, a.y + 5),
             QColor(220, 0, 0));
    QCOMPARE(f.Controles().Image1->Image().pixelColor(a.x - 4, a.y + 5), QColor(Qt::white));

    // A second one: five N in Chloé's colours.
    for (int c : {2, 3, 4}) {
        f.PlacerCase({2, 3, c}, kNon);
    }
    QCOMPARE(f.Controles().LabelContradictions->text(),
             QStringLiteral("2 contradictions, dont : ") + kDeuxAnimaux);
    QVERIFY(f.Controles().LabelContradictions->toolTip().contains(
        QStringLiteral("Chloé ne peut aller avec aucun élément de la rubrique Couleur")));

    // Undo takes them away with their moves.
    for (int i = 0; i < 4; ++i) {
        f.BtBackClick();
    }
    QVERIFY(f.Controles().Image1->Contradictions().empty());
    QCOMPARE(f.Controles().LabelContradictions->text(), QStringLiteral("Aucune contradiction"));
    QCOMPARE(f.Controles().Image1->Image(), propre);

    f.PlacerCase({1, 1, 1}, kOui);
    f.Fermer1Click();
    QVERIFY(f.Controles().Image1->Contradictions().empty());
    QCOMPARE(f.Controles().LabelContradictions->text(), QString());
}

void TestLecture::affichageContradictionsMemorise() {
    TBanc banc;
    QVERIFY(banc.fenetre->Controles().AfficherContradictions1->isChecked());  // on by default
    banc.OuvrirZoo();
    banc.fenetre->PlacerCase({1, 1, 1}, kOui);
    banc.fenetre->Controles().AfficherContradictions1->trigger();
    QVERIFY(banc.fenetre->Controles().Image1->Contradictions().empty());
    QCOMPARE(banc.fenetre->Controles().LabelContradictions->text(), QString());
    QVERIFY(banc.fenetre->close());
    QSettings ini(banc.Chemin(QStringLiteral("amarovelis.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value("Affichage/Contradictions").toString(), QStringLiteral("0"));

    banc.Creer();
    QVERIFY(!banc.fenetre->Controles().AfficherContradictions1->isChecked());
    banc.OuvrirZoo();
    banc.fenetre->PlacerCase({1, 1, 1}, kOui);
    QVERIFY(banc.fenetre->Controles().Image1->Contradictions().empty());
    banc.fenetre->Controles().AfficherContradictions1->trigger();  // back on: shown at once
    QCOMPARE(banc.fenetre->Controles().Image1->Contradictions().size(), std::size_t{2});
}

void TestLecture::grillesRecentes() {
    TBanc banc;
    QVERIFY(!banc.fenetre->Controles().GrillesRecentes1->isEnabled());  // nothing yet
    const QString zoo = banc.OuvrirZoo();
    const QString autre = banc.Chemin(QStringLiteral("autre.GRD"));
    banc.dialogues->FichiersAEnregistrer.push_back(autre);
    banc.fenetre->Enregistrersous1Click();
    QCOMPARE(banc.fenetre->GrillesRecentes(), (QStringList{autre, zoo}));
    QVERIFY(banc.fenetre->close());

    // Across a restart, newest first, with access keys.
    banc.Creer();
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.GrillesRecentes(), (QStringList{autre, zoo}));
    emit f.Controles().GrillesRecentes1->aboutToShow();
    QCOMPARE(Textes(f.Controles().GrillesRecentes1), (QStringList{"&1 autre.GRD", "&2 zoo.GRD"}));
    Action(f.Controles().GrillesRecentes1, QStringLiteral("&2 zoo.GRD"))->trigger();
    QCOMPARE(f.NomFichier(), zoo);
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Le zoo - Force : 3"));
    QCOMPARE(f.GrillesRecentes().first(), zoo);

    // A grid gone is greyed with its name until removed.
    QVERIFY(QFile::remove(autre));
    emit f.Controles().GrillesRecentes1->aboutToShow();
    QCOMPARE(Textes(f.Controles().GrillesRecentes1),
             (QStringList{"&1 zoo.GRD", "&2 autre.GRD (introuvable)", "-",
                          "&Retirer les grilles introuvables"}));
    QVERIFY(!Action(f.Controles().GrillesRecentes1, QStringLiteral("&2 autre.GRD (introuvable)"))
                 ->isEnabled());
    Action(f.Controles().GrillesRecentes1, QStringLiteral("&Retirer les grilles introuvables"))
        ->trigger();
    QCOMPARE(f.GrillesRecentes(), QStringList{zoo});

    // Gone between the menu's showing and the choice: removed, and said so.
    QAction* choix = Action(f.Controles().GrillesRecentes1, QStringLiteral("&1 zoo.GRD"));
    QVERIFY(QFile::remove(zoo));
    choix->trigger();
    QCOMPARE(banc.dialogues->Erreurs, QStringList{QStringLiteral("Fichier introuvable\n") + zoo});
    QVERIFY(f.GrillesRecentes().isEmpty());
    QVERIFY(!f.Controles().GrillesRecentes1->isEnabled());
}

void TestLecture::huitGrillesRecentes() {
    QStringList grilles;
    for (int i = 1; i <= 10; ++i) {
        NoterGrilleRecente(grilles, QStringLiteral("/g%1.GRD").arg(i));
    }
    NoterGrilleRecente(grilles, QStringLiteral("/g5.GRD"));
    QCOMPARE(grilles, (QStringList{"/g5.GRD", "/g10.GRD", "/g9.GRD", "/g8.GRD", "/g7.GRD",
                                   "/g6.GRD", "/g4.GRD", "/g3.GRD"}));
}

void TestLecture::celluleLue() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const QImage propre = f.Controles().Image1->Image();
    // Z1 row 1, column 2: Alice with Girafe.
    const TPoint a = PointAncrage({1, 1, 2});
    Survoler(f.Controles().Image1, {a.x + 3, a.y + 3});
    QCOMPARE(f.Controles().Image1->CelluleSurvolee(), (std::optional<TCellule>{{1, 1, 2}}));
    QCOMPARE(f.Controles().LabelCase->text(), QStringLiteral("Alice – Girafe : O"));
    // Alice's row label and Girafe's column label are tinted over the view.
    const QImage vue = f.Controles().Image1->grab().toImage();
    QVERIFY(vue.pixelColor(60, a.y) != propre.pixelColor(60, a.y));
    QVERIFY(vue.pixelColor(a.x, 60) != propre.pixelColor(a.x, 60));
    QVERIFY(vue.pixelColor(60, a.y + 20) == propre.pixelColor(60, a.y + 20));  // not Bruno's
    QCOMPARE(f.Controles().Image1->Image(), propre);

    // Off the zones, the keyboard cell is read while the board has the focus.
    Survoler(f.Controles().Image1, {100, 600});
    QVERIFY(!f.Controles().Image1->CelluleSurvolee());
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Controles().Image1->setFocus();
    f.Controles().Image1->DefinirCelluleClavier(TCellule{5, 3, 2});
    QCOMPARE(f.Controles().Image1->CelluleLue(), (std::optional<TCellule>{{5, 3, 2}}));
    QCOMPARE(f.Controles().LabelCase->text(), QStringLiteral("8 – Vert : O"));
}

void TestLecture::retablir() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.Controles().Retablir1->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QVERIFY(!f.Controles().Retablir1->isEnabled());
    const QString zoo = banc.OuvrirZoo();
    f.PlacerCase({1, 1, 1}, kOui);
    f.PlacerCase({6, 5, 5}, kNon);
    const auto joue = f.Document().Journal;
    QVERIFY(!f.Controles().Retablir1->isEnabled());

    f.Controles().Annulerindice1->trigger();
    f.Controles().Annulerindice1->trigger();
    QVERIFY(f.Controles().Image1->Contradictions().empty());
    QVERIFY(f.Controles().Retablir1->isEnabled());
    f.Controles().Retablir1->trigger();
    QCOMPARE(f.Document().Case({1, 1, 1}), kOui);
    QCOMPARE(f.Controles().Image1->Contradictions().size(), std::size_t{2});  // shown again
    f.Controles().Retablir1->trigger();
    QCOMPARE(f.Document().Journal, joue);
    QVERIFY(!f.Controles().Retablir1->isEnabled());

    // After erase, every move comes back; a new move ends it.
    banc.dialogues->ReponsesConfirmation.push_back(true);
    f.Effacer1Click();
    QCOMPARE(f.Document().NombreCoups(), 0);
    f.Controles().Retablir1->trigger();
    QCOMPARE(f.Document().Entree(1), joue[1]);
    f.PlacerCase({6, 5, 5}, kNon);
    QVERIFY(!f.Controles().Retablir1->isEnabled());
    f.Controles().Retablir1->trigger();
    QCOMPARE(f.Document().NombreCoups(), 2);

    // Redo lives in memory: the file keeps the journal as written.
    f.Controles().Annulerindice1->trigger();
    f.Enregistrer1Click();
    banc.Ouvrir(zoo);
    QVERIFY(!f.Controles().Retablir1->isEnabled());
    QCOMPARE(f.Document().NombreCoups(), 1);
}

}  // namespace amarovelis

namespace amarovelis {

// Names read from a file are text: markup shows as it is spelt, and a line
// break becomes a blank on the one-line caption and status line.
void TestLecture::nomsHostiles() {
    TBanc banc;
    const QString zoo = banc.Copier(QStringLiteral("zoo.GRD"), QStringLiteral("zoo.GRD"));
    TDocGrille doc;
    std::string nom = QFile::encodeName(zoo).toStdString();
    ChargerFichier(nom, doc);
    doc.Titre = "Le\nzoo";
    doc.Element(1, 1) = "<b>Al</b>\r\nice";
    SauverFichier(nom, doc);
    banc.Ouvrir(zoo);
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Le zoo - Force : 3"));
    const QLabel* labelCase = f.Controles().LabelCase;
    const QLabel* labelContradictions = f.Controles().LabelContradictions;
    QCOMPARE(labelCase->textFormat(), Qt::PlainText);
    QCOMPARE(labelContradictions->textFormat(), Qt::PlainText);
    const TPoint a = PointAncrage({1, 1, 2});
    Survoler(f.Controles().Image1, {a.x + 3, a.y + 3});
    QCOMPARE(labelCase->text(), QStringLiteral("<b>Al</b> ice – Girafe : O"));
    f.PlacerCase({1, 1, 1}, kOui);
    QCOMPARE(labelContradictions->text(),
             QStringLiteral("Contradiction : <b>Al</b> ice ne peut pas aller à la fois avec "
                            "Lion et avec Girafe"));
    QVERIFY(labelContradictions->toolTip().contains(QStringLiteral("&lt;b&gt;Al&lt;/b&gt;")));
}

}  // namespace amarovelis
