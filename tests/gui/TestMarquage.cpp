// Marking the board through the main window: mouse, pop-up, keyboard, undo
// and erase.
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cstddef>
#include <string>

#include "Banc.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "MarquesHypothese.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// Drives the board's marking through the main window, with a fresh TBanc and window in each test,
// nearly always with the zoo grid open. Input arrives as mouse clicks, keys, menu actions or
// direct calls such as PlacerCase, and the results are read back from the document's cells and
// journal, the controls' state, the dialogues recorded by the bench and the painted pixels. The
// journal is the common measure: IndexJournal is the next free entry, counted from 1, so the zoo
// grid opens at 21 with 20 moves played. Tests that send keys call Activer first, because
// shortcuts need an active window.
void Cliquer(TForm1& f, QPoint point) {
    QTest::mouseMove(f.Controles().Image1, point);
    QTest::mousePress(f.Controles().Image1, Qt::LeftButton, {}, point);
}

// Shows the window and waits until it is really active. Without that wait, a shortcut sent
// straight after show() could find no active window and do nothing.
void Activer(TForm1& f) {
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

}  // namespace

void TestMarquage::clicPuisOui() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Cliquer(f, {235, 250});
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{1, 2, 1}));
    QVERIFY(f.Controles().PopupMenu1->isVisible());
    f.Controles().PopupMenu1->close();
    // The action is given no cell: it marks CelluleCourante, set by the click, which therefore has
    // to survive the closing of the pop-up.
    f.Controles().oui1->trigger();
    QCOMPARE(f.Document().Case({1, 2, 1}), kOui);
    // An entry spells the state before, the state after, then zone, row and column: BO121 turns
    // blank into O in zone 1, row 2, column 1. The sentinel follows the last move, so it now sits
    // in entry 22.
    QCOMPARE(f.Document().Entree(21).str(), std::string("BO121"));
    QCOMPARE(f.Document().Entree(22).str(), std::string(kSentinelle));
    QVERIFY(f.Document().Modifie);
    QVERIFY(f.Controles().BtBack->isEnabled() && f.Controles().Annulerindice1->isEnabled());
    // The mark is on the board image, in its cell.
    const QImage& image = f.Controles().Image1->Image();
    // Counts dark pixels in a 19 by 19 square inside the cell. Asking for more than 10 of the 361
    // proves that a mark was drawn without tying the test to the exact shape of the letter.
    int noirs = 0;
    for (int y = 251; y < 270; ++y) {
        for (int x = 231; x < 250; ++x) {
            noirs += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    QVERIFY(noirs > 10);
}

void TestMarquage::clicHorsZone() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    Cliquer(f, {235, 250});  // no grid yet: nothing
    QVERIFY(!f.Etat().CelluleCourante);
    QVERIFY(!f.Controles().PopupMenu1->isVisible());

    banc.OuvrirZoo();
    // The far corner of zone 3: row 5, column 5. It also leaves a cell selected, so the first
    // click of the loop below has something to clear.
    Cliquer(f, {529, 329});
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{3, 5, 5}));
    f.Controles().PopupMenu1->close();
    // Three kinds of outside: under zone 3 and beside zone 5, left of zone 1 level with its second
    // row, and below the zones.
    for (const QPoint p : {QPoint(450, 350), QPoint(100, 250), QPoint(300, 600)}) {
        Cliquer(f, p);
        QVERIFY(!f.Etat().CelluleCourante);
        QVERIFY(!f.Controles().PopupMenu1->isVisible());
    }
}

