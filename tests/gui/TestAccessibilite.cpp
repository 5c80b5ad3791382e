// The board and the assistants as a screen reader reads them, through Qt's
// accessibility interfaces: the board a table of named cells, the keyboard
// cell the focused one, each change of mark announced.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>
#include <utility>
#include <vector>

#include "Banc.hpp"
#include "FormAssistDeduc.hpp"
#include "FormAssistEcart.hpp"
#include "FormAssistOuiNon.hpp"
#include "FormAssistant.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// Qt keeps the interface and hands back the same one for the same widget; callers must not delete
// it.
QAccessibleInterface* Plateau(const TForm1& f) {
    return QAccessible::queryAccessibleInterface(f.Controles().Image1);
}

// What the program told assistive technologies: the event and the name of
// the object it concerns.
struct TAnnonce {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Nom;
};
// Shared by Noter and Annonce, because Qt takes the handler as a plain function that cannot
// capture anything. A test clears it before the action whose announcements it wants to isolate.
std::vector<TAnnonce> annonces;

void Noter(QAccessibleEvent* evenement) {
    QAccessibleInterface* objet = evenement->accessibleInterface();
    if (objet != nullptr) {
        // The name is copied during the event, so the list keeps what the object was called then,
        // even if its mark changes later.
        annonces.push_back({evenement->type(), objet->role(), objet->text(QAccessible::Name)});
    }
}

bool Annonce(QAccessible::Event type, const QString& nom) {
    for (const TAnnonce& a : annonces) {
        if (a.Type == type && a.Nom == nom) {
            return true;
        }
    }
    return false;
}

// The order matters: a widget has the keyboard focus only in an active window, and the window must
// be on screen before it can be activated. A failed check here leaves this helper only, and the
// calling test goes on.
void Activer(TForm1& f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Through the platform, so that it works under X without a window manager.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Controles().Image1->setFocus();
    QTRY_VERIFY(f.Controles().Image1->hasFocus());
}

}  // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT
  private slots:
    void tableDesCases_data();
    void tableDesCases();
    void structureDeLaTable();
    void nomSuitLaMarque();
    void celluleClavierFocalisee();
    void changementsAnnonces();
    void assistantsNommes();
};

// Positions count from 0 over the whole table, five elements to a category: column 14 is 2 × 5 +
// 4, the fifth age. An empty name marks a position without a cell, either where a category would
// meet itself, as ages with ages at row 5, column 10, or past the last row.
void TestAccessibilite::tableDesCases_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("nom");
    // Rows: children, then ages, then bonnets; columns: animals, bonnets, ages.
    QTest::newRow("Z1 premiere") << 0 << 0 << QStringLiteral("Alice, Lion : Non");
    QTest::newRow("Z1 Bruno") << 1 << 2 << QStringLiteral("Bruno, Zèbre : Blanc");
    QTest::newRow("Z3 derniere") << 4 << 14 << QStringLiteral("Émile, 10 : Blanc");
    QTest::newRow("Z6") << 10 << 0 << QStringLiteral("Rouge, Lion : Blanc");
    QTest::newRow("sous Z5") << 5 << 10 << QString();
    QTest::newRow("sous Z6") << 10 << 5 << QString();
    QTest::newRow("hors table") << 15 << 0 << QString();
}

void TestAccessibilite::tableDesCases() {
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QString, nom);
    TBanc banc;
    banc.OuvrirZoo();
    QAccessibleTableInterface* table = Plateau(*banc.fenetre)->tableInterface();
    QVERIFY(table);
    QAccessibleInterface* cellule = table->cellAt(ligne, colonne);
    if (nom.isEmpty()) {
        QVERIFY(!cellule);
        return;
    }
    QVERIFY(cellule);
    QCOMPARE(cellule->role(), QAccessible::Cell);
    QCOMPARE(cellule->text(QAccessible::Name), nom);
    QAccessibleTableCellInterface* place = cellule->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), ligne);
    QCOMPARE(place->columnIndex(), colonne);
    // The expected headings are cut from the cell's name: "Bruno, Zèbre : Blanc" gives "Bruno"
    // before the comma, then "Zèbre" between the comma and the colon.
    QCOMPARE(table->rowDescription(ligne), nom.section(QStringLiteral(", "), 0, 0));
    QCOMPARE(table->columnDescription(colonne),
             nom.section(QStringLiteral(", "), 1).section(QStringLiteral(" : "), 0, 0));
}

