// Printing drawn at the printer's resolution, the companion tool's PDF, the
// board on a high-density screen and the grid named on the command line.
#include <QImageReader>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include "Banc.hpp"
#include "Impression.hpp"
#include "ImpressionGrille.hpp"
#include "LigneCommande.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

QByteArray Executer(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.start(programme, arguments);
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0) {
        qWarning() << programme << arguments << processus.readAllStandardError();
        return {};
    }
    return processus.readAllStandardOutput();
}

QString TextePage(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return QString::fromUtf8(Executer(QStringLiteral("pdftotext"),
                                      {"-f", n, "-l", n, "-layout", pdf, QStringLiteral("-")}));
}

// A page rendered by poppler, in grey levels.
QImage RenduPage(const QString& pdf, int page, int dpi) {
    const QString n = QString::number(page);
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(512);
    QImage image;
    image.loadFromData(Executer(QStringLiteral("pdftoppm"),
                                {"-f", n, "-l", n, "-r", QString::number(dpi), "-gray", pdf}));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// The dark runs met going down a column between two rows, as their lengths,
// and the number of grey pixels (neither near white nor near black) met.
struct TTraits {
    QList<int> Longueurs;
    int Gris = 0;
};
TTraits TraitsColonne(const QImage& image, int x, int y1, int y2) {
    TTraits traits;
    int longueur = 0;
    for (int y = y1; y < y2; ++y) {
        const int niveau = qGray(image.pixel(x, y));
        traits.Gris += (niveau > 40 && niveau < 215) ? 1 : 0;
        if (niveau < 128) {
            ++longueur;
        } else if (longueur > 0) {
            traits.Longueurs << longueur;
            longueur = 0;
        }
    }
    return traits;
}

bool Encre(const QImage& image, const QRect& zone) {
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

QString Imprimer(TBanc& banc, const QString& nom) {
    banc.dialogues->FichierPdf = banc.Chemin(nom);
    banc.fenetre->Imprimer1Click();
    return banc.dialogues->FichierPdf;
}

}  // namespace

void TestImpression::plateauVectorielALaResolutionDeLImprimante() {
    TBanc banc;
    banc.OuvrirZoo();
    const QString pdf = Imprimer(banc, QStringLiteral("grille.pdf"));
    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    QVERIFY(Executer(QStringLiteral("pdfinfo"), {pdf}).contains("Pages:           2"));

    // Text, not a picture of text: the names come out of the page.
    const QString plateau = TextePage(pdf, 1);
    for (const char* attendu : {"Alice", "Girafe", "Zèbre", "Âge >", "Couleur", "14 15"}) {
        QVERIFY2(plateau.contains(QString::fromUtf8(attendu)), attendu);
    }
    const QStringList images =
        QString::fromUtf8(Executer(QStringLiteral("pdfimages"), {"-list", pdf}))
            .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);  // the list's two heading lines, no picture
    QVERIFY(TextePage(pdf, 2).contains(QStringLiteral("1/ - Alice aime les girafes.")));

    // At 600 dpi the row lines of the row headers are sharp, each as thick as
    // one board pixel scaled to 60 % of the printable page.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    const QImage page = RenduPage(pdf, 1, 600);
    QVERIFY(!page.isNull());
    const double marge = 10.0 / 72 * 600;  // the PDF page's margins, 10 points
    const double ex = Arrondir(reference.width() * 0.6) / 545.0 / 2;
    const double ey = Arrondir(reference.height() * 0.6) / 674.0 / 2;
    const TTraits traits = TraitsColonne(page, qRound(marge + 150 * ex), qRound(marge + 225 * ey),
                                         qRound(marge + 535 * ey));
    QCOMPARE(traits.Longueurs.size(), 16);  // y = 230, 250... 530
    for (const int longueur : traits.Longueurs) {
        QVERIFY2(longueur >= qFloor(ey) - 1 && longueur <= qCeil(ey) + 1,
                 qPrintable(QString::number(longueur)));
    }
    QVERIFY2(traits.Gris <= 2 * 16, qPrintable(QString::number(traits.Gris)));
}

void TestImpression::outilEcritLesMemesPages() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    const QString fenetre = Imprimer(banc, QStringLiteral("fenetre.pdf"));
    const QString outil = banc.Chemin(QStringLiteral("outil.pdf"));
    Executer(QStringLiteral(AMAROVELIS_GRD), {QStringLiteral("pdf"), zoo, outil});
    // The tool has no window: it prints the clue panel as the window shows it.
    const TMemoImprime memo = MemoImprime(*banc.fenetre->Controles().Memoindice);
    const TMemoImprime standard = MemoIndicesStandard(ParagraphesIndices(banc.fenetre->Document()));
    QCOMPARE(memo.Taille, standard.Taille);
    QCOMPARE(memo.LargeurTexte, standard.LargeurTexte);
    QCOMPARE(memo.Police, standard.Police);
    QCOMPARE(memo.Paragraphes, standard.Paragraphes);
    for (const int page : {1, 2}) {
        const QImage attendue = RenduPage(fenetre, page, 100);
        QVERIFY(!attendue.isNull());
        QCOMPARE(RenduPage(outil, page, 100), attendue);
    }
}

