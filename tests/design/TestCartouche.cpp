// The design dialog on its own: focus, buttons, the duplicate-name warning and
// the editors' refusal of what a grid file cannot hold.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>
#include <QtTest>

#include "Cartouche.hpp"
#include "DialoguesFactices.hpp"
#include "MemoLimite.hpp"

using namespace amarovelis;

namespace {

// The duplicate tests compare this with the whole warning text, so a change of wording in the
// dialog makes them fail until this copy follows.
const QString kDoublon = QStringLiteral(
    "2 éléménts ne doivent pas avoir le même nom (mettre une lettre devant par exemple)");

// Types each character as a key carrying it, as a keyboard or compose key
// would; QTest::keyClicks only handles Latin-1.
void Taper(QWidget* cible, const QString& texte) {
    // Going by code point keeps a character such as 😀, which takes two UTF-16 units in a QString,
    // as one key event instead of two halves.
    for (const char32_t code : texte.toUcs4()) {
        // The key code says nothing here: the editors insert the text that the event carries.
        QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString::fromUcs4(&code, 1),
                            Qt::NoModifier);
    }
}

// Pastes through the real clipboard, whose previous content is lost. The target must be a
// QLineEdit or a QPlainTextEdit, since whatever is not the first is treated as the second.
void Coller(QWidget* cible, const QString& texte) {
    QApplication::clipboard()->setText(texte);
    if (auto* edit = qobject_cast<QLineEdit*>(cible)) {
        edit->paste();
    } else {
        qobject_cast<QPlainTextEdit*>(cible)->paste();
    }
}

}  // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the
// "_data" slot of the same name; QFETCH reads the row by column name and type. Each run builds its
// own fake boxes and dialog, so counts of beeps and warnings start afresh.
class TestCartouche : public QObject {
    Q_OBJECT

  private slots:
    void presentation();
    void doublons_data();
    void doublons();
    void doublonTapeAvertitAuDernierCaractere();
    void caracteresHorsCp1252_data();
    void caracteresHorsCp1252();
    void limiteMemo_data();
    void limiteMemo();
    void saisieAuBoutDuMemo();
};

void TestCartouche::presentation() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    QCOMPARE(cartouche.windowTitle(), QStringLiteral("conception de la grille"));

    cartouche.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cartouche));
    QCOMPARE(cartouche.focusWidget(), cartouche.EdTitre());

    // The difficulty moves only with the arrows, within 1..7.
    Taper(cartouche.Edforce(), QStringLiteral("7"));
    // The typed 7 is ignored and the initial 4 stays.
    QCOMPARE(cartouche.Edforce()->text(), QStringLiteral("4"));
    // Four steps from 4 would reach 8: the values go 5, 6, 7 and the last press is held at 7.
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(cartouche.UpDown1(), Qt::Key_Up);
    }
    QCOMPARE(cartouche.Edforce()->text(), QStringLiteral("7"));

    // Enter in an edit is the OK button; Escape is "Annuler". Each showing
    // puts the focus back in the title.
    QTest::keyClick(cartouche.EdTitre(), Qt::Key_Return);
    QCOMPARE(cartouche.result(), int(QDialog::Accepted));
    QVERIFY(!cartouche.isVisible());
    // Focus is moved away while the dialog is hidden; otherwise the next check would pass even if
    // showing did not reset it.
    cartouche.Memo(3)->setFocus();
    cartouche.show();
    QCOMPARE(cartouche.focusWidget(), cartouche.EdTitre());
    // Sent to a memo rather than the title, so Escape must also get out of a multi-line editor to
    // close the dialog.
    QTest::keyClick(cartouche.Memo(3), Qt::Key_Escape);
    QCOMPARE(cartouche.result(), int(QDialog::Rejected));
    QVERIFY(dialogues.Autres().isEmpty());
}

