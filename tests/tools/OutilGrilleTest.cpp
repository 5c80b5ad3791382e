// The ".grille" file through the companion: every command reads it, create
// writes it by the output's suffix, and convertir goes both ways with the
// journal, the notebook and the reasons.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

// The sample grid with a clue played (a reason), a hypothesis and a move
// after it, in the folder.
QString ZooJoue(const QTemporaryDir& dossier) {
    // The sample is copied first because play, given a single path, saves over the file it read;
    // the fixture must stay as it is for other tests.
    const QString zoo = dossier.filePath(QStringLiteral("zoo.GRD"));
    QFile::copy(Fixture(QStringLiteral("zoo.GRD")), zoo);
    // The three lines fill the three things a conversion could lose: a move with its reason, a
    // hypothesis, and a move made under that hypothesis.
    const TExecution jeu = Lancer({QStringLiteral("play"), zoo},
                                  Script({"vraifaux 1.1 O 2.1", "hypothese", "non Z6 5 5"}));
    // The helper returns a value, so it cannot stop the test itself; a failed game is recorded and
    // the path is still returned.
    EXPECT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    return zoo;
}

// Going to ".grille" and back must give the bytes of the starting record and of its notebook, so
// nothing may be dropped or reordered on the way.
TEST(OutilGrille, ConvertirAllerRetourALOctetPres) {
    QTemporaryDir dossier;
    const QString zoo = ZooJoue(dossier);
    const QString grille = dossier.filePath(QStringLiteral("zoo.grille"));
    const TExecution aller = Lancer({QStringLiteral("convertir"), zoo, grille});
    ASSERT_EQ(aller.Code, 0) << aller.Erreur.toStdString();
    // A ".grille" carries its notebook inside, so no second file may appear beside it.
    EXPECT_FALSE(QFile::exists(grille + QStringLiteral(".indices")));
    // Parsed straight from the bytes on disk, so the checks bear on the file itself and not on
    // what a command prints about it.
    const QJsonObject json = QJsonDocument::fromJson(LireOctets(grille)).object();
    EXPECT_EQ(json[QStringLiteral("format")].toString(), QStringLiteral("amarovelis-grille"));
    // This is the single "hypothese" line played by ZooJoue.
    EXPECT_EQ(json[QStringLiteral("carnet")][QStringLiteral("hypotheses")].toArray().size(), 1);

    // Without a suffix the output is a record, and gets ".GRD".
    const TExecution retour =
        Lancer({QStringLiteral("convertir"), grille, dossier.filePath(QStringLiteral("retour"))});
    ASSERT_EQ(retour.Code, 0) << retour.Erreur.toStdString();
    const QString record = dossier.filePath(QStringLiteral("retour.GRD"));
    // The path given had no suffix; the file is found under the name with ".GRD" added.
    EXPECT_EQ(LireOctets(record), LireOctets(zoo));
    EXPECT_EQ(LireOctets(record + QStringLiteral(".indices")),
              LireOctets(zoo + QStringLiteral(".indices")));
}