void TestMarquage::annulerParCtrlZ() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Activer(f);
    f.PlacerCase({2, 3, 3}, kNon);
    QCOMPARE(f.Document().IndexJournal, 22);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Document().IndexJournal, 21);
    QCOMPARE(f.Document().Case({2, 3, 3}), kBlanc);
    // The button shares the journal with Ctrl+Z: it goes on from 21 to 20 and so takes back a move
    // read from the file, not only moves made in this session.
    f.Controles().BtBack->click();
    QCOMPARE(f.Document().IndexJournal, 20);
    // The read-only clue panel does not take the shortcut for itself.
    f.Controles().Memoindice->setFocus();
    QTest::keyClick(f.Controles().Memoindice, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Document().IndexJournal, 19);
    QCOMPARE(f.Document().Case({5, 3, 5}), kBlanc);  // BN535, the last move of the file
}

void TestMarquage::effacerParEchap() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Activer(f);
    // The answers are used in order: the first Esc is refused, the second accepted.
    banc.dialogues->ReponsesConfirmation = {false, true};
    QTest::keyClick(&f, Qt::Key_Escape);
    QTRY_COMPARE(banc.dialogues->Confirmations,
                 QStringList{QStringLiteral("Confirmez l'effacement de la grille")});
    QCOMPARE(f.Document().IndexJournal, 21);  // "&Non": nothing
    QTest::keyClick(&f, Qt::Key_Escape);
    // Index 1 is an empty journal: erasing removes the moves loaded from the file too. The loop
    // then samples one cell in each of the six zones.
    QTRY_COMPARE(f.Document().IndexJournal, 1);
    for (int z = 1; z <= 6; ++z) {
        QCOMPARE(f.Document().Case({z, 1, 2}), kBlanc);
    }
    QVERIFY(!f.Controles().BtBack->isEnabled() && !f.Controles().BtEfface->isEnabled() &&
            !f.Controles().Effacer1->isEnabled());
    QTest::keyClick(&f, Qt::Key_Escape);  // disabled: Esc asks nothing
    // A question that must not come cannot be polled for, so the test leaves it 50 ms to appear
    // before checking that the count is still 2.
    QTest::qWait(50);
    QCOMPARE(banc.dialogues->Confirmations.size(), 2);
}

void TestMarquage::marquageAuClavier() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Activer(f);
    f.Controles().Image1->setFocus();
    QCOMPARE(f.Controles().Image1->CelluleClavier(), (TCellule{1, 1, 1}));
    // Four steps reach row 5 of zone 1; the fifth crosses into the zone below, zone 4, at row 1.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(f.Controles().Image1, Qt::Key_Down);
    }
    QCOMPARE(f.Controles().Image1->CelluleClavier(), (TCellule{4, 1, 1}));
    QTest::keyClick(f.Controles().Image1, Qt::Key_O);
    QCOMPARE(f.Document().Case({4, 1, 1}), kOui);
    // Nine steps are enough, four to the end of zone 4 and five through zone 5; the other three
    // must leave the cell where it is.
    for (int i = 0; i < 12; ++i) {  // along row F and no further than its last zone
        QTest::keyClick(f.Controles().Image1, Qt::Key_Right);
    }
    QCOMPARE(f.Controles().Image1->CelluleClavier(), (TCellule{5, 1, 5}));
    QTest::keyClick(f.Controles().Image1, Qt::Key_Space);
    QCOMPARE(f.Document().Case({5, 1, 5}), kNon);
    QTest::keyClick(f.Controles().Image1, Qt::Key_B);
    QCOMPARE(f.Document().Case({5, 1, 5}), kBlanc);
    // Three keys, three entries, 21 to 24: blanking a cell is a move of its own, not the removal
    // of the N before it.
    QCOMPARE(f.Document().IndexJournal, 24);
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{5, 1, 5}));
}

void TestMarquage::reglesCochees() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // With this box ticked, an O also puts N in the rest of its row and column within the zone.
    // Unticked, as in clicPuisOui, it writes a single entry.
    f.Controles().CheckBox2->setChecked(true);
    f.PlacerCase({6, 1, 1}, kOui);
    QCOMPARE(f.Document().IndexJournal, 21 + 9);  // the O, then 4 N down, 4 N across
    // Entry 21 is the O, 22 to 25 are rows 2 to 5 of column 1, and 26 to 29 are columns 2 to 5 of
    // row 1. The two entries checked are the first and last N.
    QCOMPARE(f.Document().Entree(22).str(), std::string("BN621"));
    QCOMPARE(f.Document().Entree(29).str(), std::string("BN615"));
}