void TestCartouche::doublons_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("avertissements");
    QTest::newRow("même élément") << "Rouge" << 1;
    // Names are compared exactly: neither case nor a trailing blank is evened out.
    QTest::newRow("autre casse") << "rouge" << 0;
    QTest::newRow("blanc final") << "Rouge " << 0;
    QTest::newRow("titre") << "Le zoo" << 1;
    QTest::newRow("rubrique") << "Couleur" << 1;
    // No field is given this text by the test: it equals the difficulty the dialog starts with.
    QTest::newRow("force") << "4" << 1;
    // This text stands in a memo, and memos do not count as names.
    QTest::newRow("indice") << "Lion" << 0;
    QTest::newRow("vidé") << "" << 0;
    QTest::newRow("blancs comme un autre") << "  " << 0;
}

void TestCartouche::doublons() {
    QFETCH(QString, texte);
    QFETCH(int, avertissements);
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    cartouche.EdTitre()->setText(QStringLiteral("Le zoo"));
    cartouche.EdRub(2)->setText(QStringLiteral("Couleur"));
    cartouche.EdElem(3, 1)->setText(QStringLiteral("Rouge"));
    // Gives the blanks-only row a real twin, so its zero shows that blank names are exempt rather
    // than merely unmatched.
    cartouche.EdElem(1, 5)->setText(QStringLiteral("  "));
    cartouche.Memo(1)->setPlainText(QStringLiteral("Lion"));
    // A unique name first makes the later setText a real change in each row, the empty one
    // included. The zero beeps after it show that the setup itself raised no warning.
    cartouche.EdElem(3, 2)->setText(QStringLiteral("Zèbre"));
    QCOMPARE(dialogues.Bips, 0);

    cartouche.EdElem(3, 2)->setText(texte);
    QCOMPARE(dialogues.Bips, avertissements);
    // The list holds the text as many times as the row expects, so a row with 0 asks for an empty
    // list.
    QCOMPARE(dialogues.Avertissements, QStringList(QList<QString>(avertissements, kDoublon)));
    // A warning only: the text stays.
    QCOMPARE(cartouche.EdElem(3, 2)->text(), texte);
}

void TestCartouche::doublonTapeAvertitAuDernierCaractere() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    cartouche.EdElem(2, 1)->setText(QStringLiteral("Rouge"));
    QLineEdit* edit = cartouche.EdElem(4, 4);
    QTest::keyClicks(edit, QStringLiteral("Roug"));
    QCOMPARE(dialogues.Bips, 0);
    QTest::keyClicks(edit, QStringLiteral("e"));
    QCOMPARE(dialogues.Bips, 1);
    QCOMPARE(dialogues.Avertissements, QStringList{kDoublon});
    // A refused character changes nothing, so it does not warn again.
    Taper(edit, QStringLiteral("☃"));
    QCOMPARE(dialogues.Bips, 1);
    QTest::keyClicks(edit, QStringLiteral("s"));
    // Deleting "Rouges" in one stroke skips the intermediate "Rouge", which would be a duplicate
    // again and add a warning.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(dialogues.Bips, 1);
}

void TestCartouche::caracteresHorsCp1252_data() {
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("coller");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("attendu");
    // What the explanation names: the latest refusal.
    QTest::addColumn<QString>("signale");
    // € and œ lie outside Latin-1 but exist in cp1252, so they must survive; only ☃ and 😀 are
    // refused.
    const QString saisie = QStringLiteral("x☃y😀z€œ");
    // Each typed character is a separate insertion, so the second refusal replaces the first in
    // the message. A paste is a single insertion and names both.
    QTest::newRow("edit, frappe") << false << false << saisie << "xyz€œ"
                                  << "« 😀 »";
    QTest::newRow("edit, collage") << false << true << saisie << "xyz€œ"
                                   << "« ☃😀 »";
    QTest::newRow("memo, frappe") << true << false << saisie << "xyz€œ"
                                  << "« 😀 »";
    QTest::newRow("memo, collage") << true << true << QStringLiteral("x☃y\r\n😀z€œ") << "xy\r\nz€œ"
                                   << "« ☃😀 »";
}

