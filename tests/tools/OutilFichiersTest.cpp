// json, create, show, render and pdf on whole grid files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

// Takes whole grid files through the tool's commands and compares what comes out with the source,
// a reference picture or text read back by other programs. "create" and "json" are checked as
// inverses of each other, once from an object and once from a grid file, so a field that either
// one drops or alters shows up. The remaining tests build on that pair: they create or copy a
// grid, run one command, then read the result through JsonDe or as raw bytes at fixed offsets. The
// sample grid is only read; a test that plays on it works on a copy.
TEST(OutilFichiers, CreatePuisJsonRendLeMemeObjet) {
    QTemporaryDir dossier;
    QJsonObject objet = GrilleEssai();
    // The dash, œ, € and ‡ lie outside Latin-1 but exist in Windows-1252, so a conversion through
    // Latin-1 would lose them.
    objet[QStringLiteral("titre")] = QStringLiteral("Énigme de l'été – œuvre à 5 € ‡");
    // A multi-line statement keeps its CR LF; U+0081 stands for one of the
    // five bytes that Windows-1252 leaves undefined and must survive too.
    objet[QStringLiteral("enonce")] = QStringLiteral("Première ligne\r\nSeconde ligne \u0081");
    objet[QStringLiteral("force")] = QStringLiteral("6");
    // Empty entries between the clues must keep their places, or the last one would no longer be
    // number 7.
    objet[QStringLiteral("indices")] = QJsonArray::fromStringList(
        {QStringLiteral("Chloé n'aime pas le zèbre."), QString(), QStringLiteral("«Noir»"),
         QString(), QString(), QString(), QStringLiteral("Dernier indice")});
    // Cell 1-1-1 goes from B to O, to N and back to B, each old mark matching the one before,
    // while two other cells get N.
    const QStringList journal = {QStringLiteral("BO111"), QStringLiteral("BN342"),
                                 QStringLiteral("ON111"), QStringLiteral("NB111"),
                                 QStringLiteral("BN655")};
    objet[QStringLiteral("journal")] = QJsonArray::fromStringList(journal);
    // Worked out from the journal by the test helper, so the comparison at the end also checks the
    // marks: here two N and B everywhere else.
    objet[QStringLiteral("cases")] = CasesApres(journal);

    // Without the suffix, the file gets ".GRD" as the main window would give it.
    const QString json = dossier.filePath(QStringLiteral("entree.json"));
    EcrireOctets(json, QJsonDocument(objet).toJson());
    const TExecution creation =
        Lancer({QStringLiteral("create"), json, dossier.filePath(QStringLiteral("sortie"))});
    ASSERT_EQ(creation.Code, 0) << creation.Erreur.toStdString();
    EXPECT_TRUE(creation.Erreur.isEmpty()) << creation.Erreur.toStdString();
    const QString grille = dossier.filePath(QStringLiteral("sortie.GRD"));
    ASSERT_EQ(LireOctets(grille).size(), 6243);

    // The objects must match key for key, so a key that "json" adds or leaves out fails as well.
    // The blanks around " Ours  " have to survive too.
    EXPECT_EQ(JsonDe(grille), objet);
}

TEST(OutilFichiers, JsonPuisCreateReecritLExempleOctetPourOctet) {
    QTemporaryDir dossier;
    const QString zoo = Fixture(QStringLiteral("zoo.GRD"));
    const QJsonObject objet = JsonDe(zoo);
    // JsonDe returns an empty object on failure; stopping here keeps the comparisons below from
    // passing on two empty arrays.
    ASSERT_EQ(objet[QStringLiteral("titre")].toString(), QStringLiteral("Le zoo"));
    EXPECT_EQ(objet[QStringLiteral("cases")].toArray(),
              CasesApres(Chaines(objet[QStringLiteral("journal")].toArray())));
    const QString copie = CreerGrille(dossier, objet, QStringLiteral("zoo.GRD"));
    ASSERT_FALSE(copie.isEmpty());
    // Equal bytes, not just equal fields, so anything in the file that the JSON does not carry
    // must be written back the same way.
    EXPECT_EQ(LireOctets(copie), LireOctets(zoo));
}

