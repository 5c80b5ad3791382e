// The About window in its two modes, its controls and its links.
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include "BureauFactice.hpp"
#include "FormPub.hpp"
#include "Lien.hpp"
#include "TestsAPropos.hpp"

namespace amarovelis {

namespace {

// The form is given a function that reads enDemarrage through this, so one form can be shown in
// either mode by changing the flag. The flag is declared before the form and so exists before it
// and outlives it.
struct TFenetre {
    bool enDemarrage = false;
    TFormPub pub{[this] { return enDemarrage; }, nullptr};

    // Shows the window as the modal showing does, without waiting on it.
    void Montrer(bool accueil) {
        // Set before the form opens, since the mode is wanted as it is shown.
        enDemarrage = accueil;
        pub.open();
        QVERIFY(QTest::qWaitForWindowExposed(&pub));
    }
};

bool Gras(const QLabel* label) {
    return label->font().bold();
}

}  // namespace

void TestFormPub::controles() {
    TFenetre f;
    TFormPub& p = f.pub;
    QCOMPARE(p.windowTitle(), QStringLiteral("A propos d'Amarovelis"));
    // The text before any showing; the version replaces it when the window is shown, as checked
    // further down.
    QCOMPARE(p.Label3->text(), QStringLiteral("xxx"));
    const struct {
        QLabel* Label;
        const char* Texte;
        bool Gras;
    } textes[] = {
        {p.Label12, "Version pour  :", true},
        {p.Label9, "Contact :", true},
        {p.Label2, " Email :", true},
        {p.Label6, "Site web: ", true},
        {p.Label11, "contact@amarovelis.org", false},
        {p.Label5, "https://www.amarovelis.org", false},
    };
    for (const auto& t : textes) {
        QCOMPARE(t.Label->text(), QString::fromUtf8(t.Texte));
        QCOMPARE(Gras(t.Label), t.Gras);
    }
    for (const TLien* lien : {p.Label11, p.Label5, p.Label4}) {
        QCOMPARE(lien->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(lien->font().underline());
    }
    QVERIFY(!p.Label1->text().isEmpty() && !p.Label7->text().isEmpty() &&
            !p.Label8->text().isEmpty());
    QCOMPARE(p.Image1->size(), QSize(345, 57));
    QVERIFY(!p.Image1->pixmap().isNull() && !p.Image3->pixmap().isNull());
    QCOMPARE(p.Image2->size(), QSize(57, 41));
    // Label4 lies wholly outside the window's area, so it is never seen, yet it is a working link:
    // liensVersLeBureau sends its click straight to the widget.
    QVERIFY(!p.rect().intersects(p.Label4->geometry()));
    QCOMPARE(p.Timer1->interval(), 2500);
    // Building the form must not start the countdown; only a showing as splash does.
    QVERIFY(!p.Timer1->isActive());

    f.Montrer(false);
    // This test program carries the version 1.0.16.0.
    QCOMPARE(p.Label3->text(), QStringLiteral("Version 1.016"));
    QVERIFY(!p.Image2->pixmap().isNull());
    p.accept();
}

void TestFormPub::accueilSeFermeSeul() {
    TFenetre f;
    QElapsedTimer chrono;
    chrono.start();
    f.Montrer(true);
    QVERIFY(f.pub.BtOk->isHidden());
    QVERIFY(f.pub.Timer1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!f.pub.isVisible(), 10000);
    // The clock starts before the window is shown, so it can only overstate the delay. The bound
    // lies 100 ms under the timer's 2500 for a timer that fires a little early.
    QVERIFY2(chrono.elapsed() >= 2400, qPrintable(QString::number(chrono.elapsed())));
}

void TestFormPub::accueilIgnoreEntreeEtEchap() {
    TFenetre f;
    f.Montrer(true);
    // A plain QDialog would close on Escape, and Return or Enter would press its default button;
    // the splash must swallow all three.
    for (Qt::Key touche : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&f.pub, touche);
        QVERIFY(f.pub.isVisible());
    }
    // The close box still ends the splash, and its timer with it.
    f.pub.close();
    QVERIFY(!f.pub.isVisible());
    QVERIFY(!f.pub.Timer1->isActive());
}

void TestFormPub::aProposSeFermeParOkEntreeEchap_data() {
    // 0 stands for a click on the button, as no Qt key has that value.
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("resultat");
    QTest::newRow("bouton OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Entrée") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Echap") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestFormPub::aProposSeFermeParOkEntreeEchap() {
    QFETCH(int, touche);
    QFETCH(int, resultat);
    TFenetre f;
    f.Montrer(false);
    QVERIFY(f.pub.BtOk->isVisible());
    QVERIFY(f.pub.BtOk->isDefault());
    QVERIFY(!f.pub.Timer1->isActive());
    if (touche == 0) {
        QTest::mouseClick(f.pub.BtOk, Qt::LeftButton);
    } else {
        QTest::keyClick(&f.pub, Qt::Key(touche));
    }
    QVERIFY(!f.pub.isVisible());
    // The result outlives the closing and tells the ways out apart: OK and Return accept, Escape
    // rejects.
    QCOMPARE(f.pub.result(), resultat);
}

// The same form serves twice. The splash hides the button and starts the timer, and the second
// showing must undo both.
void TestFormPub::accueilPuisAPropos() {
    TFenetre f;
    f.Montrer(true);
    f.pub.close();
    f.Montrer(false);
    QVERIFY(f.pub.BtOk->isVisible());
    QVERIFY(!f.pub.Timer1->isActive());
    // Longer than the splash: the About box stays until it is closed.
    QTest::qWait(2800);
    QVERIFY(f.pub.isVisible());
    QTest::keyClick(&f.pub, Qt::Key_Escape);
    QVERIFY(!f.pub.isVisible());
}

void TestFormPub::liensVersLeBureau() {
    TFenetre f;
    auto* bureau = new TBureauFactice;
    // The form takes ownership, so the plain pointer is good only as long as f lives. Put in
    // before any click, it keeps the real desktop from opening a mail program or a browser.
    f.pub.Bureau.reset(bureau);
    f.Montrer(false);
    QTest::mouseClick(f.pub.Label11, Qt::LeftButton);
    QTest::mouseClick(f.pub.Label5, Qt::LeftButton);
    QTest::mouseClick(f.pub.Label4, Qt::LeftButton);
    QTest::mouseClick(f.pub.Label11, Qt::RightButton);
    // Four clicks but three addresses, in click order: the right button opens nothing.
    QCOMPARE(bureau->Adresses, QStringList({QStringLiteral("mailto:contact@amarovelis.org"),
                                            QStringLiteral("https://www.amarovelis.org"),
                                            QStringLiteral("mailto:auteur@amarovelis.org")}));
    QVERIFY(bureau->Fichiers.isEmpty());
    f.pub.accept();
}

}  // namespace amarovelis
