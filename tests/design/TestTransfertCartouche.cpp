// Moving a design between the document and the dialog: the ordered-category
// marker, the texts as typed, emptying, and a fill that must fail whole.
#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <stdexcept>
#include <string>

#include "DialoguesFactices.hpp"
#include "EnregGrille.hpp"
#include "MemoLimite.hpp"
#include "TransfertCartouche.hpp"

using namespace amarovelis;

namespace {

// Each call loads the fixture into a new document, so a test can spoil its copy, as forceInvalide
// does with Force, without touching another test.
TDocGrille Zoo() {
    TDocGrille doc;
    ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
    return doc;
}

// Every single-line text and memo of the dialog, with the boxes and the
// difficulty, to tell whether anything moved.
QStringList Etat(const TCartouche& c) {
    // The order is fixed: title, Force, statement, then for each rubric its text, its box and its
    // elements, then the clues. viderEcranCartouche computes positions in this list, so a field
    // added or moved here must be moved there too.
    QStringList etat{c.EdTitre()->text(), c.Edforce()->text(), c.MemoEnonce()->Texte()};
    for (int r = 1; r <= TCartouche::kRubriques; ++r) {
        etat << c.EdRub(r)->text() << QString::number(c.CBRub(r)->isChecked());
        for (int e = 1; e <= TCartouche::kElements; ++e) {
            etat << c.EdElem(r, e)->text();
        }
    }
    for (int i = 1; i <= TCartouche::kIndices; ++i) {
        etat << c.Memo(i)->Texte();
    }
    return etat;
}

}  // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows of
// their namesake. Q_OBJECT in a .cpp is why the .moc file is included at the end.
class TestTransfertCartouche : public QObject {
    Q_OBJECT

  private slots:
    void marqueurOrdre_data();
    void marqueurOrdre();
    void remplirDepuisZoo();
    void forceInvalide_data();
    void forceInvalide();
    void recupGrilleGardeLesTextes();
    void viderEcranCartouche();
};

void TestTransfertCartouche::marqueurOrdre_data() {
    // A row follows one rubric through save, refill and second save: what is typed and ticked, the
    // bytes stored, what is shown again, and the bytes stored then.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("suite");
    QTest::addColumn<QByteArray>("stocke");
    QTest::addColumn<QString>("reaffiche");
    QTest::addColumn<bool>("recoche");
    QTest::addColumn<QByteArray>("restocke");
    QTest::newRow("Age") << "Age" << true << QByteArray("Age >") << "Age" << true
                         << QByteArray("Age >");
    // Stored text is Windows-1252, one byte for the accented letter. The hex escape ends at "g",
    // which is not a hex digit.
    QTest::newRow("accent") << "Âge" << true << QByteArray("\xC2ge >") << "Âge" << true
                            << QByteArray("\xC2ge >");
    // Text and marker would take 13 bytes, but 12 are kept: the blank stays, the ">" is cut, and
    // the box comes back unticked.
    QTest::newRow("11 caractères") << "Abcdefghijk" << true << QByteArray("Abcdefghijk ")
                                   << "Abcdefghijk " << false << QByteArray("Abcdefghijk ");
    QTest::newRow("12 caractères") << "Abcdefghijkl" << true << QByteArray("Abcdefghijkl")
                                   << "Abcdefghijkl" << false << QByteArray("Abcdefghijkl");
    // A final ">" typed by hand reads back as the marker, so the box comes back ticked and the
    // second save writes the usual " >".
    QTest::newRow("chevron tapé") << "Taille>" << false << QByteArray("Taille>") << "Taille" << true
                                  << QByteArray("Taille >");
    // All the blanks before the ">" go with it on refill, so two become one at the second save.
    QTest::newRow("blancs avant le chevron") << "Taille  >" << false << QByteArray("Taille  >")
                                             << "Taille" << true << QByteArray("Taille >");
}

void TestTransfertCartouche::marqueurOrdre() {
    QFETCH(QString, saisie);
    QFETCH(bool, suite);
    QFETCH(QByteArray, stocke);
    QFETCH(QString, reaffiche);
    QFETCH(bool, recoche);
    QFETCH(QByteArray, restocke);
    // Declared before the dialog built on it, and so destroyed after it.
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    TDocGrille doc;
    cartouche.EdRub(3)->setText(saisie);
    cartouche.CBRub(3)->setChecked(suite);

    RecupGrille(cartouche, doc);
    QCOMPARE(QByteArray::fromStdString(doc.Rubrique(3).str()), stocke);
    RemplirCartouche(cartouche, doc);
    QCOMPARE(cartouche.EdRub(3)->text(), reaffiche);
    QCOMPARE(cartouche.CBRub(3)->isChecked(), recoche);
    RecupGrille(cartouche, doc);
    QCOMPARE(QByteArray::fromStdString(doc.Rubrique(3).str()), restocke);
}

