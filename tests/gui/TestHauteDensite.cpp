// The main window on a screen scaled to 200 %: the board is drawn at the
// screen's density, while the picture that prints, renders and is compared
// stays 545 x 674. A program of its own: the scale is fixed before Qt starts.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QtTest>
#include <optional>

#include "Banc.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

class TestHauteDensite : public QObject {
    Q_OBJECT
  private slots:
    void plateauNet();
};

void TestHauteDensite::plateauNet() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.Controles().Image1->devicePixelRatioF(), 2.0);
    // No cell being read, so no tint over the labels compared below.
    f.Controles().Image1->DefinirCelluleClavier(std::nullopt);
    const QImage ecran =
        f.Controles().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ecran.size(), QSize(1090, 1348));
    // The line y = 230 covers two whole device rows, white on both sides: an
    // enlarged picture would blur or thicken it.
    for (const int x : {100, 300, 1000}) {
        QCOMPARE(ecran.pixelColor(x, 459), QColor(Qt::white));
        QCOMPARE(ecran.pixelColor(x, 460), QColor(Qt::black));
        QCOMPARE(ecran.pixelColor(x, 461), QColor(Qt::black));
        QCOMPARE(ecran.pixelColor(x, 462), QColor(Qt::white));
    }
    // Text is drawn again too: the name "Alice" is what the board draws at
    // this density, and finer than its 1:1 picture enlarged.
    const QRect alice(90, 470, 90, 30);
    const QImage nette = f.Controles().Image1->ImageEcran(2).convertToFormat(QImage::Format_RGB32);
    const QImage agrandie = f.Controles()
                                .Image1->Image()
                                .scaled(1090, 1348, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ecran.copy(alice), nette.copy(alice));
    QVERIFY(ecran.copy(alice) != agrandie.copy(alice));
    // Qt turns font hinting off on such a screen, so its glyphs may differ
    // from the reference picture's by a shade; its size and drawing do not.
    QCOMPARE(f.Controles().Image1->Image().size(), QSize(545, 674));
    QCOMPARE(f.Controles().Image1->Image().convertToFormat(QImage::Format_RGB32),
             f.Controles().Image1->ImageEcran(1).convertToFormat(QImage::Format_RGB32));
}

}  // namespace amarovelis

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    amarovelis::TestHauteDensite test;
    return QTest::qExec(&test, argc, argv);
}

#include "Form1.hpp"
#include "TestHauteDensite.moc"
