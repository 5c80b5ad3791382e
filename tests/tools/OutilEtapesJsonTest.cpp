// "resoudre --json" and "indice --json": each step one JSON object a line on
// standard output, for a program to read; how the solving ends on standard
// error.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

// A Force 7 puzzle: its solving needs hypotheses, so chains are printed.
QString GrilleDifficile(const QTemporaryDir& dossier) {
    // Force and seed are fixed so that the runs work on the same puzzle; the later check that at
    // least one hypothesis occurs depends on this choice, and another seed may not satisfy it.
    return GenererGrille(dossier, "zoo", 7, 3);
}

QList<QJsonObject> Objets(const QByteArray& sortie) {
    QList<QJsonObject> objets;
    // The output ends with a newline, so splitting leaves an empty last piece, which is skipped.
    for (const QByteArray& ligne : sortie.split('\n')) {
        if (ligne.isEmpty()) {
            continue;
        }
        QJsonParseError erreur{};
        const QJsonDocument document = QJsonDocument::fromJson(ligne, &erreur);
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns one. A bad line still adds an empty object, so the
        // count stays that of the lines.
        EXPECT_EQ(erreur.error, QJsonParseError::NoError) << ligne.toStdString();
        EXPECT_TRUE(document.isObject()) << ligne.toStdString();
        objets.append(document.object());
    }
    return objets;
}

// A step or a link: its cell, its mark unless it is the contradiction, its
// rule or its clues, its premises.
void VerifierForme(const QJsonObject& etape, bool maillon) {
    const std::string texte = QJsonDocument(etape).toJson(QJsonDocument::Compact).toStdString();
    // A missing key reads as false, so only an object that says so is treated as the
    // contradiction.
    const bool contradiction = etape.value(QStringLiteral("contradiction")).toBool();
    if (!contradiction) {
        for (const char* champ : {"zone", "ligne", "colonne"}) {
            // JSON numbers all count as doubles in Qt, whole ones included.
            EXPECT_TRUE(etape.value(QLatin1String(champ)).isDouble()) << champ << " " << texte;
        }
        const QString marque = etape.value(QStringLiteral("marque")).toString();
        EXPECT_TRUE(marque == QStringLiteral("O") || marque == QStringLiteral("N")) << texte;
    } else {
        // A contradiction names no single mark and may only appear inside a chain, never as a step
        // of its own.
        EXPECT_TRUE(maillon) << texte;
        EXPECT_FALSE(etape.contains(QStringLiteral("marque"))) << texte;
    }
    const bool regle = etape.contains(QStringLiteral("regle"));
    const bool indices = etape.contains(QStringLiteral("indices"));
    if (!maillon) {
        // Comparing two booleans for inequality demands exactly one of them: a step rests on a
        // rule or on clues, not both and not neither. Links are left free of this.
        EXPECT_NE(regle, indices) << texte;
    }
    if (regle) {
        EXPECT_TRUE(QSet<QString>({"A", "B", "C"})
                        .contains(etape.value(QStringLiteral("regle")).toString()))
            << texte;
    }
    if (indices) {
        for (const QJsonValue numero : etape.value(QStringLiteral("indices")).toArray()) {
            // Clues are numbered from 1, as in the listings, so a 0 would betray an index from the
            // code.
            EXPECT_GE(numero.toInt(), 1) << texte;
        }
    }
    // Checked first because toArray gives an empty array for a missing key, and the loop below
    // would then pass without testing anything.
    EXPECT_TRUE(etape.value(QStringLiteral("premisses")).isArray()) << texte;
    for (const QJsonValue premisse : etape.value(QStringLiteral("premisses")).toArray()) {
        const QJsonObject p = premisse.toObject();
        EXPECT_TRUE(p.value(QStringLiteral("zone")).isDouble() &&
                    p.value(QStringLiteral("ligne")).isDouble() &&
                    p.value(QStringLiteral("colonne")).isDouble() &&
                    p.value(QStringLiteral("marque")).isString())
            << texte;
    }
}

}  // namespace

