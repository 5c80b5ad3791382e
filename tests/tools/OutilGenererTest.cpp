// "generer": the grid and its notebook, the same bytes for the same seed, the
// seed shown when drawn, the themes listed, bad options refused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Outil.hpp"

namespace {

// Runs "generer" with these options into the folder; the grid's path.
QString Generer(const QTemporaryDir& dossier, const QString& nom, const QStringList& options,
                TExecution* execution = nullptr) {
    // filePath only joins the names and creates nothing, so the command starts with no grid unless
    // the test has put one there.
    const QString sortie = dossier.filePath(nom);
    const TExecution e =
        Lancer(QStringList{QStringLiteral("generer")} + options + QStringList{sortie});
    // This check does not stop the run: gtest's ASSERT_ macros need a function that returns void,
    // and this one returns the path. A failed command is recorded here, and the caller goes on to
    // its own checks on the file.
    EXPECT_EQ(e.Code, 0) << e.Erreur.toStdString();
    // Tests that look only at the files leave the pointer null; the others get the exit code and
    // both outputs.
    if (execution != nullptr) {
        *execution = e;
    }
    return sortie;
}

// The two runs differ only in the output name, so equal bytes also show that the name does not
// enter the grid or its notebook.
TEST(OutilGenerer, GrilleEtCarnetMemesOctetsPourLaMemeGraine) {
    QTemporaryDir dossier;
    const QStringList options = {QStringLiteral("--force"),  QStringLiteral("3"),
                                 QStringLiteral("--theme"),  QStringLiteral("zoo"),
                                 QStringLiteral("--graine"), QStringLiteral("42")};
    TExecution execution;
    const QString a = Generer(dossier, QStringLiteral("a.GRD"), options, &execution);
    const QString b = Generer(dossier, QStringLiteral("b.GRD"), options);
    EXPECT_TRUE(execution.Sortie.contains("Grille enregistrée dans"))
        << execution.Sortie.toStdString();
    // The seed was given, so nothing is said about a random draw. The next test covers the
    // opposite case, where this word must appear.
    EXPECT_FALSE(execution.Sortie.contains("hasard"));
    // The size comes before the comparison and stops the test when it is wrong; otherwise two
    // empty results would compare equal and pass.
    ASSERT_EQ(LireOctets(a).size(), 6243);
    EXPECT_EQ(LireOctets(a), LireOctets(b));

    const QJsonObject json = JsonDe(a);
    // The title is the theme's own title followed by the seed: "Au zoo", then 42.
    EXPECT_EQ(json[QStringLiteral("titre")].toString(), QStringLiteral("Au zoo n° 42"));
    EXPECT_EQ(json[QStringLiteral("force")].toString(), QStringLiteral("3"));
    EXPECT_EQ(json[QStringLiteral("rubriques")].toArray().last().toString(),
              QStringLiteral("Âge >"));
    // A generated grid is handed over unplayed: its clues are there, but no move is in the journal
    // yet.
    EXPECT_TRUE(json[QStringLiteral("journal")].toArray().isEmpty());
    const QStringList memos = Chaines(json[QStringLiteral("indices")].toArray());
    // This must stop the test on failure, because first() below may not be called on an empty
    // list.
    ASSERT_EQ(memos.size(), 7);
    EXPECT_TRUE(memos.first().startsWith(QStringLiteral("1. "))) << memos.first().toStdString();

    // The notebook beside the grid holds one line a clue, the same each time.
    const QByteArray carnet = LireOctets(a + QStringLiteral(".indices"));
    // Without this check, two empty notebooks would satisfy the comparison below.
    EXPECT_FALSE(carnet.isEmpty());
    QByteArray carnetB = LireOctets(b + QStringLiteral(".indices"));
    EXPECT_EQ(carnet, carnetB);
}

// The first run draws its own seed, the test reads that seed from the output, and the second run
// gets it back through --graine. Equal bytes prove that the printed number is enough to rebuild
// the grid.
TEST(OutilGenerer, GraineTireeAfficheeRetrouveLaGrille) {
    QTemporaryDir dossier;
    TExecution execution;
    const QString a = Generer(dossier, QStringLiteral("a.GRD"),
                              {QStringLiteral("--force"), QStringLiteral("2")}, &execution);
    // The output is decoded as UTF-8 before matching because the sentence holds an accent. The
    // newline in the pattern makes the digits run to the end of the line, so a number followed by
    // other text would not match.
    const QRegularExpressionMatch graine =
        QRegularExpression(QStringLiteral("Graine tirée au hasard : (\\d+)\n"))
            .match(QString::fromUtf8(execution.Sortie));
    // Without a match, captured(1) would be an empty string, and the second run would be started
    // with an empty seed.
    ASSERT_TRUE(graine.hasMatch()) << execution.Sortie.toStdString();
    // A drawn seed numbers the title from 1 to 999 999.
    const qulonglong tiree = graine.captured(1).toULongLong();
    // toULongLong gives 0 for text it cannot convert, so the lower bound also catches a number too
    // large for the type.
    EXPECT_GE(tiree, 1u);
    EXPECT_LE(tiree, 999'999u);
    // Without --theme the seed chooses it, so the seed alone is enough.
    const QString b = Generer(dossier, QStringLiteral("b.GRD"),
                              {QStringLiteral("--force"), QStringLiteral("2"),
                               QStringLiteral("--graine"), graine.captured(1)});
    EXPECT_EQ(LireOctets(a), LireOctets(b));
    // The title ends with the digits exactly as printed, so a player can read the seed from the
    // grid itself.
    EXPECT_TRUE(JsonDe(b)[QStringLiteral("titre")].toString().endsWith(QStringLiteral(" n° ") +
                                                                       graine.captured(1)));
}

// The list is used as input: each name it prints is given back to --theme, so a theme that is
// listed but cannot be generated fails here.
TEST(OutilGenerer, ListeDesThemesUtilisables) {
    const TExecution liste = Lancer({QStringLiteral("generer"), QStringLiteral("--liste-themes")});
    ASSERT_EQ(liste.Code, 0) << liste.Erreur.toStdString();
    // The output ends its lines with a newline. Without SkipEmptyParts the last piece would be an
    // empty line, and the loop below would try a theme with no name.
    const QStringList lignes =
        QString::fromUtf8(liste.Sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A lower bound lets themes be added without touching this test.
    EXPECT_GE(lignes.size(), 6);
    // Only the start of the line is fixed: zoo comes first, with its title and its four headings
    // in order. Text after the closing parenthesis is free.
    EXPECT_TRUE(
        lignes.first().startsWith(QStringLiteral("zoo : Au zoo (Prénom, Animal, Bonnet, Âge >)")))
        << lignes.first().toStdString();
    QTemporaryDir dossier;
    for (const QString& ligne : lignes) {
        // The name is what stands before the first space: "zoo : Au zoo (...)" gives "zoo".
        const QString theme = ligne.section(QLatin1Char(' '), 0, 0);
        const QString grille =
            Generer(dossier, theme + QStringLiteral(".GRD"),
                    {QStringLiteral("--theme"), theme, QStringLiteral("--graine"),
                     QStringLiteral("7"), QStringLiteral("--force"), QStringLiteral("1")});
        // A record has the same size whatever its theme, so one number serves for the whole list.
        EXPECT_EQ(LireOctets(grille).size(), 6243) << theme.toStdString();
    }
}

// Each row pairs a command line with a piece of the message expected on the error output. A
// refusal here is a usage error, code 2, unlike the refused targets of the next tests, which give
// 1.
TEST(OutilGenerer, OptionsRefusees) {
    struct TCas {
        QStringList Arguments;
        QString Message;
    };
    // The rows sit just outside the limits. For --force, 8 and 0 are one step beyond 1 to 7, the
    // second in the "--force=0" spelling, and "3a" shows that digits followed by a letter are not
    // cut down to 3. "Zoo" shows that theme names are case-sensitive. For --graine, -1 must not
    // wrap round to a large number, and 18446744073709551616 is one more than an unsigned 64-bit
    // integer holds. The remaining rows cover a missing value, a missing file, an option that
    // belongs to play, and a second output.
    const QList<TCas> cas = {
        {{QStringLiteral("--force"), QStringLiteral("8"), QStringLiteral("@/x.GRD")},
         QStringLiteral("la force va de 1 à 7")},
        {{QStringLiteral("--force=0"), QStringLiteral("@/x.GRD")},
         QStringLiteral("la force va de 1 à 7")},
        {{QStringLiteral("--force"), QStringLiteral("3a"), QStringLiteral("@/x.GRD")},
         QStringLiteral("la force va de 1 à 7")},
        {{QStringLiteral("--theme"), QStringLiteral("Zoo"), QStringLiteral("@/x.GRD")},
         QStringLiteral("thème inconnu ; les thèmes sont zoo, voyages")},
        {{QStringLiteral("--graine"), QStringLiteral("-1"), QStringLiteral("@/x.GRD")},
         QStringLiteral("un entier de 0 à 18446744073709551615")},
        {{QStringLiteral("--graine"), QStringLiteral("18446744073709551616"),
          QStringLiteral("@/x.GRD")},
         QStringLiteral("un entier de 0 à 18446744073709551615")},
        {{QStringLiteral("--graine")}, QStringLiteral("--graine attend une valeur")},
        {{QStringLiteral("--force"), QStringLiteral("3")}, QStringLiteral("fichier manquant")},
        {{QStringLiteral("--rules"), QStringLiteral("A"), QStringLiteral("@/x.GRD")},
         QStringLiteral("option inconnue « --rules »")},
        {{QStringLiteral("@/a.GRD"), QStringLiteral("@/b.GRD")},
         QStringLiteral("trop d'arguments")},
    };
    QTemporaryDir dossier;
    for (const TCas& c : cas) {
        // The joined arguments name the failing row, since the checks below are the same for each
        // one.
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        const TExecution e =
            Lancer(DansDossier(QStringList{QStringLiteral("generer")} + c.Arguments, dossier));
        EXPECT_EQ(e.Code, 2);
        EXPECT_TRUE(QString::fromUtf8(e.Erreur).contains(c.Message)) << e.Erreur.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("@/x.GRD"))));
}

// Whatever lies under the grid's name or its notebook's is left alone unless
// --remplacer says so, and only a regular file is ever replaced: each is
// checked before anything is written.
TEST(OutilGenerer, CiblesVerifieesAvantDEcrire) {
    const QStringList graine = {QStringLiteral("--graine"), QStringLiteral("5"),
                                QStringLiteral("--force"), QStringLiteral("1")};
    // Which of the two output paths is already taken before the command runs.
    enum class TCible { Grille, Carnet };
    // What stands at that path: a regular file, a folder or a named pipe.
    enum class TNature { Fichier, Dossier, Tube };
    // The four rows with a regular file come in pairs, refused without --remplacer and replaced
    // with it, once for the grid and once for the notebook. The last three pass --remplacer and
    // are still refused, because the target is a folder or a pipe.
    const struct {
        const char* Nom;
        TCible Cible;
        TNature Nature;
        bool Remplacer;
        const char* Message;  // empty: generated
    } cas[] = {
        {"GrilleExistante", TCible::Grille, TNature::Fichier, false, "existe déjà ; --remplacer"},
        {"GrilleRemplacee", TCible::Grille, TNature::Fichier, true, ""},
        {"CarnetExistant", TCible::Carnet, TNature::Fichier, false, "existe déjà ; --remplacer"},
        {"CarnetRemplace", TCible::Carnet, TNature::Fichier, true, ""},
        {"CarnetDossier", TCible::Carnet, TNature::Dossier, true, "pas un fichier"},
        {"CarnetTube", TCible::Carnet, TNature::Tube, true, "pas un fichier"},
        {"GrilleTube", TCible::Grille, TNature::Tube, true, "pas un fichier"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new folder for each row keeps the listing at the end exact: it can hold only what this
        // row put there.
        QTemporaryDir dossier;
        const QString grille = dossier.filePath(QStringLiteral("x.GRD"));
        const QString cible =
            c.Cible == TCible::Grille ? grille : grille + QStringLiteral(".indices");
        // Ten bytes in UTF-8, far from the 6243 of a record, so a grid left in place cannot pass
        // for a new one.
        const QByteArray avant = "à garder\n";
        if (c.Nature == TNature::Fichier) {
            EcrireOctets(cible, avant);
        } else if (c.Nature == TNature::Dossier) {
            ASSERT_TRUE(QDir().mkdir(cible));
        } else {
            // mkfifo takes the path as bytes in the file system's encoding, hence encodeName.
            // Opening a pipe for writing normally blocks until a reader comes, so a command that
            // opened it before looking at its type would hang here.
            ASSERT_EQ(::mkfifo(QFile::encodeName(cible).constData(), 0600), 0);
        }
        QStringList arguments = QStringList{QStringLiteral("generer")} + graine;
        if (c.Remplacer) {
            arguments << QStringLiteral("--remplacer");
        }
        const TExecution e = Lancer(arguments << grille);
        if (*c.Message == '\0') {
            EXPECT_EQ(e.Code, 0) << e.Erreur.toStdString();
            EXPECT_EQ(LireOctets(grille).size(), 6243);
            // A replaced notebook must hold at least one clue line: one of these words at the
            // start of a line, then a tab. The old content has none, so this also shows that it
            // was overwritten.
            EXPECT_TRUE(LireOctets(grille + QStringLiteral(".indices")).contains("\nvraifaux\t") ||
                        LireOctets(grille + QStringLiteral(".indices")).contains("\nchrono\t") ||
                        LireOctets(grille + QStringLiteral(".indices")).contains("\necart\t"));
            // The checks below describe a refusal and do not apply to a row that generates.
            continue;
        }
        // The command line itself is well formed, so this is a failure of the run, 1, and not a
        // usage error, 2.
        EXPECT_EQ(e.Code, 1);
        EXPECT_TRUE(QString::fromUtf8(e.Erreur).contains(QString::fromUtf8(c.Message)))
            << e.Erreur.toStdString();
        EXPECT_TRUE(e.Erreur.contains("Rien n'a été écrit.")) << e.Erreur.toStdString();
        EXPECT_TRUE(e.Sortie.isEmpty());
        // Only a regular file is read back: a folder has no content to compare, and reading a pipe
        // that nobody writes to could block.
        if (c.Nature == TNature::Fichier) {
            EXPECT_EQ(LireOctets(cible), avant);
        }
        // QDir::System is needed for the pipe rows, since Qt leaves pipes out of a listing without
        // it.
        const QStringList restes =
            QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        // The obstacle must be alone in the folder. When the notebook's path is the one taken,
        // this also shows that the grid was not written first: CarnetDossier leaves
        // "x.GRD.indices" and no "x.GRD".
        EXPECT_EQ(restes, QStringList{QFileInfo(cible).fileName()});
    }
}

// A name that is a device or a pipe never gains the ".GRD" suffix: the
// command is refused, and no file appears beside it.
TEST(OutilGenerer, NomQuiNEstPasUnFichierRefuse) {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // A pipe in the test's folder and a Linux device that refuses writes for lack of space;
    // neither name has a suffix.
    for (const QString& nom : {tube, QStringLiteral("/dev/full")}) {
        SCOPED_TRACE(nom.toStdString());
        const TExecution e = Lancer(
            {QStringLiteral("generer"), QStringLiteral("--graine"), QStringLiteral("5"), nom});
        EXPECT_EQ(e.Code, 1);
        EXPECT_TRUE(e.Erreur.contains(", pas un fichier ordinaire.")) << e.Erreur.toStdString();
        EXPECT_FALSE(QFile::exists(nom + QStringLiteral(".GRD")));
    }
    // play obeys the same rule for its output: the grid it reads is valid and the script is empty,
    // so the pipe is the only obstacle.
    const TExecution jeu =
        Lancer({QStringLiteral("play"), Fixture(QStringLiteral("zoo.GRD")), tube}, {});
    EXPECT_EQ(jeu.Code, 1);
    EXPECT_FALSE(QFile::exists(tube + QStringLiteral(".GRD")));
}

}  // namespace

namespace {

// --forme: a ".grille" of that shape, the same bytes for the same seed; a
// ".GRD" refused before any draw, a shape out of bounds refused as usage.
TEST(OutilGenerer, AutreForme) {
    QTemporaryDir dossier;
    const QStringList options = {QStringLiteral("--forme"),  QStringLiteral("3x4"),
                                 QStringLiteral("--theme"),  QStringLiteral("concerts"),
                                 QStringLiteral("--force"),  QStringLiteral("2"),
                                 QStringLiteral("--graine"), QStringLiteral("9")};
    const QString a = Generer(dossier, QStringLiteral("a.grille"), options);
    const QString b = Generer(dossier, QStringLiteral("b.grille"), options);
    EXPECT_EQ(LireOctets(a), LireOctets(b));
    const QJsonObject json = JsonDe(a);
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its argument.
    EXPECT_EQ(json[QStringLiteral("forme")].toArray(), (QJsonArray{3, 4}));
    // The first number of the shape counts the headings and the second the elements of each: 3x4
    // gives three headings, and a statement that opens with "Quatre".
    EXPECT_EQ(json[QStringLiteral("rubriques")].toArray().size(), 3);
    EXPECT_TRUE(json[QStringLiteral("enonce")].toString().startsWith(QStringLiteral("Quatre ")))
        << json[QStringLiteral("enonce")].toString().toStdString();

    // 5x6 lies within the bounds, so the refusal comes from the suffix alone: a record cannot hold
    // this shape. The message names the suffix that can.
    const TExecution grd =
        Lancer({QStringLiteral("generer"), QStringLiteral("--forme"), QStringLiteral("5x6"),
                dossier.filePath(QStringLiteral("c.GRD"))});
    EXPECT_EQ(grd.Code, 1);
    EXPECT_TRUE(grd.Erreur.contains("« .grille »")) << grd.Erreur.toStdString();
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("c.GRD"))));

    // One heading too many, one element too few, then two texts that are not a pair of numbers.
    // The same message, with both bounds, answers them.
    for (const QString& forme : {QStringLiteral("7x5"), QStringLiteral("4x2"), QStringLiteral("4"),
                                 QStringLiteral("x5")}) {
        const TExecution e = Lancer({QStringLiteral("generer"), QStringLiteral("--forme"), forme,
                                     dossier.filePath(QStringLiteral("d.grille"))});
        EXPECT_EQ(e.Code, 2) << forme.toStdString();
        EXPECT_TRUE(e.Erreur.contains("de 3x3 à 6x8")) << e.Erreur.toStdString();
    }
}

}  // namespace
