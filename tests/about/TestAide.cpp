// "Aide Amarovelis": the compiled file through the desktop, or the program's
// own help window with the same pages.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include "Aide.hpp"
#include "Bureau.hpp"
#include "BureauFactice.hpp"
#include "FenetreAide.hpp"
#include "TestsAPropos.hpp"

namespace amarovelis {

namespace {

// Either this type or application/x-chm is enough for OuvrirAide to hand the file to the desktop;
// visionneuseOuvreLeFichier declares this one, fenetreDeSecours the other.
const QString kTypeChm = QStringLiteral("application/vnd.ms-htmlhelp");

// Makes the missing parent folders first and empties a file that is already there. A failed
// QVERIFY here leaves only this helper: the calling test goes on.
void Creer(const QString& chemin) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("ITSF");
}

// A resource that cannot be opened gives an empty string, which pagesCompletes then reports
// through its charset check, with the page's name.
QString LireRessource(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

// The files a page refers to: pictures and other pages, without anchors.
QStringList Renvois(const QString& page) {
    // The first group stops at an anchor, so href="regles.html#fin" gives regles.html; a link made
    // of an anchor alone does not match, since the group needs at least one character.
    static const QRegularExpression renvoi(QString::fromLatin1(R"((?:src|href)="([^"#:]+)[^"]*")"));
    QStringList cibles;
    for (auto it = renvoi.globalMatch(page); it.hasNext();) {
        cibles << it.next().captured(1);
    }
    return cibles;
}

}  // namespace

void TestAide::cheminAide() {
    QTemporaryDir racine;
    const QString bin = racine.filePath(QStringLiteral("mon programme/bin"));
    const QString voisin = bin + QStringLiteral("/amarovelis.chm");
    const QString partage =
        racine.filePath(QStringLiteral("mon programme/share/amarovelis/amarovelis.chm"));
    QDir().mkpath(bin);
    // Neither file exists yet: the path beside the program is the answer all the same, so a caller
    // must check that the file is there.
    QCOMPARE(CheminAide(bin), voisin);
    Creer(partage);
    QCOMPARE(CheminAide(bin), partage);
    Creer(voisin);
    // With both files present, the one beside the program wins. The slash at the end of the folder
    // must not show up doubled in the result.
    QCOMPARE(CheminAide(bin + '/'), voisin);
}

void TestAide::bureauConnaitLesTypes() {
    QTemporaryDir donnees;
    // The environment belongs to the whole process and later tests run in it, so the value is kept
    // here and put back at the end.
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
    TBureauQt bureau;
    const QString type = QStringLiteral("application/x-amarovelis-essai");
    QVERIFY(!bureau.ConnaitType(type));
    // An application's desktop entry that declares the type, among others.
    const QString entree = donnees.filePath(QStringLiteral("applications/lecteur.desktop"));
    // Called for the applications folder it makes; the four bytes it writes are dropped when the
    // entry is opened again for writing just below.
    Creer(entree);
    QFile fichier(entree);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Text));
    fichier.write(
        "[Desktop Entry]\nType=Application\nName=Lecteur\nExec=lecteur %f\n"
        "MimeType=text/plain;application/x-amarovelis-essai;\n");
    // Closing writes out the buffered text. Without it ConnaitType could read an empty entry.
    fichier.close();
    // The same object said no before the entry was written, so its first answer must not be kept
    // for later calls.
    QVERIFY(bureau.ConnaitType(type));
    // This name is the beginning of the declared type: the comparison must cover a whole item of
    // the MimeType list, not a part of it.
    QVERIFY(!bureau.ConnaitType(QStringLiteral("application/x-amarovelis")));
    qputenv("XDG_DATA_HOME", avant);
}

void TestAide::visionneuseOuvreLeFichier() {
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("dossier avec des blancs"));
    Creer(dossier + QStringLiteral("/amarovelis.chm"));
    TBureauFactice bureau;
    bureau.TypesConnus << kTypeChm;
    QWidget parent;
    // A null result means that the desktop took the file and no help window was made. The blanks
    // in the folder's name must reach the desktop unchanged.
    QCOMPARE(OuvrirAide(dossier, bureau, &parent), nullptr);
    QCOMPARE(bureau.Fichiers, QStringList(dossier + QStringLiteral("/amarovelis.chm")));
    QVERIFY(parent.findChildren<TFenetreAide*>().isEmpty());
}

// The last column counts the files handed to the desktop. It is 1 only when the desktop refuses,
// because the attempt comes before the fallback; in the other rows a missing viewer or a missing
// file stops OuvrirAide earlier.
void TestAide::fenetreDeSecours_data() {
    QTest::addColumn<bool>("fichierPresent");
    QTest::addColumn<bool>("visionneuse");
    QTest::addColumn<bool>("bureauAccepte");
    QTest::addColumn<int>("fichiersOuverts");
    QTest::newRow("pas de visionneuse") << true << false << true << 0;
    QTest::newRow("pas de fichier d'aide") << false << true << true << 0;
    QTest::newRow("le bureau refuse") << true << true << false << 1;
}