TEST(OutilFichiers, TextesLongsCoupesParCaractereAvecAvertissement) {
    QTemporaryDir dossier;
    QJsonObject objet = GrilleEssai();
    // 85 characters, 170 bytes in UTF-8: the cut counts Windows-1252 characters.
    objet[QStringLiteral("titre")] = QString(85, QChar(0xE9));
    // An unknown key draws a warning and is then ignored; it does not make "create" fail.
    objet[QStringLiteral("inconnue")] = 1;
    const QString json = dossier.filePath(QStringLiteral("entree.json"));
    EcrireOctets(json, QJsonDocument(objet).toJson());
    const QString grille = dossier.filePath(QStringLiteral("g.GRD"));
    const TExecution creation = Lancer({QStringLiteral("create"), json, grille});
    ASSERT_EQ(creation.Code, 0);
    const QString erreur = QString::fromUtf8(creation.Erreur);
    EXPECT_TRUE(erreur.contains(QStringLiteral("« titre »"))) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QStringLiteral("« inconnue »"))) << erreur.toStdString();
    // 80 of the 85 characters are kept. A cut after 80 bytes of UTF-8 would leave only 40, since é
    // takes two.
    EXPECT_EQ(JsonDe(grille)[QStringLiteral("titre")].toString(), QString(80, QChar(0xE9)));
}

TEST(OutilFichiers, TitreSeulDonneUneGrilleVideDeDifficulteQuatre) {
    QTemporaryDir dossier;
    const QString grille =
        CreerGrille(dossier, QJsonObject{{QStringLiteral("titre"), QStringLiteral("T")}});
    ASSERT_FALSE(grille.isEmpty());
    const QJsonObject objet = JsonDe(grille);
    // Force was not given, so this is the default, and it is text rather than a number.
    EXPECT_EQ(objet[QStringLiteral("force")].toString(), QStringLiteral("4"));
    EXPECT_EQ(objet[QStringLiteral("titre")].toString(), QStringLiteral("T"));
    EXPECT_EQ(Chaines(objet[QStringLiteral("rubriques")].toArray()), QStringList(4, QString()));
    EXPECT_TRUE(objet[QStringLiteral("journal")].toArray().isEmpty());
    // Every slot holds the sentinel, as after "&Nouveau".
    const QByteArray octets = LireOctets(grille);
    for (int k = 0; k < 600; ++k) {
        // A slot is 6 bytes, a length of 5 followed by five characters. The first starts at 851
        // and the last at 851 + 6 × 599 = 4445.
        ASSERT_EQ(octets.mid(851 + 6 * k, 6), QByteArray("\x05XXXXX")) << "emplacement " << k + 1;
    }
}

TEST(OutilFichiers, ShowResumeLaGrilleEtSesZones) {
    const TExecution execution =
        Lancer({QStringLiteral("show"), Fixture(QStringLiteral("zoo.GRD"))});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    const QString sortie = QString::fromUtf8(execution.Sortie);
    // One sample from each part of the summary: heading fields, ordered and plain categories,
    // elements, a clue, the move count and rows of the marks.
    for (const QString& attendu :
         {QStringLiteral("Titre : Le zoo\n"), QStringLiteral("Force : 3\n"),
          QStringLiteral("  4. Âge > (ordonnée)\n"), QStringLiteral("  3. Couleur\n"),
          QStringLiteral("  Animal : Lion, Girafe, Zèbre, Ours, Panda\n"),
          QStringLiteral("  5/ Chloé ne porte ni le rouge ni le noir.\n"),
          QStringLiteral("Coups : 20\n"), QStringLiteral("  Alice  N O N N N\n"),
          QStringLiteral("  8   N O N N N\n")}) {
        EXPECT_TRUE(sortie.contains(attendu)) << attendu.toStdString();
    }
    // The heading is left out when there is nothing to list, rather than printed above an empty
    // section.
    EXPECT_FALSE(sortie.contains(QStringLiteral("Contradictions"))) << sortie.toStdString();
}

TEST(OutilFichiers, ShowListeLesContradictionsUneParLigne) {
    QTemporaryDir dossier;
    const QString grille = dossier.filePath(QStringLiteral("zoo.GRD"));
    // "play" saves back to its input, so the shared sample must be copied before it is marked.
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("zoo.GRD")), grille));
    // Alice already goes with Girafe; Lion too is one animal too many.
    ASSERT_EQ(Lancer({QStringLiteral("play"), grille}, Script({"oui Z1 1 1"})).Code, 0);
    const TExecution execution = Lancer({QStringLiteral("show"), grille});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    // Matching the end of the output checks that this section comes last and holds this one line,
    // with no repeat for the pair in reverse order. Contradictions are a finding, not a failure,
    // so the exit code stays 0.
    EXPECT_TRUE(QString::fromUtf8(execution.Sortie)
                    .endsWith(QStringLiteral(
                        "\nContradictions :\n"
                        "  Alice ne peut pas aller à la fois avec Lion et avec Girafe\n")))
        << execution.Sortie.toStdString();
}

