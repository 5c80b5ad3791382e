// play's assistant lines: "vraifaux" and "chrono" place what their dialogs
// place, the chronology prints its list, a line the dialog could not express
// stops everything, a warning of the dialog skips only its line.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "Outil.hpp"

namespace {

// What remains of a game once its folder is gone. An empty journal means either that no move was
// saved or that no file was written.
struct TJeu {
    TExecution Execution;
    QStringList Journal;  // of the saved grid
};

// Plays the script on a new grid and saves to a second path, so that the existence of the output
// tells whether play wrote anything. The folder is deleted on return, which is why the journal is
// read here.
TJeu Jouer(const QJsonObject& grille, const QByteArray& script, const QString& regles = {}) {
    QTemporaryDir dossier;
    const QString fichier = CreerGrille(dossier, grille);
    const QString sortie = dossier.filePath(QStringLiteral("sortie.GRD"));
    QStringList arguments = {QStringLiteral("play")};
    // An empty string leaves the option out altogether, so play runs with its own default.
    if (!regles.isEmpty()) {
        arguments << QStringLiteral("--rules") << regles;
    }
    TJeu jeu{Lancer(arguments << fichier << sortie, script), {}};
    if (QFile::exists(sortie)) {
        jeu.Journal = Chaines(JsonDe(sortie)[QStringLiteral("journal")].toArray());
    }
    return jeu;
}

// Each row gives the whole journal in order, so a missing move, an extra one or a change of order
// fails.
TEST(OutilIndices, VraiFauxPlaceCeQuePlaceLeDialogue) {
    struct TCas {
        const char* Nom;
        QString Regles;
        QByteArray Script;
        // "BO124" is a yes in zone 1, row 2, column 4. Rule B then adds the no marks: first the
        // other rows of column 4, then the other columns of row 2. "1.2 < 4.3" rules out the third
        // value and those above it, columns 3 to 5 of zone 3; ">" rules out columns 1 to 3.
        QStringList Journal;
    };
    // Bruno is row 2 of Z1 and Z3; " Ours  " is element 4 of the animals.
    const std::vector<TCas> cas = {
        {"vrai", "", Script({"vraifaux 1.2 O 2.4"}), {"BO124"}},
        {"vrai, règle B",
         "B",
         Script({"vraifaux 1.2 O 2.4"}),
         {"BO124", "BN114", "BN134", "BN144", "BN154", "BN121", "BN122", "BN123", "BN125"}},
        {"faux, la rubrique 2 d'abord", "", Script({"vraifaux 2.4 N 1.2"}), {"BN124"}},
        {"plus petit que le 3e", "", Script({"vraifaux 1.2 < 4.3"}), {"BN323", "BN324", "BN325"}},
        {"plus grand que le 3e", "", Script({"vraifaux 1.2 > 4.3"}), {"BN321", "BN322", "BN323"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TJeu jeu = Jouer(GrilleEssai(), c.Script, c.Regles);
        ASSERT_EQ(jeu.Execution.Code, 0) << jeu.Execution.Erreur.toStdString();
        EXPECT_EQ(jeu.Journal, c.Journal);
        // A warning would not change the exit code, so its absence is checked apart.
        EXPECT_TRUE(jeu.Execution.Erreur.isEmpty());
    }
}

TEST(OutilIndices, ChronoAfficheSaListeEtPlaceSesNon) {
    const TJeu jeu =
        Jouer(GrilleEssai(), Script({"# Bruno, le zèbre, le bonnet vert",
                                     "chrono 4 1.2 ? 2.3 ? 3.2", "chrono 4 1.2 2 2.3 2 3.2"}));
    ASSERT_EQ(jeu.Execution.Code, 0) << jeu.Execution.Erreur.toStdString();
    const QString sortie = QString::fromUtf8(jeu.Execution.Sortie);
    // Only the beginning is compared; the rest of the second list and the line announcing the
    // saved file come after it.
    EXPECT_TRUE(sortie.startsWith(
        QStringLiteral("ligne 2 : Nombre de NON découvert : 9\n"
                       "Bruno ‡ Zèbre\nBruno ‡ Vert\nZèbre ‡ Vert\nBruno ‡ 9\nBruno ‡ 10\n"
                       "Zèbre ‡ 6\nZèbre ‡ 10\nVert ‡ 6\nVert ‡ 7\n"
                       "ligne 3 : Nombre de NON découvert : 15\n"
                       "Bruno ‡ Zèbre\n")))
        << sortie.toStdString();
    // In zones 4 to 6 the row belongs to the later heading: "BN413" is age 1, animal 3, that is
    // "Zèbre ‡ 6". The tenth move is the first that the second line adds: with two gaps of 2 over
    // ages 6 to 10, Bruno can only be 6, so 8 goes.
    EXPECT_EQ(jeu.Journal.mid(0, 10), (QStringList{"BN123", "BN222", "BN623", "BN324", "BN325",
                                                   "BN413", "BN453", "BN512", "BN522", "BN323"}));
    EXPECT_EQ(jeu.Journal.size(), 9 + 6);  // the second line adds rows 10 to 15
}

// The first line names element 1.2 twice. It gives a warning and an empty list, while the exit
// code stays 0 and the second line is still played.
TEST(OutilIndices, AvertissementDuDialogueSauteSaLigne) {
    const TJeu jeu =
        Jouer(GrilleEssai(), Script({"chrono 4 1.2 ? 2.3 ? 1.2", "vraifaux 1.1 N 2.1"}));
    ASSERT_EQ(jeu.Execution.Code, 0);
    EXPECT_TRUE(jeu.Execution.Erreur.contains(
        "avertissement : ligne 1 : Erreur 2 fois le même élément saisi"))
        << jeu.Execution.Erreur.toStdString();
    EXPECT_TRUE(jeu.Execution.Sortie.startsWith("ligne 1 : Nombre de NON découvert : 0\n"));
    EXPECT_EQ(jeu.Journal, QStringList{QStringLiteral("BN111")});  // the run went on
}

// Unlike a warning, such a line cancels the whole game, including the valid lines before it.
TEST(OutilIndices, LigneInexprimableNEcritRien) {
    QJsonObject sansNom = GrilleEssai();
    QJsonArray elements = sansNom[QStringLiteral("elements")].toArray();
    QJsonArray couleurs = elements[2].toArray();
    // Index 4 of list 2 is element 3.5. It loses its name, and the last two rows of the table then
    // refer to it.
    couleurs[4] = QString();
    elements[2] = couleurs;
    sansNom[QStringLiteral("elements")] = elements;
    struct TCas {
        const char* Ligne;
        const char* Message;
    };
    // Only heading 4 is ordered here, so comparing on heading 2 is refused. The limits are those
    // of the grid, four headings of five elements, hence "chrono 5" and "3.6". The other rows
    // cover a repeated heading, an unknown relation or distance, and missing fields.
    const std::vector<TCas> cas = {
        {"vraifaux 1.2 < 2.1", "la rubrique 2 « Animal » n'est pas ordonnée"},
        {"vraifaux 1.2 O 1.3", "la rubrique 1 « Prénom » deux fois"},
        {"vraifaux 1.2 X 2.1", "relation « X » : O, N, < ou > attendu"},
        {"vraifaux 5.1 O 2.1", "élément « 5.1 » : c.e attendu"},
        {"vraifaux 1.1 O", "vraifaux attend trois champs"},
        {"chrono 2 1.1 ? 2.1 ? 3.1", "la rubrique 2 « Animal » n'est pas ordonnée"},
        {"chrono 5 1.1 ? 2.1 ? 3.1", "rubrique « 5 » : 1 à 4 attendu"},
        {"chrono 4 1.1 3 2.1 ? 3.1", "distance « 3 » : ?, 1 ou 2 attendu"},
        {"chrono 4 1.1 ? 2.1 ? 3.6", "élément « 3.6 »"},
        {"chrono 4 1.1 ? 2.1 ?", "chrono attend six champs"},
        {"chrono 4 1.1 ? 2.1 ? 3.5", "l'élément 3.5 n'a pas de nom"},
        {"vraifaux 3.5 N 2.1", "l'élément 3.5 n'a pas de nom"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Ligne);
        const QByteArray script = Script({"non Z1 1 1", "vraifaux 1.2 N 2.2", c.Ligne});
        const TJeu jeu = Jouer(sansNom, script);
        EXPECT_EQ(jeu.Execution.Code, 1);
        const QString erreur = QString::fromUtf8(jeu.Execution.Erreur);
        EXPECT_TRUE(erreur.contains(QStringLiteral("ligne 3 : ")) && erreur.contains(c.Message))
            << erreur.toStdString();
        EXPECT_TRUE(jeu.Execution.Sortie.isEmpty());
        EXPECT_TRUE(jeu.Journal.isEmpty());  // no output file
    }
}

}  // namespace