void TestMarquage::journalPlein() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // A copy: filling its journal leaves the window's document alone until the file is saved and
    // opened again.
    TDocGrille doc = f.Document();
    for (int k = 1; k <= kCoupsMaximum; ++k) {
        // Each entry must start from the state the previous one left, so one cell goes back and
        // forth between blank and N. The 599th is odd, so it ends on N.
        doc.Entree(k) = k % 2 == 1 ? "BN611" : "NB611";
    }
    doc.Entree(kTailleJournal) = kSentinelle;
    std::string nom = zoo.toStdString();
    SauverFichier(nom, doc);
    banc.Ouvrir(zoo);
    // The next free entry is the one holding the sentinel, so no further move fits.
    QCOMPARE(f.Document().IndexJournal, 600);
    f.Controles().CheckBox2->setChecked(true);
    f.PlacerCase({6, 2, 2}, kOui);
    QCOMPARE(banc.dialogues->Avertissements,
             QStringList{QStringLiteral("Le journal est plein : 599 coups au plus. "
                                        "Annulez des coups pour continuer.")});
    // A refused move changes nothing: the cell stays blank, and the index and sentinel stay in
    // place.
    QCOMPARE(f.Document().Case({6, 2, 2}), kBlanc);
    QCOMPARE(f.Document().IndexJournal, 600);
    QCOMPARE(f.Document().Entree(600).str(), std::string(kSentinelle));
    // One undo frees exactly one entry, which is enough for the O itself.
    f.Controles().BtBack->click();  // room again
    f.PlacerCase({6, 2, 2}, kOui);
    QCOMPARE(f.Document().Case({6, 2, 2}), kOui);
}

void TestMarquage::placerParNoms() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // The order of the names does not matter: the cell is found from their categories, and the row
    // and column from their places within them.
    f.PlacerParNoms("Lion", "Bruno", kNon);  // category 2 first: Z1, Bruno's row
    QCOMPARE(f.Document().Case({1, 2, 1}), kNon);
    f.PlacerParNoms("Bleu", "9", kOui);  // categories 3 and 4 meet in Z5, category 4 on rows
    QCOMPARE(f.Document().Case({5, 4, 3}), kOui);
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{5, 4, 3}));
}

void TestMarquage::placerPairesJournalPleinUneFois() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const int avant = f.Document().IndexJournal;
    f.PlacerPaires({{"Lion", "Bruno", kNon}, {"Bleu", "9", kOui}});
    QCOMPARE(f.Document().Case({1, 2, 1}), kNon);
    QCOMPARE(f.Document().Case({5, 4, 3}), kOui);
    // Both pairs must be journalled: one move alone would give avant + 1.
    QVERIFY(f.Document().IndexJournal > avant + 1);
    QCOMPARE(f.Etat().CelluleCourante, (TCellule{5, 4, 3}));  // the last cell addressed
    QVERIFY(f.Controles().BtBack->isEnabled());

    TDocGrille doc = f.Document();
    for (int k = 1; k <= kCoupsMaximum; ++k) {
        doc.Entree(k) = k % 2 == 1 ? "BN611" : "NB611";
    }
    doc.Entree(kTailleJournal) = kSentinelle;
    std::string nom = zoo.toStdString();
    SauverFichier(nom, doc);
    banc.Ouvrir(zoo);
    // Three pairs meet a full journal but give a single warning: it is told once for the batch,
    // not once for each pair.
    f.PlacerPaires({{"Lion", "Bruno", kNon}, {"Bleu", "9", kOui}, {"Alice", "Rouge", kNon}});
    QCOMPARE(banc.dialogues->Avertissements.size(), 1);
    QCOMPARE(f.Document().IndexJournal, 600);
}

