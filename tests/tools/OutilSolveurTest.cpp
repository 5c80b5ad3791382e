// Solving from the command line: play's "resoudre" line, and the "verifier"
// and "indice" commands on a grid and its notebook. The puzzle's solution
// pairs element e of every category with element e of the others.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "Outil.hpp"

namespace {

// Clues that fix the solution, the first one an "ou bien", entered by play
// and then taken off the board, so that only the notebook holds them.
const std::initializer_list<const char*> kEnonceUnique = {
    "oubien 1.1 2.1 3.2",
    "vraifaux 1.1 O 3.1",
    "vraifaux 1.1 O 4.1",
    "vraifaux 1.2 O 2.2",
    "vraifaux 1.2 O 3.2",
    "vraifaux 1.2 O 4.2",
    "vraifaux 1.3 O 2.3",
    "vraifaux 1.3 O 3.3",
    "vraifaux 1.3 O 4.3",
    "vraifaux 1.4 O 2.4",
    "vraifaux 1.4 O 3.4",
    "vraifaux 1.4 O 4.4",
    "effacer",
};

// Joins two lists into one script, so that a case can add its own lines after kEnonceUnique. As
// that list ends with "effacer", what follows starts on an empty journal: the first "oui" of the
// second list is move 1.
QByteArray Lignes(std::initializer_list<const char*> debut,
                  std::initializer_list<const char*> suite = {}) {
    return Script(debut) + Script(suite);
}

// A grid of the test's folder after playing the script.
QString GrilleJouee(const QTemporaryDir& dossier, const QByteArray& script) {
    const QString fichier = CreerGrille(dossier, GrilleEssai());
    const TExecution jeu = Lancer({QStringLiteral("play"), fichier}, script);
    // EXPECT and not ASSERT: GoogleTest's fatal checks need a function that returns void, and this
    // one returns the path. A failed play is reported here and the caller carries on.
    EXPECT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    return fichier;
}

// Whether a mark agrees with the solution: "O" exactly on the diagonals.
bool SelonSolution(int ligne, int colonne, const QString& marque) {
    // Row and column may count from 0 or from 1, provided both count alike, since they are just
    // compared with each other. An empty mark equals neither letter, so a blank cell gives false.
    return marque == (ligne == colonne ? QStringLiteral("O") : QStringLiteral("N"));
}

// The clues and "resoudre" go through a single play. Its result is then checked twice: in the
// steps it printed and in the board it saved.
TEST(OutilSolveur, ResoudreAtteintLaSolutionDepuisUnPlateauVide) {
    QTemporaryDir dossier;
    const QString fichier = CreerGrille(dossier, GrilleEssai());
    const TExecution jeu =
        Lancer({QStringLiteral("play"), fichier}, Lignes(kEnonceUnique, {"resoudre"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QString sortie = QString::fromUtf8(jeu.Sortie);
    EXPECT_TRUE(sortie.contains(QStringLiteral("La grille est résolue.\n")))
        << sortie.toStdString();
    // Every step printed holds in the solution.
    const QRegularExpression etape(QStringLiteral("^Z(\\d) (\\d) (\\d) ([ON]) : .+$"),
                                   QRegularExpression::MultilineOption);
    int etapes = 0;
    // The count rises in the loop header, once per matching line, and is compared below with the
    // total the tool prints: a step line that strayed from the pattern would make the two differ.
    // The zone is captured but not compared, because the same diagonal holds in every zone.
    for (auto it = etape.globalMatch(sortie); it.hasNext(); ++etapes) {
        const auto m = it.next();
        EXPECT_TRUE(SelonSolution(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4)))
            << m.captured(0).toStdString();
    }
    EXPECT_GT(etapes, 0);
    EXPECT_TRUE(sortie.contains(QStringLiteral(" : %1 étape(s)\n").arg(etapes)));
    const QJsonArray cases = JsonDe(fichier)[QStringLiteral("cases")].toArray();
    // The size comes first because the loops index into the array. SelonSolution is false for a
    // blank cell, so the loops show that all 6 x 5 x 5 = 150 cells are filled, not just free of
    // wrong marks.
    ASSERT_EQ(cases.size(), 6);
    for (int z = 0; z < 6; ++z) {
        for (int l = 0; l < 5; ++l) {
            for (int c = 0; c < 5; ++c) {
                const QString marque = cases[z].toArray()[l].toArray()[c].toString();
                EXPECT_TRUE(SelonSolution(l, c, marque))
                    << "Z" << z + 1 << ' ' << l + 1 << ' ' << c + 1 << ' ' << marque.toStdString();
            }
        }
    }
}

TEST(OutilSolveur, VerifierDonneLeNombreEtCeQuIlFautMontrer) {
    struct TCas {
        const char* Nom;
        QByteArray Script;
        QString Premiere;
        std::vector<QString> Contient;
    };
    // In "aucune", clues 1 and 3 give O and N to the same pair while clue 2 concerns another, so
    // the conflict lists 1 and 3. In "plateau fautif", "oui Z1 1 2" goes against the clue pairing
    // 1.2 with 2.2; the first line still says 1, as it counts what the clues allow, whatever the
    // marks.
    const std::vector<TCas> cas = {
        {"une seule",
         Lignes(kEnonceUnique),
         QStringLiteral("solutions : 1"),
         {QStringLiteral("Les indices admettent une seule solution.\n"),
          QStringLiteral("Avec les marques du plateau : 1 solution.\n")}},
        // Alice with the lion: 4! x 5! x 5! solutions.
        {"plusieurs",
         Lignes({"vraifaux 1.1 O 2.1"}),
         QStringLiteral("solutions : 345600"),
         {QStringLiteral("Cases qui diffèrent :\n  Z"), QStringLiteral(" ‡ ")}},
        {"aucune",
         Lignes({"vraifaux 1.1 O 2.1", "vraifaux 1.3 N 4.5", "vraifaux 1.1 N 2.1"}),
         QStringLiteral("solutions : 0"),
         {QStringLiteral("Indices en conflit :\n  1. "), QStringLiteral("\n  3. ")}},
        {"plateau fautif",
         Lignes(kEnonceUnique, {"oui Z1 1 2"}),
         QStringLiteral("solutions : 1"),
         {QStringLiteral(
             "Le plateau contredit les indices depuis le coup 1 (Alice ‡ Girafe = O).\n")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString fichier = GrilleJouee(dossier, c.Script);
        const TExecution execution = Lancer({QStringLiteral("verifier"), fichier});
        ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
        const QString sortie = QString::fromUtf8(execution.Sortie);
        // The newline closes the number: without it, "solutions : 1" would also accept "solutions
        // : 10".
        EXPECT_TRUE(sortie.startsWith(c.Premiere + QStringLiteral("\n"))) << sortie.toStdString();
        for (const QString& attendu : c.Contient) {
            EXPECT_TRUE(sortie.contains(attendu)) << sortie.toStdString();
        }
        // Aimed at "aucune", where clue 2 has no part in the conflict and must not be listed,
        // though the check runs for the other cases too.
        EXPECT_FALSE(sortie.contains(QStringLiteral("  2. "))) << sortie.toStdString();
    }
}

TEST(OutilSolveur, IndiceMontreLEtapeSansLaPlacer) {
    struct TCas {
        const char* Nom;
        QByteArray Script;
        QString Attendu;  // a pattern for the whole output
    };
    // Without MultilineOption, ^ is the start of the whole output, and the dot stops at a line
    // end. A second step printed after the first would therefore fail the first pattern.
    const std::vector<TCas> cas = {
        {"une étape", Lignes(kEnonceUnique), QStringLiteral("^Z\\d \\d \\d [ON] : .+\n$")},
        {"résolue", Lignes(kEnonceUnique, {"resoudre"}),
         QStringLiteral("^La grille est résolue\\.\n$")},
        {"plateau fautif", Lignes(kEnonceUnique, {"oui Z1 1 2"}),
         QStringLiteral("^Le plateau contredit les indices depuis le coup 1 \\(Alice ‡ Girafe = "
                        "O\\)\\.\n$")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString fichier = GrilleJouee(dossier, c.Script);
        const QByteArray avant = LireOctets(fichier);
        const TExecution execution = Lancer({QStringLiteral("indice"), fichier});
        ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
        const QString sortie = QString::fromUtf8(execution.Sortie);
        EXPECT_TRUE(QRegularExpression(c.Attendu).match(sortie).hasMatch()) << sortie.toStdString();
        // Holds for the solved and the faulty board too: in all three cases the command answers
        // with status 0 and leaves the grid's bytes alone.
        EXPECT_EQ(LireOctets(fichier), avant);
    }
}

// "revenir" undoes back to before the first wrong move, as "Revenir avant
// l'erreur" does, and the save point set after it goes too.
TEST(OutilSolveur, RevenirAvantLErreurOteAussiLePoint) {
    QTemporaryDir dossier;
    // No rules are on, so each "oui" is one move: BO122 is right, BO112 is wrong and is move 2,
    // and BO133 follows the save point. Going back before move 2 takes off moves 3 and 2, hence
    // the 2 undone moves and the lone BO122 expected below.
    const QString fichier = GrilleJouee(
        dossier, Lignes(kEnonceUnique, {"oui Z1 2 2", "oui Z1 1 2", "hypothese", "oui Z1 3 3"}));
    const TExecution jeu = Lancer({QStringLiteral("play"), fichier}, Script({"revenir"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    EXPECT_TRUE(
        jeu.Sortie.startsWith("ligne 1 : Le plateau contredit les indices depuis le coup 2"))
        << jeu.Sortie.toStdString();
    EXPECT_TRUE(jeu.Sortie.contains("\n2 coup(s) annulé(s).\n")) << jeu.Sortie.toStdString();
    EXPECT_EQ(Chaines(JsonDe(fichier)[QStringLiteral("journal")].toArray()),
              QStringList{QStringLiteral("BO122")});
    // The leading line break ties the word to the start of a notebook line, so the same word
    // inside a clue's text would not count.
    EXPECT_FALSE(LireOctets(fichier + QStringLiteral(".indices")).contains("\nhypotheses\t"));
    // No hypothesis is left to abandon.
    const TExecution abandon = Lancer({QStringLiteral("play"), fichier}, Script({"abandonner"}));
    EXPECT_EQ(abandon.Code, 3) << abandon.Erreur.toStdString();

    // The refused "abandonner" left the board as it was, so this run sees BO122 alone. Having
    // nothing to undo is an answer and not a refusal: status 0, not 3.
    const TExecution encore = Lancer({QStringLiteral("play"), fichier}, Script({"revenir"}));
    ASSERT_EQ(encore.Code, 0);
    // Compares the first line with its line break. If the output had none, indexOf would give -1
    // and left(0) an empty text, which fails the comparison.
    EXPECT_EQ(encore.Sortie.left(encore.Sortie.indexOf('\n') + 1),
              QByteArray("ligne 1 : Le plateau ne contredit pas les indices.\n"));
}

}  // namespace
