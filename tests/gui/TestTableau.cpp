// The summary table under the board when a row holds more than one "O": the
// partners share their cell, side by side, never drawn over each other.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtTest>
#include <string>
#include <vector>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "TestsFenetre.hpp"

namespace amarovelis {

namespace {

// Pixels darker than mid-grey in the rectangle.
int Encre(const QImage& image, const QRect& zone) {
    int encre = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            encre += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return encre;
}

}  // namespace

void TestTableau::partenairesCoteACote_data() {
    QTest::addColumn<int>("partenaires");  // the "O" of Alice's row in Z1, from column 1
    QTest::addColumn<bool>("longs");       // the animals get names wider than the cell
    QTest::newRow("deux") << 2 << false;
    QTest::newRow("deux longs") << 2 << true;
    QTest::newRow("trois") << 3 << false;
    QTest::newRow("cinq longs") << 5 << true;
}

void TestTableau::partenairesCoteACote() {
    QFETCH(int, partenaires);
    QFETCH(bool, longs);
    TDocGrille doc;
    ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
    ReinitialiserMarques(doc);
    for (int c = 1; c <= partenaires; ++c) {
        doc.Case({1, 1, c}) = kOui;
        if (longs) {
            doc.Element(2, c) = "Hippopotame du Lib" + std::to_string(c);
        }
    }
    QImage image = NouvelleImagePlateau();
    DessinerPlateau(image, doc);
    // Alice's row (y 560 to 580) in the Animal column (x 147 to 274): each
    // share of the cell has ink, and none spills into the empty next column.
    const int gauche = 148;
    const int largeur = 274 - gauche;
    for (int k = 0; k < partenaires; ++k) {
        const int debut = gauche + k * largeur / partenaires;
        const QRect part(debut, 561, largeur / partenaires - 2, 19);
        QVERIFY2(Encre(image, part) > 0, qPrintable(QStringLiteral("part %1").arg(k)));
    }
    QCOMPARE(Encre(image, QRect(275, 561, 125, 19)), 0);
}

}  // namespace amarovelis