void TestMarquage::apercuParDessusLImage() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const QImage avant = f.Controles().Image1->Image();
    f.MontrerApercu({{{1, 1, 1}, {2, 3, 4}}, TCellule{1, 1, 1}, {{6, 2, 2}}});
    QCOMPARE(f.Controles().Image1->Apercu().Cibles.size(), std::size_t{2});
    // Samples a target other than {1, 1, 1}, which is also passed as the second argument, so the
    // orange is that of a plain target.
    QCOMPARE(f.Controles().Image1->grab().toImage().pixelColor(PointAncrage({2, 3, 4}).x - 3,
                                                               PointAncrage({2, 3, 4}).y + 5),
             QColor(230, 120, 0));
    QCOMPARE(f.Controles().Image1->Image(), avant);  // the board image itself is untouched
    f.MontrerApercu({});
    QVERIFY(f.Controles().Image1->Apercu().Vide());
}

void TestMarquage::hypotheseColoreEtAbandonne() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    Activer(f);
    QVERIFY(f.Controles().Hypothese1->isEnabled());
    QVERIFY(!f.Controles().Abandonnerhypothese1->isEnabled());
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(f.Controles().Abandonnerhypothese1->isEnabled());
    QVERIFY(f.Controles().Garderhypothese1->isEnabled());
    f.PlacerCase({2, 3, 3}, kNon);
    // A second hypothesis opens inside the first, and each mark carries the level it was placed
    // at: 1 for the N, 2 for the O.
    f.Controles().Hypothese1->trigger();
    f.PlacerCase({6, 1, 1}, kOui);
    const auto& marques = f.Controles().Image1->MarquesHypothese();
    QCOMPARE(marques.size(), std::size_t{2});
    QCOMPARE(marques[0], (TMarqueHypothese{{2, 3, 3}, kNon, 1}));
    QCOMPARE(marques[1], (TMarqueHypothese{{6, 1, 1}, kOui, 2}));
    // The colours are painted over the picture, never into it.
    const auto couleurs = [](const QImage& image, const TCellule& cellule) {
        const TPoint a = PointAncrage(cellule);
        int n = 0;
        for (int y = a.y - 4; y < a.y + 14; ++y) {
            for (int x = a.x - 4; x < a.x + 14; ++x) {
                // Black, white and grey have no saturation, so only coloured pixels count and an
                // ordinary mark gives 0.
                n += image.pixelColor(x, y).hsvSaturation() > 120 ? 1 : 0;
            }
        }
        return n;
    };
    QImage vue(f.Controles().Image1->size(), QImage::Format_RGB32);
    f.Controles().Image1->render(&vue);
    QVERIFY(couleurs(vue, {6, 1, 1}) > 5);
    QCOMPARE(couleurs(f.Controles().Image1->Image(), {6, 1, 1}), 0);
    // Only the innermost level is dropped: the O of level 2 goes, while the N of level 1 stays on
    // the board and stays coloured.
    f.Controles().Abandonnerhypothese1->trigger();
    QCOMPARE(f.Document().Case({6, 1, 1}), kBlanc);
    QCOMPARE(f.Document().Case({2, 3, 3}), kNon);
    QCOMPARE(f.Controles().Image1->MarquesHypothese().size(), std::size_t{1});
    // Keeping the remaining level removes its colour and leaves nothing to abandon. Redo is still
    // offered, for the O taken back when level 2 was abandoned.
    f.Controles().Garderhypothese1->trigger();
    QVERIFY(f.Controles().Image1->MarquesHypothese().empty());
    QVERIFY(!f.Controles().Abandonnerhypothese1->isEnabled());
    QVERIFY(f.Controles().Retablir1->isEnabled());
}

}  // namespace amarovelis