// Each reading command gives the same answer on both formats.
TEST(OutilGrille, ChaqueCommandeLitLesDeuxFormats) {
    QTemporaryDir dossier;
    const QString zoo = ZooJoue(dossier);
    // A ".grille" under a record's name: the content decides.
    const QString grille = dossier.filePath(QStringLiteral("deguise.GRD"));
    // The conversion needs the ".grille" name, since the output's suffix chooses the format to
    // write. Only the rename that follows makes the name disagree with the content.
    ASSERT_EQ(Lancer({QStringLiteral("convertir"), zoo,
                      dossier.filePath(QStringLiteral("deguise.grille"))})
                  .Code,
              0);
    QFile::rename(dossier.filePath(QStringLiteral("deguise.grille")), grille);
    // The two runs are compared with each other and not with a fixed text, so this list can grow
    // without new expected values. The exit code is compared too: a command that ends with an
    // error on one format must do so on the other.
    for (const char* commande : {"show", "indices", "json", "verifier", "indice", "resoudre"}) {
        const TExecution a = Lancer({QString::fromLatin1(commande), zoo});
        const TExecution b = Lancer({QString::fromLatin1(commande), grille});
        EXPECT_EQ(a.Code, b.Code) << commande;
        EXPECT_EQ(a.Sortie, b.Sortie) << commande;
    }
    // render puts its result in a file, so the images are compared instead of the standard output.
    const QString png = dossier.filePath(QStringLiteral("a.png"));
    const QString png2 = dossier.filePath(QStringLiteral("b.png"));
    ASSERT_EQ(Lancer({QStringLiteral("render"), zoo, png}).Code, 0);
    ASSERT_EQ(Lancer({QStringLiteral("render"), grille, png2}).Code, 0);
    EXPECT_EQ(LireOctets(png), LireOctets(png2));
    // play writes the grid back in the format it was read in.
    const TExecution jeu = Lancer({QStringLiteral("play"), grille}, Script({"non Z6 4 4"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    // An opening brace means JSON text. The name ends in ".GRD", so a choice made by suffix would
    // have written a record here.
    EXPECT_TRUE(LireOctets(grille).startsWith('{'));
    EXPECT_FALSE(QFile::exists(grille + QStringLiteral(".indices")));
}

TEST(OutilGrille, CreateEcritLeFormatDuSuffixe) {
    QTemporaryDir dossier;
    QJsonObject objet = GrilleEssai();
    // 4 by 5 is the shape that both formats accept, which lets the same object be written twice
    // and compared.
    objet[QStringLiteral("forme")] = QJsonArray{4, 5};
    objet[QStringLiteral("journal")] = QJsonArray{QStringLiteral("BO111")};
    const QString grille = CreerGrille(dossier, objet, QStringLiteral("essai.grille"));
    ASSERT_FALSE(grille.isEmpty());
    EXPECT_TRUE(LireOctets(grille).startsWith('{'));
    const QString record = CreerGrille(dossier, objet, QStringLiteral("essai.GRD"));
    EXPECT_EQ(LireOctets(record).size(), 6243);
    // The bytes differ, but the json command must describe both files in the same way.
    EXPECT_EQ(JsonDe(grille), JsonDe(record));

    // Another shape: ".grille" takes it, with its own zones in the journal;
    // the record refuses it and says where it fits. Nothing is written on
    // a refusal.
    QJsonObject cinq = objet;
    // A QJsonArray taken from an object is a copy. It has to be put back after the append, or the
    // object keeps its four headings; the same holds for the elements below.
    QJsonArray rubriques = cinq[QStringLiteral("rubriques")].toArray();
    rubriques.append(QStringLiteral("Ville"));
    cinq[QStringLiteral("rubriques")] = rubriques;
    QJsonArray elements = cinq[QStringLiteral("elements")].toArray();
    elements.append(QJsonArray{QStringLiteral("Lyon"), QStringLiteral("Nice"),
                               QStringLiteral("Metz"), QStringLiteral("Caen"),
                               QStringLiteral("Brest")});
    cinq[QStringLiteral("elements")] = elements;
    cinq[QStringLiteral("forme")] = QJsonArray{5, 5};
    // A move names its zone, row and column, with zones counted 1 to 9 and then A. Five headings
    // make 5 x 4 / 2 = 10 pairs, so zone A is the tenth and last, and "BOA25" is a yes in its row
    // 2, column 5.
    cinq[QStringLiteral("journal")] = QJsonArray{QStringLiteral("BOA25")};
    const QString grilleCinq = CreerGrille(dossier, cinq, QStringLiteral("cinq.grille"));
    ASSERT_FALSE(grilleCinq.isEmpty());
    const QJsonObject lue = JsonDe(grilleCinq);
    EXPECT_EQ(lue[QStringLiteral("forme")].toArray(), (QJsonArray{5, 5}));
    // Indexes start at 0, so zone A, row 2, column 5 is read at 9, 1, 4.
    EXPECT_EQ(lue[QStringLiteral("cases")].toArray().at(9).toArray().at(1).toArray().at(4),
              QStringLiteral("O"));

    struct TRefus {
        QJsonValue forme;
        QJsonValue journal;
        const char* sortie;
        const char* raison;
    };
    // The first row is a good shape in a format that cannot hold it. Then come a heading too many,
    // a number that is not whole, and a move in zone B, which would be an eleventh zone where five
    // headings give ten.
    const TRefus refus[] = {
        {QJsonArray{5, 5}, QJsonArray{}, "cinq.GRD", "« .grille »"},
        {QJsonArray{7, 5}, QJsonArray{}, "sept.grille", "« forme » : [7, 5]"},
        {QJsonArray{5, 5.5}, QJsonArray{}, "demi.grille", "« forme »"},
        {QJsonArray{5, 5}, QJsonArray{QStringLiteral("BOB11")}, "zone.grille",
         "zone 1 à 9 puis A,"},
    };
    for (const TRefus& r : refus) {
        SCOPED_TRACE(r.sortie);
        // The same object serves for each row, so both fields are set every time; otherwise the
        // value refused in one row would still be there in the next.
        cinq[QStringLiteral("forme")] = r.forme;
        cinq[QStringLiteral("journal")] = r.journal;
        const QString json = dossier.filePath(QStringLiteral("refus.json"));
        EcrireOctets(json, QJsonDocument(cinq).toJson());
        const QString sortie = dossier.filePath(QString::fromLatin1(r.sortie));
        // create is launched directly because the test needs its exit code and its message.
        const TExecution execution = Lancer({QStringLiteral("create"), json, sortie});
        EXPECT_EQ(execution.Code, 1);
        EXPECT_TRUE(execution.Erreur.contains(r.raison)) << execution.Erreur.toStdString();
        EXPECT_FALSE(QFile::exists(sortie));
    }
}

// generer writes the format of its output's suffix; a ".grille" holds its
// clues, with no notebook beside it.
TEST(OutilGrille, GenererEcritLeFormatDuSuffixe) {
    QTemporaryDir dossier;
    const QString grille = dossier.filePath(QStringLiteral("zoo.grille"));
    const TExecution generer =
        Lancer({QStringLiteral("generer"), QStringLiteral("--theme"), QStringLiteral("zoo"),
                QStringLiteral("--graine"), QStringLiteral("2"), grille});
    ASSERT_EQ(generer.Code, 0) << generer.Erreur.toStdString();
    // The suffix is recognized, so ".GRD" is not added after it.
    EXPECT_FALSE(QFile::exists(grille + QStringLiteral(".GRD")));
    EXPECT_FALSE(QFile::exists(grille + QStringLiteral(".indices")));
    const QJsonObject json = QJsonDocument::fromJson(LireOctets(grille)).object();
    EXPECT_EQ(json[QStringLiteral("format")].toString(), QStringLiteral("amarovelis-grille"));
    // The clues that a record leaves to its notebook are found here, under "carnet".
    EXPECT_FALSE(json[QStringLiteral("carnet")][QStringLiteral("lignes")].toArray().isEmpty());

    // The same puzzle as a record: the two say the same.
    const QString record = dossier.filePath(QStringLiteral("zoo.GRD"));
    // The same theme and seed, with --force left out both times, so only the suffix differs
    // between the two runs.
    ASSERT_EQ(Lancer({QStringLiteral("generer"), QStringLiteral("--theme"), QStringLiteral("zoo"),
                      QStringLiteral("--graine"), QStringLiteral("2"), record})
                  .Code,
              0);
    EXPECT_EQ(Lancer({QStringLiteral("indices"), grille}).Sortie,
              Lancer({QStringLiteral("indices"), record}).Sortie);
}

TEST(OutilGrille, ConvertirRefuseSansRienEcrire) {
    QTemporaryDir dossier;
    const QString abime = dossier.filePath(QStringLiteral("abime.grille"));
    // The version must be the reason given, although this text also lacks the headings and the
    // elements.
    const QByteArray texte = R"({"format":"amarovelis-grille","version":3,"forme":[4,5]})";
    EcrireOctets(abime, texte);
    const QString sortie = dossier.filePath(QStringLiteral("sortie.GRD"));
    const TExecution refus = Lancer({QStringLiteral("convertir"), abime, sortie});
    EXPECT_EQ(refus.Code, 1);
    EXPECT_TRUE(refus.Erreur.contains("version 3")) << refus.Erreur.toStdString();
    EXPECT_FALSE(QFile::exists(sortie));
    // A refused conversion leaves its input untouched as well.
    EXPECT_EQ(LireOctets(abime), texte);
    // With no output path the command line is incomplete, which is a usage error, 2, and not the 1
    // of an unreadable file.
    EXPECT_EQ(Lancer({QStringLiteral("convertir"), abime}).Code, 2);
}

}  // namespace
