// The board view: the cell a press falls on, and the cells a command changed
// drawn again alone, as a full drawing would draw them.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPaintEvent>
#include <QPoint>
#include <QRegion>
#include <QSignalSpy>
#include <QtTest>
#include <optional>
#include <vector>

#include "Banc.hpp"
#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// The regions the view was asked to paint, once shown.
struct TPeintures : QObject {
    QRegion Region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

QImage DessinComplet(const TDocGrille& doc) {
    QImage image = NouvelleImagePlateau();
    DessinerPlateau(image, doc);
    return image;
}

void Montrer(TForm1& f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

}  // namespace

void TestVuePlateau::pressionEnvoieLaCase_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<std::optional<TCellule>>("cellule");
    QTest::newRow("Z1 B1") << QPoint(235, 250) << std::optional<TCellule>(TCellule{1, 2, 1});
    QTest::newRow("Z3 coin") << QPoint(529, 329) << std::optional<TCellule>(TCellule{3, 5, 5});
    QTest::newRow("Z6 ligne") << QPoint(230, 430) << std::optional<TCellule>(TCellule{6, 1, 1});
    QTest::newRow("sous l'escalier") << QPoint(450, 350) << std::optional<TCellule>();
    QTest::newRow("noms") << QPoint(100, 250) << std::optional<TCellule>();
    QTest::newRow("tableau") << QPoint(300, 600) << std::optional<TCellule>();
}

// No move before the press: the cell is the one under the press itself.
void TestVuePlateau::pressionEnvoieLaCase() {
    QFETCH(QPoint, point);
    QFETCH(std::optional<TCellule>, cellule);
    TVuePlateau vue;
    std::vector<std::optional<TCellule>> recues;
    QObject::connect(&vue, &TVuePlateau::CaseEnfoncee,
                     [&recues](std::optional<TCellule> c, QPoint) { recues.push_back(c); });
    QTest::mousePress(&vue, Qt::LeftButton, {}, point);
    QCOMPARE(recues.size(), std::size_t{1});
    QCOMPARE(recues.front(), cellule);
}

// Through the window: the pop-up's "Oui" marks the pressed cell; a press off
// the zones leaves no cell for it.
void TestVuePlateau::pressionPuisMenu() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QTest::mousePress(f.Controles().Image1, Qt::LeftButton, {}, QPoint(330, 230));
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{2, 1, 1}));
    QCOMPARE(f.Controles().Image1->CelluleClavier(), (TCellule{2, 1, 1}));
    QVERIFY(f.Controles().PopupMenu1->isVisible());
    f.Controles().PopupMenu1->close();
    f.Controles().oui1->trigger();
    QCOMPARE(f.Document().Case({2, 1, 1}), kOui);

    const int coups = f.Document().NombreCoups();
    QTest::mousePress(f.Controles().Image1, Qt::LeftButton, {}, QPoint(450, 350));
    QVERIFY(!f.Etat().CelluleCourante);
    QVERIFY(!f.Controles().PopupMenu1->isVisible());
    f.Controles().Non1->trigger();  // a shortcut with no cell: nothing
    QCOMPARE(f.Document().NombreCoups(), coups);
}

// Marks with the rules, undo, redo, erase and a hypothesis given up: the
// picture drawn cell by cell stays the full drawing of the grid.
void TestVuePlateau::casesRedessineesCommeLeTout() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.Controles().CheckBox1->setChecked(true);
    f.Controles().CheckBox2->setChecked(true);
    f.Controles().CheckBox3->setChecked(true);
    const auto verifier = [&f](const char* etape) {
        if (f.Controles().Image1->Image() != DessinComplet(f.Document())) {
            QFAIL(etape);
        }
    };
    f.PlacerCase({6, 1, 1}, kOui);
    verifier("oui et ses règles");
    f.PlacerCase({1, 3, 4}, kNon);
    verifier("non");
    f.PlacerParNoms("Bleu", "9", kOui);
    verifier("paire");
    f.BtBackClick();
    verifier("annuler");
    f.Retablir1Click();
    verifier("rétablir");
    f.Hypothese1Click();
    f.PlacerCase({2, 2, 2}, kOui);
    f.Abandonnerhypothese1Click();
    verifier("hypothèse abandonnée");
    banc.dialogues->ReponsesConfirmation = {true};
    f.Effacer1Click();
    verifier("effacer");
}

// One mark repaints its cell and the summary table, not the whole board.
void TestVuePlateau::uneMarqueRepeintSaCase() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Montrer(f);
    TPeintures peintures;
    f.Controles().Image1->installEventFilter(&peintures);
    QTest::qWait(50);
    peintures.Region = {};
    f.PlacerCase({4, 2, 3}, kNon);
    QTRY_VERIFY(!peintures.Region.isEmpty());
    QTest::qWait(50);
    const QRegion permise = QRegion(RectangleCase({4, 2, 3})) + kRectangleTableau;
    QCOMPARE(peintures.Region.subtracted(permise), QRegion());
    QVERIFY(peintures.Region.contains(RectangleCase({4, 2, 3})));
    f.Controles().Image1->removeEventFilter(&peintures);
}

}  // namespace amarovelis