void TestImpression::pageDesIndicesGardeSaGeometrie() {
    // 600 dpi over 96: the box runs from (-20, -20) over 385 x 408 screen
    // pixels scaled by 6.25; lines start 12 dots inside it and stop before
    // its bottom.
    QStringList paragraphes;
    for (int k = 1; k <= 40; ++k) {
        paragraphes << QStringLiteral("Ligne %1").arg(k);
    }
    const TMemoImprime memo = MemoIndicesStandard(paragraphes);
    QImage page(2500, 2600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter peintre(&page);
        peintre.translate(20, 20);  // so that the box's outer edges show
        DessinerMemo(memo, peintre, {20, 20}, 6.25, 6.25);
    }
    const int droite = 2386 + 20;
    const int bas = 2530 + 20;
    for (const QPoint noir :
         {QPoint(0, 1000), QPoint(droite - 1, 1000), QPoint(1000, 0), QPoint(1000, bas - 1)}) {
        QCOMPARE(page.pixelColor(noir), QColor(Qt::black));
    }
    QCOMPARE(page.pixelColor(droite, 1000), QColor(Qt::white));
    QCOMPARE(page.pixelColor(1000, bas), QColor(Qt::white));
    const int h = Arrondir(QFontMetrics(memo.Police).lineSpacing() * 6.25);
    const int haut = 12;
    int imprimees = 0;
    while ((imprimees + 1) * h < 2550) {
        ++imprimees;
    }
    QVERIFY(!Encre(page, QRect(13, 7, 2000, 5)));  // nothing above the first line
    for (int k = 0; k < imprimees; ++k) {
        QVERIFY2(Encre(page, QRect(13, haut + k * h, 2000, h)), qPrintable(QString::number(k)));
    }
    QVERIFY(!Encre(page, QRect(13, haut + imprimees * h, 2000, bas - 13 - haut - imprimees * h)));
}

void TestImpression::plateauNetA200PourCent() {
    TBanc banc;
    banc.OuvrirZoo();
    const TVuePlateau& vue = *banc.fenetre->Controles().Image1;
    QCOMPARE(vue.Image().size(), QSize(545, 674));
    QCOMPARE(vue.ImageEcran(1).convertToFormat(QImage::Format_RGB32),
             vue.Image().convertToFormat(QImage::Format_RGB32));
    const QImage ecran = vue.ImageEcran(2);
    QCOMPARE(ecran.size(), QSize(1090, 1348));
    QCOMPARE(ecran.devicePixelRatio(), 2.0);
    // The line y = 230 lies on two whole device rows with white on both sides.
    for (const int x : {100, 300, 1000}) {
        QCOMPARE(ecran.pixelColor(x, 459), QColor(Qt::white));
        QCOMPARE(ecran.pixelColor(x, 460), QColor(Qt::black));
        QCOMPARE(ecran.pixelColor(x, 461), QColor(Qt::black));
        QCOMPARE(ecran.pixelColor(x, 462), QColor(Qt::white));
    }
}

void TestImpression::grilleDeLaLigneDeCommande() {
    TBanc banc;
    const QString zoo = banc.Copier(QStringLiteral("zoo.GRD"), QStringLiteral("zoo.GRD"));
    TForm1& f = *banc.fenetre;
    f.OuvrirAuDemarrage(zoo);
    f.show();
    QTRY_COMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Le zoo - Force : 3"));
    QCOMPARE(f.NomFichier(), zoo);
    QVERIFY(f.Etat().FichierAuDemarrage.isEmpty());
    QVERIFY(banc.dialogues->Erreurs.isEmpty());

    // A file that cannot be read gives the box "&Ouvrir..." gives.
    TBanc autre;
    autre.fenetre->OuvrirAuDemarrage(autre.Chemin(QStringLiteral("absent.GRD")));
    autre.fenetre->show();
    QTRY_COMPARE(autre.dialogues->Erreurs.size(), 1);
    QCOMPARE(autre.fenetre->windowTitle(), QStringLiteral("amarovelis"));
    autre.Ouvrir(autre.Chemin(QStringLiteral("absent.GRD")));
    QCOMPARE(autre.dialogues->Erreurs.size(), 2);
    QCOMPARE(autre.dialogues->Erreurs.at(0), autre.dialogues->Erreurs.at(1));
}

void TestImpression::ligneDeCommande_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fichier");  // relative to the working folder
    QTest::addColumn<QString>("erreur");
    QTest::newRow("rien") << QStringList{} << QString() << QString();
    QTest::newRow("une grille") << QStringList{"zoo.GRD"} << "zoo.GRD" << QString();
    QTest::newRow("nom en tiret") << QStringList{"--", "-a.GRD"} << "-a.GRD" << QString();
    QTest::newRow("option inconnue") << QStringList{"-x"} << QString() << "option inconnue « -x »";
    QTest::newRow("deux grilles") << QStringList{"a.GRD", "b.GRD"} << QString()
                                  << "une seule grille";
}

void TestImpression::ligneDeCommande() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fichier);
    QFETCH(QString, erreur);
    const auto lue = LireLigneCommande(arguments);
    if (!erreur.isEmpty()) {
        QVERIFY(std::get<TErreurLigneCommande>(lue).Message.contains(erreur));
        return;
    }
    const QString attendu =
        fichier.isEmpty() ? QString() : QDir::current().absoluteFilePath(fichier);
    QCOMPARE(std::get<TLigneCommande>(lue).Fichier, attendu);
    QVERIFY(DemandeAide({"-h"}) && DemandeAide({"a.GRD", "--help"}));
    QVERIFY(!DemandeAide(arguments) && !DemandeAide({"--", "--help"}));
}

}  // namespace amarovelis