void TestAide::fenetreDeSecours() {
    QFETCH(bool, fichierPresent);
    QFETCH(bool, visionneuse);
    QFETCH(bool, bureauAccepte);
    QFETCH(int, fichiersOuverts);
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("a b"));
    QDir().mkpath(dossier);
    if (fichierPresent) {
        Creer(dossier + QStringLiteral("/amarovelis.chm"));
    }
    TBureauFactice bureau;
    bureau.Accepte = bureauAccepte;
    if (visionneuse) {
        bureau.TypesConnus << QStringLiteral("application/x-chm");
    }
    QWidget parent;
    TFenetreAide* fenetre = OuvrirAide(dossier, bureau, &parent);
    QVERIFY(fenetre);
    QCOMPARE(bureau.Fichiers.size(), fichiersOuverts);
    // The test never calls show: OuvrirAide must have shown the window itself.
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Aide Amarovelis"));
    QCOMPARE(fenetre->Page->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(fenetre->Page->toPlainText().contains(QStringLiteral("Amarovelis")));
    QCOMPARE(fenetre->Sommaire->currentRow(), 0);
    // Asking again brings the same window forward.
    fenetre->Page->setSource(QUrl(QStringLiteral("qrc:/aide/regles.html")));
    QCOMPARE(OuvrirAide(dossier, bureau, &parent), fenetre);
    // The parent is how the earlier window can be counted: a second TFenetreAide below it would
    // mean that the call had built a new one.
    QCOMPARE(parent.findChildren<TFenetreAide*>().size(), 1);
}

void TestAide::pagesCompletes() {
    QWidget parent;
    TFenetreAide fenetre(&parent);
    QSet<QString> sommaire;
    for (int i = 0; i < fenetre.Sommaire->count(); ++i) {
        sommaire << fenetre.Sommaire->item(i)->data(Qt::UserRole).toString();
    }
    const QStringList pages = QDir(QStringLiteral(":/aide")).entryList({QStringLiteral("*.html")});
    // The table of contents and the resource folder must name the same pages, so a page added to
    // one has to be added to the other. Each entry keeps its file name under Qt::UserRole.
    QCOMPARE(sommaire, QSet<QString>(pages.begin(), pages.end()));
    // Guards the loop below: with an empty folder and an empty table of contents the sets would be
    // equal and nothing would be checked.
    QVERIFY(pages.size() >= 10);
    for (const QString& page : pages) {
        const QString texte = LireRessource(QStringLiteral(":/aide/") + page);
        QVERIFY2(texte.contains(QStringLiteral("charset=\"utf-8\"")) ||
                     texte.contains(QStringLiteral("charset=utf-8")),
                 qPrintable(page));
        for (const QString& cible : Renvois(texte)) {
            QVERIFY2(QFile::exists(QStringLiteral(":/aide/") + cible),
                     qPrintable(page + QStringLiteral(" -> ") + cible));
        }
        // A click in the table of contents shows that page.
        fenetre.Sommaire->setCurrentRow(static_cast<int>(pages.indexOf(page)));
        fenetre.AfficherPage(page);
        QCOMPARE(fenetre.Page->source().fileName(), page);
        QVERIFY2(!fenetre.Page->documentTitle().isEmpty(), qPrintable(page));
    }
}

void TestAide::fichierCompileComplet() {
    const QString chmls = QStandardPaths::findExecutable(QStringLiteral("chmls"));
    if (chmls.isEmpty()) {
        QSKIP("chmls (fp-utils) is not installed");
    }
    QProcess liste;
    liste.start(chmls, {QStringLiteral("list"), QStringLiteral(AMAROVELIS_AIDE)});
    // Also false when the program could not be started, so the exit code is read only after a real
    // run.
    QVERIFY(liste.waitForFinished(30000));
    QCOMPARE(liste.exitCode(), 0);
    const QString contenu = QString::fromUtf8(liste.readAllStandardOutput());
    QDir aide(QStringLiteral(":/aide"));
    // The pages built into the program serve as the list of what the compiled file must hold, so
    // both forms of the help stay in step.
    QStringList attendus = aide.entryList({QStringLiteral("*.html"), QStringLiteral("*.css")});
    for (const QString& image : QDir(QStringLiteral(":/aide/images")).entryList()) {
        attendus << QStringLiteral("images/") + image;
    }
    for (const QString& fichier : attendus) {
        // The slash in front ties the match to the start of a name: regles.html is not satisfied
        // by autresregles.html.
        QVERIFY2(contenu.contains(QStringLiteral("/") + fichier), qPrintable(fichier));
    }
}

}  // namespace amarovelis