// Follows the table from no grid to an open one and back to none, using one interface for the
// board throughout.
void TestAccessibilite::structureDeLaTable() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    QAccessibleInterface* plateau = Plateau(f);
    QCOMPARE(plateau->role(), QAccessible::Table);
    QCOMPARE(plateau->childCount(), 0);  // no grid, no cells
    banc.OuvrirZoo();
    // A full 15 by 15 table would have 225 positions; three of its nine blocks of 25 are empty,
    // which leaves 150 cells.
    QCOMPARE(plateau->childCount(), 150);
    QCOMPARE(plateau->tableInterface()->rowCount(), 15);
    QCOMPARE(plateau->tableInterface()->columnCount(), 15);
    // Cell rectangles are in screen coordinates, so the board's own rectangle is mapped to the
    // screen before they are compared.
    const QRect vue(f.Controles().Image1->mapToGlobal(QPoint(0, 0)), f.Controles().Image1->size());
    QList<QAccessibleInterface*> vues;
    for (int i = 0; i < plateau->childCount(); ++i) {
        QAccessibleInterface* cellule = plateau->child(i);
        QVERIFY(cellule && cellule->isValid());
        // Together with the index check below, this shows that each child is a distinct object
        // with a single place in the list.
        QVERIFY(!vues.contains(cellule));
        vues << cellule;
        QCOMPARE(plateau->indexOfChild(cellule), i);
        QCOMPARE(cellule->parent(), plateau);
        QCOMPARE(plateau->child(i), cellule);  // the same object each time
        QVERIFY(vue.contains(cellule->rect()));
        const QPoint centre = cellule->rect().center();
        // Goes back from screen to cell: the point at the centre of a cell must lead to that same
        // cell, as pointer exploration requires.
        QCOMPARE(plateau->childAt(centre.x(), centre.y()), cellule);
        const auto* place = cellule->tableCellInterface();
        QCOMPARE(plateau->tableInterface()->cellAt(place->rowIndex(), place->columnIndex()),
                 cellule);
    }
    f.Fermer1Click();
    QCOMPARE(plateau->childCount(), 0);
}

// Keeps one cell interface while the mark changes, so the name has to be worked out anew at each
// reading. The undo brings back the previous mark, Oui, and not the blank before it.
void TestAccessibilite::nomSuitLaMarque() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QAccessibleInterface* cellule = Plateau(f)->tableInterface()->cellAt(1, 2);
    // TCellule counts from 1 within its zone: zone 1, row 2, column 3 is the table's position (1,
    // 2) counted from 0.
    f.PlacerCase({1, 2, 3}, kOui);
    QCOMPARE(cellule->text(QAccessible::Name), QStringLiteral("Bruno, Zèbre : Oui"));
    f.PlacerCase({1, 2, 3}, kNon);
    QCOMPARE(cellule->text(QAccessible::Name), QStringLiteral("Bruno, Zèbre : Non"));
    f.BtBackClick();
    QCOMPARE(cellule->text(QAccessible::Name), QStringLiteral("Bruno, Zèbre : Oui"));
}

void TestAccessibilite::celluleClavierFocalisee() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Activer(f);
    QAccessibleInterface* plateau = Plateau(f);
    // No key has been pressed yet: the keyboard cell starts on the first cell of the board.
    QAccessibleInterface* focus = plateau->focusChild();
    QVERIFY(focus);
    QCOMPARE(focus->text(QAccessible::Name), QStringLiteral("Alice, Lion : Non"));
    QVERIFY(focus->state().focused);
    QTest::keyClick(f.Controles().Image1, Qt::Key_Down);
    QCOMPARE(plateau->focusChild()->text(QAccessible::Name), QStringLiteral("Bruno, Lion : Blanc"));
    QVERIFY(plateau->focusChild()->state().focused);
    // The first cell's interface was kept to show that it gives up the focus when the next one
    // takes it.
    QVERIFY(!focus->state().focused);
    f.Controles().BtBack->setFocus();  // the focus leaves the board
    QTRY_VERIFY(!f.Controles().Image1->hasFocus());
    // Position (1, 0) is where the Down key left the keyboard cell; it must not report the focus
    // while another widget has it.
    QVERIFY(!plateau->tableInterface()->cellAt(1, 0)->state().focused);
}

