// play's "ecart" and "deductions" lines: the list each search prints, the
// placement that follows, the warning of the search after it, and the lines
// that the gap dialog could not express.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

struct TPartie {
    TExecution Execution;
    QJsonObject Grille;  // the saved grid, as "json" prints it
};

TPartie Jouer(const QByteArray& script, const QStringList& options = {},
              const QJsonObject& grille = GrilleEssai()) {
    QTemporaryDir dossier;
    const QString fichier = CreerGrille(dossier, grille);
    const QString sortie = dossier.filePath(QStringLiteral("sortie.GRD"));
    TPartie partie;
    partie.Execution = Lancer(
        QStringList{QStringLiteral("play")} + options + QStringList{fichier, sortie}, script);
    if (QFile::exists(sortie)) {
        partie.Grille = JsonDe(sortie);
    }
    return partie;
}

// The standard output without the line that announces the saved file.
QString Liste(const TExecution& execution) {
    QStringList lignes = QString::fromUtf8(execution.Sortie).split('\n', Qt::SkipEmptyParts);
    lignes.removeIf(
        [](const QString& l) { return l.startsWith(QStringLiteral("Grille enregistrée")); });
    return lignes.join('|');
}

QStringList Journal(const QJsonObject& grille) {
    QStringList coups;
    for (const auto& coup : grille[QStringLiteral("journal")].toArray()) {
        coups << coup.toString();
    }
    return coups;
}

TEST(OutilPlayPlateau, EcartListePlaceEtPrevient) {
    // Bruno is younger than the zebra lover: not 10, and the zebra lover is not 6.
    const TPartie inconnu = Jouer(Script({"ecart ? 4 1.2 2.3 petit"}));
    ASSERT_EQ(inconnu.Execution.Code, 0) << inconnu.Execution.Erreur.toStdString();
    EXPECT_EQ(Liste(inconnu.Execution), QStringLiteral("ligne 1 : 2|Bruno ‡ 10|Zèbre ‡ 6"));
    EXPECT_EQ(Journal(inconnu.Grille), (QStringList{"BN325", "BN413"}));

    // Émile is one year younger than Bruno. Alice, Chloé and David are not 6:
    // once Bruno is not 6 either, the rules make Émile 6, and the search after
    // the placement finds Bruno's ages; the next line places them.
    const TPartie suite = Jouer(Script({"non Z3 1 1", "non Z3 3 1", "non Z3 4 1",
                                        "ecart 1 4 1.5 1.2 petit", "ecart 1 4 1.5 1.2 petit"}),
                                {QStringLiteral("--rules"), QStringLiteral("AB")});
    ASSERT_EQ(suite.Execution.Code, 0) << suite.Execution.Erreur.toStdString();
    EXPECT_EQ(Liste(suite.Execution),
              QStringLiteral("ligne 4 : 2|Émile ‡ 10|Bruno ‡ 6|Attention, de nouvelles "
                             "informations sur l'écart ont été découvertes.|ligne 5 : 3|Bruno "
                             "‡ 8|Bruno ‡ 9|Bruno ‡ 10"));
}

TEST(OutilPlayPlateau, DeductionsListePlaceEtPrevient) {
    // Alice open only to the bear and the panda, both excluded from 7.
    const TPartie route = Jouer(Script({"non Z1 1 1", "non Z1 1 2", "non Z1 1 3", "non Z4 2 4",
                                        "non Z4 2 5", "deductions", "deductions"}));
    ASSERT_EQ(route.Execution.Code, 0) << route.Execution.Erreur.toStdString();
    EXPECT_EQ(Liste(route.Execution), QStringLiteral("ligne 6 : 1|Alice ‡ 7|ligne 7 : 0"));
    EXPECT_EQ(Journal(route.Grille).last(), QStringLiteral("BN312"));

    // Then Bruno and Chloé open only to 7 and 9, a closed pair; David's marks
    // come after the first placement.
    const TPartie chaine = Jouer(Script(
        {"non Z1 1 1", "non Z1 1 2", "non Z1 1 3", "non Z4 2 4", "non Z4 2 5", "non Z3 2 1",
         "non Z3 2 3", "non Z3 2 5", "non Z3 3 1", "non Z3 3 3", "non Z3 3 5", "deductions",
         "non Z1 4 1", "non Z1 4 2", "non Z1 4 3", "non Z4 3 4", "non Z4 3 5", "deductions"}));
    ASSERT_EQ(chaine.Execution.Code, 0) << chaine.Execution.Erreur.toStdString();
    // Items keep the names as stored, blanks around " Ours  " included; a cell
    // found twice is listed twice.
    EXPECT_EQ(Liste(chaine.Execution),
              QStringLiteral("ligne 12 : 7|Alice ‡ 7|Alice ‡ 7|David ‡ 7|Émile ‡ 7|Alice ‡ 9|"
                             "David ‡ 9|Émile ‡ 9|ligne 18 : 8|Alice ‡ 8|David ‡ 8|Bruno ‡  Ours  |"
                             "Chloé ‡  Ours  |Émile ‡  Ours  |Bruno ‡ Panda|Chloé ‡ Panda|Émile ‡ "
                             "Panda|Attention, de nouvelles déductions ont été découvertes."));
}

TEST(OutilPlayPlateau, LigneInexprimableNommeeEtRienNEstEcrit) {
    QJsonObject sansNom = GrilleEssai();
    QJsonArray elements = sansNom[QStringLiteral("elements")].toArray();
    QJsonArray couleurs = elements[2].toArray();
    couleurs[1] = QString();
    elements[2] = couleurs;
    sansNom[QStringLiteral("elements")] = elements;
    struct TCas {
        const char* ligne;
        const char* message;
        QJsonObject grille;
    };
    const TCas cas[] = {
        {"ecart 1 2 1.2 2.3 petit", "« Animal » n'est pas ordonnée", GrilleEssai()},
        {"ecart 1 5 1.2 2.3 petit", "elle n'existe pas", GrilleEssai()},
        {"ecart 1 4 5.2 2.3 petit", "« 5.2 »", GrilleEssai()},
        {"ecart 1 4 1.2 2.6 petit", "« 2.6 »", GrilleEssai()},
        {"ecart 5 4 1.2 2.3 petit", "écart « 5 »", GrilleEssai()},
        {"ecart 1 4 1.2 2.3 grand", "sens « grand »", GrilleEssai()},
        {"ecart 1 4 1.2 2.3", "ecart attend cinq champs", GrilleEssai()},
        {"deductions 1", "deductions ne prend aucun champ", GrilleEssai()},
        {"ecart 1 4 1.2 3.2 inconnu", "l'élément 3.2 n'a pas de nom", sansNom},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const TPartie partie = Jouer(Script({"non Z1 1 1", c.ligne, "deductions"}), {}, c.grille);
        EXPECT_EQ(partie.Execution.Code, 1);
        const QString erreur = QString::fromUtf8(partie.Execution.Erreur);
        EXPECT_TRUE(erreur.contains(QStringLiteral("ligne 2 : "))) << erreur.toStdString();
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.message))) << erreur.toStdString();
        EXPECT_TRUE(partie.Execution.Sortie.isEmpty());
        EXPECT_TRUE(partie.Grille.isEmpty());  // nothing written
    }
}

}  // namespace