TEST(OutilFichiers, RenderDessineLePlateauCommeLaFenetre) {
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("plateau.png"));
    const TExecution execution =
        Lancer({QStringLiteral("render"), Fixture(QStringLiteral("zoo.GRD")), png});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    // Both pictures get the same pixel format, so the comparison sees colours and not a difference
    // in how the files store them.
    const QImage obtenue = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage attendue =
        QImage(Fixture(QStringLiteral("zoo-board.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(obtenue.size(), QSize(545, 674));
    // Pixels of both pictures are read with the same coordinates, so equal sizes must be certain
    // before the loop.
    ASSERT_EQ(attendue.size(), obtenue.size());
    // Counted and tested once at the end; a check per pixel could print up to 545 × 674 = 367,330
    // failures.
    int differents = 0;
    for (int y = 0; y < obtenue.height(); ++y) {
        for (int x = 0; x < obtenue.width(); ++x) {
            differents += obtenue.pixel(x, y) != attendue.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differents, 0);
}

TEST(OutilFichiers, PdfEcritLesDeuxPagesImprimees) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("grille.pdf"));
    const TExecution execution =
        Lancer({QStringLiteral("pdf"), Fixture(QStringLiteral("zoo.GRD")), pdf});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    EXPECT_TRUE(execution.Sortie.isEmpty());
    const QByteArray octets = LireOctets(pdf);
    ASSERT_TRUE(octets.startsWith("%PDF-"));
    // Two pages, and the board's names and the clues written as text.
    QProcess info;
    // pdfinfo and pdftotext must be installed: if one cannot start, waitForFinished returns false
    // and the test stops there.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // The run of blanks is part of how pdfinfo aligns its values and has to match exactly.
    EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           2"));
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    // pdftotext finds these words only if they are stored as characters, so names drawn as shapes
    // would fail here even if the page looked right.
    for (const char* attendu :
         {"Girafe", "Émile", "Âge >", "3/ - Bruno est plus jeune", "Force : 3"}) {
        EXPECT_TRUE(lu.contains(QString::fromUtf8(attendu))) << attendu;
    }
}

// "-" as the output writes the PNG itself to standard output.
TEST(OutilFichiers, RenderSurLaSortieStandard) {
    QTemporaryDir dossier;
    const QString zoo = Fixture(QStringLiteral("zoo.GRD"));
    const QString png = dossier.filePath(QStringLiteral("plateau.png"));
    // The file written here is the reference for the run on standard output.
    ASSERT_EQ(Lancer({QStringLiteral("render"), zoo, png}).Code, 0);
    const TExecution execution = Lancer({QStringLiteral("render"), zoo, QStringLiteral("-")});
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    // Equal bytes also mean that no message was mixed into the picture.
    EXPECT_EQ(execution.Sortie, LireOctets(png));
    // Looks in the test's own working directory, where a tool taking "-" for a file name would
    // have written it.
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
}

// A move whose previous mark does not match its cell is shown with the
// cell's real mark, and every later move is kept.
TEST(OutilFichiers, JsonMontreLeJournalAbimeCorrige) {
    QTemporaryDir dossier;
    QJsonObject objet = GrilleEssai();
    // Moves 1 and 3 act on the same cell, so the old mark of move 3 is only known by replaying
    // move 1.
    const QStringList journal = {QStringLiteral("BO111"), QStringLiteral("BN222"),
                                 QStringLiteral("ON111"), QStringLiteral("BO333")};
    objet[QStringLiteral("journal")] = QJsonArray::fromStringList(journal);
    const QString grille = CreerGrille(dossier, objet);
    ASSERT_FALSE(grille.isEmpty());
    // In a slot the length byte comes first and the old mark second, hence the 1 added to 851 + 6
    // × index. Move 3 has index 2, so its old mark is at 851 + 12 + 1 = 864.
    QByteArray octets = LireOctets(grille);
    octets[851 + 1] = '?';          // move 1: B
    octets[851 + 2 * 6 + 1] = 'N';  // move 3: O
    EcrireOctets(grille, octets);
    const QJsonObject lu = JsonDe(grille);
    // Replaying gives back both marks: the cell is B before move 1, and O before move 3 because
    // move 1 put it there. Move 4, after the damage, must still be listed.
    EXPECT_EQ(Chaines(lu[QStringLiteral("journal")].toArray()), journal);
    EXPECT_EQ(lu[QStringLiteral("cases")].toArray(), CasesApres(journal));
}

}  // namespace