void TestTransfertCartouche::remplirDepuisZoo() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    const TDocGrille zoo = Zoo();

    RemplirCartouche(cartouche, zoo);
    QCOMPARE(cartouche.EdTitre()->text(), QStringLiteral("Le zoo"));
    QCOMPARE(cartouche.UpDown1()->value(), 3);
    QCOMPARE(cartouche.EdRub(1)->text(), QStringLiteral("Prénom"));
    QVERIFY(!cartouche.CBRub(1)->isChecked());
    QCOMPARE(cartouche.EdRub(4)->text(), QStringLiteral("Âge"));
    QVERIFY(cartouche.CBRub(4)->isChecked());
    QCOMPARE(cartouche.EdElem(1, 5)->text(), QStringLiteral("Émile"));
    QCOMPARE(cartouche.EdElem(2, 3)->text(), QStringLiteral("Zèbre"));
    QVERIFY(cartouche.Memo(4)->Texte().isEmpty());
    QVERIFY(cartouche.Memo(5)->Texte().startsWith(QStringLiteral("Chloé")));
    QCOMPARE(dialogues.Bips, 0);

    // Accepted unchanged, the dialog gives back the very record, and leaves
    // what it does not show alone.
    TDocGrille retour = zoo;
    // Set to known values after the copy, so the checks below show whether RecupGrille touched
    // them.
    retour.Modifie = true;
    retour.IndexJournal = 9;
    RecupGrille(cartouche, retour);
    QVERIFY(EncoderEnreg(retour) == EncoderEnreg(zoo));
    QVERIFY(retour.Modifie);
    QCOMPARE(retour.IndexJournal, 9);

    // Runs only when the variable holds a path: the filled dialog is then shown and its picture
    // saved there.
    if (const QString capture = qEnvironmentVariable("AMAROVELIS_CAPTURE_CARTOUCHE");
        !capture.isEmpty()) {
        cartouche.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cartouche));
        QVERIFY(cartouche.grab().save(capture));
    }
}

void TestTransfertCartouche::forceInvalide_data() {
    QTest::addColumn<QByteArray>("force");
    QTest::newRow("lettre") << QByteArray("x");
    // 0 and 8 are the nearest values outside the Forces 1 to 7.
    QTest::newRow("zéro") << QByteArray("0");
    QTest::newRow("huit") << QByteArray("8");
    QTest::newRow("vide") << QByteArray();
}

void TestTransfertCartouche::forceInvalide() {
    QFETCH(QByteArray, force);
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    // Values unlike the zoo's go in first, so that a partial fill would show: a title written
    // before the throw would read "Le zoo" instead of "Avant".
    cartouche.EdTitre()->setText(QStringLiteral("Avant"));
    cartouche.UpDown1()->setValue(6);
    cartouche.CBRub(2)->setChecked(true);
    cartouche.EdElem(1, 1)->setText(QStringLiteral("Lion"));
    cartouche.Memo(3)->setPlainText(QStringLiteral("indice"));
    const QStringList avant = Etat(cartouche);
    TDocGrille doc = Zoo();
    doc.Force = force.toStdString();

    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RemplirCartouche(cartouche, doc));
    QCOMPARE(Etat(cartouche), avant);
}

void TestTransfertCartouche::recupGrilleGardeLesTextes() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    cartouche.EdElem(1, 2)->setText(QStringLiteral("  Rouge "));
    cartouche.UpDown1()->setValue(7);
    TMemoLimite* memo = cartouche.Memo(2);
    QTest::keyClicks(memo, QStringLiteral("a"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("b"));
    // Shift+Return puts in a line separator instead of a new paragraph; both must be stored as CR
    // LF.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    // The euro sign, the oe ligature and a no-break space are Windows-1252.
    memo->insertPlainText(QStringLiteral("€œ\u00A0"));
    TDocGrille doc;
    // The journal entries and index are not the dialog's, so saving must leave them as they are.
    doc.Entree(1) = "BN213";
    doc.Entree(2) = kSentinelle;
    doc.IndexJournal = 2;

    RecupGrille(cartouche, doc);
    QCOMPARE(doc.Element(1, 2).str(), std::string("  Rouge "));
    QCOMPARE(doc.Force.str(), std::string("7"));
    QCOMPARE(doc.Indice(2).str(), std::string("a\r\nb\r\n\x80\x9C\xA0"));
    QCOMPARE(doc.Entree(1).str(), std::string("BN213"));
    QCOMPARE(doc.IndexJournal, 2);
    // RecupGrille changes the texts without raising the modified mark itself.
    QVERIFY(!doc.Modifie);
}

void TestTransfertCartouche::viderEcranCartouche() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    RemplirCartouche(cartouche, Zoo());
    cartouche.UpDown1()->setValue(6);
    cartouche.CBRub(2)->setChecked(true);
    cartouche.Memo(7)->setPlainText(QStringLiteral("fin"));

    ViderEcranCartouche(cartouche);
    // Every text is expected empty, in the layout of Etat: three leading entries, then 2 +
    // kElements for each rubric, then the clues.
    QStringList attendu(
        3 + TCartouche::kRubriques * (2 + TCartouche::kElements) + TCartouche::kIndices, QString());
    // Force is not emptied but goes back to 4, from the 6 set above.
    attendu[1] = QStringLiteral("4");
    for (int r = 0; r < TCartouche::kRubriques; ++r) {
        // Skips the three leading entries, r whole rubrics and the rubric's own text to reach its
        // box; r starts at 0 here, while EdRub and CBRub count from 1.
        attendu[3 + r * (2 + TCartouche::kElements) + 1] = QStringLiteral("0");
    }
    QCOMPARE(Etat(cartouche), attendu);
    QCOMPARE(cartouche.UpDown1()->value(), 4);
    QCOMPARE(dialogues.Bips, 0);
}

QTEST_MAIN(TestTransfertCartouche)
#include "Cartouche.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "TestTransfertCartouche.moc"
