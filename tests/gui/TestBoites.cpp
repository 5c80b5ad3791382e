// The real message boxes: a text that looks like HTML is shown as typed.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "Dialogues.hpp"

namespace amarovelis {

class TestBoites : public QObject {
    Q_OBJECT
  private slots:
    void texteBrut_data();
    void texteBrut();
};

void TestBoites::texteBrut_data() {
    QTest::addColumn<int>("boite");
    // The number is an index into the montrer table of texteBrut, so both must keep the same
    // order.
    QTest::newRow("Erreur") << 0;
    QTest::newRow("Avertir") << 1;
    QTest::newRow("Informer") << 2;
    QTest::newRow("Confirmer") << 3;
}

// Showing a box blocks until it is closed, so the reading is queued beforehand and runs inside the
// box's own event loop.
void TestBoites::texteBrut() {
    QFETCH(int, boite);
    const QString texte = QStringLiteral("Grille « <b>x</b><img src=\"y.png\"> » &amp; fin");
    QWidget fenetre;
    TDialoguesQt dialogues(&fenetre);
    // Starts at a value other than the expected one, so the test cannot pass if the label was
    // never read.
    Qt::TextFormat format = Qt::AutoText;
    QString affiche;
    // Read the box once it shows, then close it with its last button.
    QTimer::singleShot(0, [&] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(message != nullptr);
        const auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        format = label->textFormat();
        affiche = label->text();
        // The click ends the box's loop and lets the call below return; without it the test would
        // hang.
        message->buttons().constLast()->click();
    });
    const std::function<void()> montrer[] = {
        [&] { dialogues.Erreur(texte); }, [&] { dialogues.Avertir(texte); },
        [&] { dialogues.Informer(texte); }, [&] { dialogues.Confirmer(texte); }};
    montrer[boite]();
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(affiche, texte);
}

}  // namespace amarovelis

QTEST_MAIN(amarovelis::TestBoites)
#include "TestBoites.moc"