void TestAccessibilite::changementsAnnonces() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    // Qt passes on announcements only while accessibility is on: under X,
    // once the AT-SPI bus answers (accessibilite_x); never offscreen.
    const bool actif = QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000);
    if (!actif) {
        QSKIP("no accessibility on this platform: run under X (accessibilite_x)");
    }
    annonces.clear();
    // Installed before the grid is opened, so that the change of table is recorded; the earlier
    // handler is put back at the end.
    const auto precedent = QAccessible::installUpdateHandler(&Noter);
    banc.OuvrirZoo();
    QVERIFY(Annonce(QAccessible::TableModelChanged, QStringLiteral("Plateau")));
    Activer(f);
    annonces.clear();
    QTest::keyClick(f.Controles().Image1, Qt::Key_Down);
    QVERIFY(Annonce(QAccessible::Focus, QStringLiteral("Bruno, Lion : Blanc")));
    QTest::keyClick(f.Controles().Image1, Qt::Key_N);
    QVERIFY(Annonce(QAccessible::NameChanged, QStringLiteral("Bruno, Lion : Non")));
    // Only the cells whose mark changed.
    int changements = 0;
    for (const TAnnonce& a : annonces) {
        // The comparison adds 1 or 0. The role is tested too, so that a change of name on another
        // kind of object is not counted.
        changements += a.Type == QAccessible::NameChanged && a.Role == QAccessible::Cell;
    }
    QCOMPARE(changements, 1);
    // A "Oui" with the rule that bars its row and column: the nine cells the
    // command changed, each once, and nothing said of the others.
    f.Controles().CheckBox2->setChecked(true);
    annonces.clear();
    // In a zone of 5 by 5, the Oui itself, four other cells in its row and four in its column make
    // nine.
    f.PlacerCase({6, 1, 1}, kOui);
    QStringList noms;
    for (const TAnnonce& a : annonces) {
        if (a.Type == QAccessible::NameChanged && a.Role == QAccessible::Cell) {
            noms << a.Nom;
        }
    }
    QCOMPARE(noms.size(), 9);
    // removeDuplicates returns how many entries it took out, so 0 means that no cell was announced
    // twice.
    QCOMPARE(noms.removeDuplicates(), 0);
    QAccessible::installUpdateHandler(precedent);
}

void TestAccessibilite::assistantsNommes() {
    TBanc banc;
    banc.OuvrirZoo();
    const TForm1& f = banc.fenetre.operator*();
    const QList<QDialog*> dialogues{f.Controles().FormAssistOuiNon, f.Controles().FormAssistant,
                                    f.Controles().FormAssistDeduc, f.Controles().FormAssistEcart};
    for (QDialog* dialogue : dialogues) {
        QList<QWidget*> controles;
        // The search goes down through nested containers. QAbstractButton covers push buttons,
        // radio buttons and check boxes alike.
        for (auto* w : dialogue->findChildren<QComboBox*>())
            controles << w;
        for (auto* w : dialogue->findChildren<QListWidget*>())
            controles << w;
        for (auto* w : dialogue->findChildren<QAbstractButton*>())
            controles << w;
        // Without this, a dialog in which nothing was found would pass with no name checked.
        QVERIFY(!controles.isEmpty());
        for (QWidget* controle : controles) {
            const QString nom =
                QAccessible::queryAccessibleInterface(controle)->text(QAccessible::Name);
            // The message gives the dialog's title and the widget's class, since a control without
            // a name could not be pointed out otherwise.
            QVERIFY2(!nom.trimmed().isEmpty(),
                     qPrintable(dialogue->windowTitle() + QStringLiteral(" : ") +
                                QString::fromLatin1(controle->metaObject()->className())));
        }
    }
}

}  // namespace amarovelis

// The application object must exist before any widget is created. The result of qExec becomes the
// exit code, which is nonzero when a test fails.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    amarovelis::TestAccessibilite test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestAccessibilite.moc"