TEST(OutilEtapesJson, ResoudreDonneUnObjetParLigneEtLaFinSurLErreur) {
    QTemporaryDir dossier;
    const QString grille = GrilleDifficile(dossier);
    const TExecution json = Lancer({QStringLiteral("resoudre"), QStringLiteral("--json"), grille});
    ASSERT_EQ(json.Code, 0) << json.Erreur.toStdString();
    // Compared whole: the ending goes to standard error so that a program reading standard output
    // meets nothing but objects.
    EXPECT_EQ(json.Erreur, QByteArray("La grille est résolue.\n"));
    const QList<QJsonObject> etapes = Objets(json.Sortie);

    // The same steps as the readable form, which ends with the same sentence.
    const TExecution texte = Lancer({QStringLiteral("resoudre"), grille});
    ASSERT_EQ(texte.Code, 0);
    // The readable form has one line per step plus the closing sentence, hence the 1: 40 steps
    // would give 41 newlines.
    EXPECT_EQ(etapes.size() + 1, texte.Sortie.count('\n'));
    EXPECT_TRUE(texte.Sortie.endsWith("La grille est résolue.\n"));

    // The full set of accepted kinds; a new kind of step has to be added here or this test fails.
    const QSet<QString> genres{"regle",        "indice",    "indice+plateau", "deductions",
                               "deux-indices", "hypothese", "hypothese-2",    "elimination"};
    int hypotheses = 0;
    for (const QJsonObject& etape : etapes) {
        VerifierForme(etape, false);
        const QString genre = etape.value(QStringLiteral("genre")).toString();
        EXPECT_TRUE(genres.contains(genre)) << genre.toStdString();
        EXPECT_FALSE(etape.value(QStringLiteral("phrase")).toString().isEmpty());
        // The prefix covers both "hypothese" and "hypothese-2", the only kinds that may carry a
        // chain.
        if (!genre.startsWith(QStringLiteral("hypothese"))) {
            EXPECT_FALSE(etape.contains(QStringLiteral("chaine")));
            continue;
        }
        ++hypotheses;
        const QJsonArray chaine = etape.value(QStringLiteral("chaine")).toArray();
        ASSERT_FALSE(chaine.isEmpty());
        for (int i = 0; i < chaine.size(); ++i) {
            const QJsonObject maillon = chaine.at(i).toObject();
            VerifierForme(maillon, true);
            // The contradiction must close the chain: true for the last link, false for each one
            // before it.
            EXPECT_EQ(maillon.value(QStringLiteral("contradiction")).toBool(),
                      i == chaine.size() - 1);
        }
    }
    // Without this, a puzzle solved with no hypothesis would pass while leaving the chain checks
    // unused.
    EXPECT_GT(hypotheses, 0);
}

TEST(OutilEtapesJson, IndiceDonneLaPremiereEtapeSeule) {
    QTemporaryDir dossier;
    const QString grille = GrilleDifficile(dossier);
    const TExecution indice = Lancer({QStringLiteral("indice"), QStringLiteral("--json"), grille});
    ASSERT_EQ(indice.Code, 0) << indice.Erreur.toStdString();
    EXPECT_TRUE(indice.Erreur.isEmpty()) << indice.Erreur.toStdString();
    const TExecution resoudre =
        Lancer({QStringLiteral("resoudre"), QStringLiteral("--json"), grille});
    ASSERT_EQ(Objets(indice.Sortie).size(), 1);
    // The 1 takes in the newline, so the hint must equal the first line of the full solving byte
    // for byte.
    EXPECT_EQ(indice.Sortie, resoudre.Sortie.left(resoudre.Sortie.indexOf('\n') + 1));

    // Once solved, nothing on standard output: the ending alone, on standard error.
    const TExecution fin = Lancer({QStringLiteral("play"), grille}, QByteArray("resoudre\n"));
    ASSERT_EQ(fin.Code, 0) << fin.Erreur.toStdString();
    const TExecution resolue = Lancer({QStringLiteral("indice"), QStringLiteral("--json"), grille});
    ASSERT_EQ(resolue.Code, 0);
    EXPECT_TRUE(resolue.Sortie.isEmpty()) << resolue.Sortie.toStdString();
    EXPECT_EQ(resolue.Erreur, QByteArray("La grille est résolue.\n"));
}