void TestCartouche::caracteresHorsCp1252() {
    QFETCH(bool, memo);
    QFETCH(bool, coller);
    QFETCH(QString, saisie);
    QFETCH(QString, attendu);
    QFETCH(QString, signale);
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    // The cast gives both branches a common type, as the two editor classes do not convert to each
    // other.
    QWidget* cible = memo ? static_cast<QWidget*>(cartouche.Memo(2)) : cartouche.EdElem(2, 3);

    coller ? Coller(cible, saisie) : Taper(cible, saisie);

    const QString texte = memo ? cartouche.Memo(2)->Texte() : cartouche.EdElem(2, 3)->text();
    QCOMPARE(texte, attendu);
    // Said in the dialog itself, not in a box.
    QVERIFY2(cartouche.LabelRefus()->text().contains(signale),
             qPrintable(cartouche.LabelRefus()->text()));
    QVERIFY(dialogues.Avertissements.isEmpty() && dialogues.Autres().isEmpty());
}

void TestCartouche::limiteMemo_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("toutSelectionner");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    const QString a250(250, u'a');
    const QString a253(253, u'a');
    // 50 lines of 3 characters make 150, but each break is stored as CR LF, hence 200.
    const QString lignes = QStringLiteral("ab\n").repeated(50);  // 200 once stored
    const QString lignesCrLf = QStringLiteral("ab\r\n").repeated(50);
    // 250 + "12" + a two-place break + "3" = 255, so the "4" is dropped.
    QTest::newRow("coupé au 255e") << a250 << false << "12\r\n34" << a250 + "12\r\n3";
    // After "1" the text holds 254 and the break would need 256. The paste stops there: the "2" is
    // dropped too, although it would fit alone.
    QTest::newRow("saut sans place") << a253 << false << "1\n2" << a253 + "1";
    // A lone CR is stored as CR LF and fills the places 254 and 255.
    QTest::newRow("CR seul") << a253 << false << "\r2" << a253 + "\r\n";
    QTest::newRow("sauts comptés double")
        << lignes << false << QString(60, u'x') << lignesCrLf + QString(55, u'x');
    // The selected 255 characters are freed before the limit applies, so 255 of the 300 pasted
    // fit.
    QTest::newRow("sélection remplacée")
        << QString(255, u'a') << true << QString(300, u'b') << QString(255, u'b');
}

void TestCartouche::limiteMemo() {
    QFETCH(QString, initial);
    QFETCH(bool, toutSelectionner);
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    TMemoLimite* memo = cartouche.MemoEnonce();
    memo->setPlainText(initial);
    // setPlainText leaves the cursor at the start, so it must be moved for the paste to be an
    // append.
    toutSelectionner ? memo->selectAll() : memo->moveCursor(QTextCursor::End);

    Coller(memo, colle);
    QCOMPARE(memo->Texte(), attendu);
}

void TestCartouche::saisieAuBoutDuMemo() {
    TDialoguesFactices dialogues;
    TCartouche cartouche(dialogues);
    cartouche.show();
    TMemoLimite* memo = cartouche.Memo(7);
    memo->setPlainText(QString(253, u'a'));
    memo->moveCursor(QTextCursor::End);

    // A break needs two places: refused at 254, and the dialog stays open.
    QTest::keyClick(memo, Qt::Key_Z);
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(cartouche.isVisible());
    QCOMPARE(memo->Texte(), QString(253, u'a') + "z");
    // Back at 253, the break fits exactly and brings the text to 255, which leaves no place for
    // the "y".
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Y);
    QCOMPARE(memo->Texte(), QString(253, u'a') + "\r\n");
}

QTEST_MAIN(TestCartouche)
#include "TestCartouche.moc"
