// The clue notebook through amarovelis-grd: play's clue lines keep their clue
// beside the grid, "indices" and "show" list it, "reappliquer" runs it again
// and says why each mark was placed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <tuple>

#include "Outil.hpp"

namespace {

// Runs the tool as a separate process on a freshly created grid and compares its exit code, its
// two output streams and the bytes of the notebook file beside the grid. Each test builds its own
// TBanc, plays a script into the grid with Jouer, then reads the notebook through Carnet or lists
// it with "indices". State passes between runs through these two files alone, so a second Jouer in
// a test sees what the first one saved. Several tests overwrite the notebook between two runs to
// check how damaged, foreign or oversized content is reported and preserved.
struct TBanc {
    QTemporaryDir dossier;
    // Declared after dossier because members are initialised in declaration order and CreerGrille
    // writes into that folder; swapping the two would use the folder before it exists.
    QString grille = CreerGrille(dossier, GrilleEssai());
    QString Carnet() const { return grille + QStringLiteral(".indices"); }
    // No output file is given, so "play" saves back to grille itself. The default rule B completes
    // each O with N in the rest of its row and column.
    TExecution Jouer(const QByteArray& script, const QString& regles = QStringLiteral("B")) {
        return Lancer({QStringLiteral("play"), QStringLiteral("--rules"), regles, grille}, script);
    }
};

TEST(OutilCarnet, LignesDIndiceRetenuesEtListees) {
    TBanc banc;
    // The first and third lines are the same clue, and the last is a plain mark, so four lines
    // must leave two clues in the notebook.
    const TExecution jeu = banc.Jouer(
        Script({"vraifaux 1.2 O 2.1", "oubien 1.3 2.2 3.3", "vraifaux 1.2 O 2.1", "oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QByteArray carnet = LireOctets(banc.Carnet());
    // The match stops after the title's tab, so the field that follows it may hold any value.
    EXPECT_TRUE(carnet.startsWith("Amarovelis carnet d'indices 1\ngrille\tEssai\t"));
    // Placed twice, kept once.
    EXPECT_EQ(carnet.count("vraifaux\t1.2\tO\t2.1\t"), 1);
    EXPECT_EQ(carnet.count("oubien\t1.3\t2.2\t3.3\t"), 1);

    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    ASSERT_EQ(liste.Code, 0) << liste.Erreur.toStdString();
    // Skipping empty parts drops the piece after the final newline, so the list's size is the
    // number of printed lines.
    const QStringList lignes = QString::fromUtf8(liste.Sortie).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << liste.Sortie.toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("  1. Animal de \"")))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("  2. ")));
    EXPECT_TRUE(lignes[1].endsWith(QStringLiteral(", pas avec les deux.")))
        << lignes[1].toStdString();

    const TExecution show = Lancer({QStringLiteral("show"), banc.grille});
    ASSERT_EQ(show.Code, 0);
    // The heading is joined to the exact bytes that "indices" printed, so the two commands must
    // keep the same wording and numbering.
    EXPECT_TRUE(show.Sortie.contains(QByteArray("Indices retenus :\n") + liste.Sortie))
        << show.Sortie.toStdString();
}

TEST(OutilCarnet, LigneIllisibleMontreeAvecSonNumero) {
    TBanc banc;
    ASSERT_EQ(banc.Jouer(Script({"vraifaux 1.2 O 2.1"})).Code, 0);
    QByteArray carnet = LireOctets(banc.Carnet());
    const QByteArray numero = QByteArray::number(carnet.count('\n') + 1);
    carnet += "chrono\t9\tabîmé\n";
    EcrireOctets(banc.Carnet(), carnet);
    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    ASSERT_EQ(liste.Code, 0);
    // The unreadable line takes the next place in the list, 2 after the single clue, while the
    // number in brackets is its place in the file. Its accents are valid UTF-8 and are printed
    // unescaped.
    EXPECT_TRUE(liste.Sortie.contains("  2. illisible (ligne " + numero + ") : chrono\t9\tabîmé\n"))
        << liste.Sortie.toStdString();
    // Played again, the grid keeps the line as it stands.
    const TExecution jeu = banc.Jouer(Script({"oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0);
    EXPECT_TRUE(jeu.Erreur.contains("ligne(s) " + numero + " illisible(s)"))
        << jeu.Erreur.toStdString();
    // The leading newline requires the text to start a line of its own, and a count of one rules
    // out both losing it and writing it twice.
    EXPECT_EQ(LireOctets(banc.Carnet()).count("\nchrono\t9\tabîmé\n"), 1);
}

TEST(OutilCarnet, CarnetDUneAutreGrilleLaisseTelQuel) {
    TBanc banc;
    // The second line carries the title Autre where this grid is named Essai, which makes the
    // notebook another grid's although its clue line is well placed.
    const QByteArray autre =
        "Amarovelis carnet d'indices 1\ngrille\tAutre\t01234567\nvraifaux\t1.2\tO\t2.1\tx\n";
    EcrireOctets(banc.Carnet(), autre);
    // A script of plain marks needs nothing from the notebook, so it succeeds with a warning only.
    const TExecution jeu = banc.Jouer(Script({"oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0);
    EXPECT_TRUE(jeu.Erreur.contains("appartient à une autre grille")) << jeu.Erreur.toStdString();
    EXPECT_EQ(LireOctets(banc.Carnet()), autre);
    // A clue or a save point that would be kept nowhere is refused, and
    // nothing is played.
    const QByteArray grille = LireOctets(banc.grille);
    for (const char* ligne : {"vraifaux 1.3 O 2.2", "hypothese"}) {
        SCOPED_TRACE(ligne);
        const TExecution refus = banc.Jouer(Script({"oui Z6 4 4", ligne}));
        EXPECT_EQ(refus.Code, 1);
        EXPECT_TRUE(refus.Erreur.contains("ligne 2 : le carnet d'indices est laissé tel quel : "))
            << refus.Erreur.toStdString();
        EXPECT_TRUE(refus.Erreur.contains("Rien n'a été joué ni écrit."));
        EXPECT_EQ(LireOctets(banc.grille), grille);
        EXPECT_EQ(LireOctets(banc.Carnet()), autre);
    }
    // Listing has nothing to offer without a notebook it can use, so here the same mismatch is an
    // error and not a warning.
    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    EXPECT_EQ(liste.Code, 1);
    EXPECT_TRUE(liste.Erreur.contains("appartient à une autre grille"));
}

TEST(OutilCarnet, ReappliquerDitPourquoiChaqueMarque) {
    TBanc banc;
    // Kept by a first play, then undone: re-applying places it again.
    ASSERT_EQ(banc.Jouer(Script({"vraifaux 1.2 O 2.1", "effacer"})).Code, 0);
    // The same command twice: the first run places the marks, the second finds them all in place
    // and must add none.
    const TExecution jeu = banc.Jouer(Script({"reappliquer", "reappliquer"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(jeu.Sortie).split(u'\n', Qt::SkipEmptyParts);
    // Stops the test before lignes[0] to lignes[2] are read, since indexing past the end of the
    // list is not allowed.
    ASSERT_GE(lignes.size(), 4) << jeu.Sortie.toStdString();
    // One O from the clue, plus four N in its row and four in its column under rule B: 1 + 4 + 4 =
    // 9.
    EXPECT_EQ(lignes[0], QStringLiteral("ligne 1 : 9 marque(s) posée(s) par 1 indice(s)"));
    EXPECT_EQ(lignes[1], QStringLiteral("coup 1 : Z1 2 1 O : posé par l'indice 1 : Animal de "
                                        "\"Bruno\" est \"Lion\"."));
    EXPECT_EQ(lignes[2], QStringLiteral("coup 2 : Z1 1 1 N : règle : un 'O' découvert"));
    // A clue that places nothing is not counted, hence 0 clues although the notebook still holds
    // one.
    EXPECT_TRUE(lignes.contains(QStringLiteral("ligne 2 : 0 marque(s) posée(s) par 0 indice(s)")));
}

// An empty notebook, one with a byte order mark or with its first line alone
// is this grid's: the clue and the save point of a play are kept in it.
TEST(OutilCarnet, CarnetVideOuEnteteSeuleGardeLesIndices) {
    for (const QByteArray& texte : {QByteArray(), QByteArray("\xEF\xBB\xBF"),
                                    QByteArray("\xEF\xBB\xBF"
                                               "Amarovelis carnet d'indices 1\r\n")}) {
        // The contents are empty or start with invisible bytes, so the trace shows them in
        // hexadecimal.
        SCOPED_TRACE(texte.toHex().toStdString());
        TBanc banc;
        EcrireOctets(banc.Carnet(), texte);
        const TExecution jeu = banc.Jouer(Script({"vraifaux 1.2 O 2.1", "hypothese"}));
        ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
        EXPECT_TRUE(jeu.Erreur.isEmpty()) << jeu.Erreur.toStdString();
        const QByteArray carnet = LireOctets(banc.Carnet());
        // Matching from the very first byte with a bare newline shows that saving drops the byte
        // order mark and turns CR LF into LF.
        EXPECT_TRUE(carnet.startsWith("Amarovelis carnet d'indices 1\ngrille\tEssai\t"));
        EXPECT_TRUE(carnet.contains("\nvraifaux\t1.2\tO\t2.1\t")) << carnet.toStdString();
        EXPECT_TRUE(carnet.contains("\ncoup\t1\t")) << carnet.toStdString();
        EXPECT_TRUE(carnet.contains("\nhypotheses\t")) << carnet.toStdString();
    }
}

// Bytes that are not UTF-8 are listed escaped; many unreadable lines are told
// in one line.
TEST(OutilCarnet, IllisiblesEchappeesEtResumees) {
    TBanc banc;
    ASSERT_EQ(banc.Jouer(Script({"vraifaux 1.2 O 2.1"})).Code, 0);
    QByteArray carnet = LireOctets(banc.Carnet());
    const QByteArray numero = QByteArray::number(carnet.count('\n') + 1);
    // FF and FE never occur in UTF-8, C3 lacks its second byte and E2 82 lacks its third. The
    // spaces after C3 and before E2 also keep the text apart from the hex escapes.
    carnet += "\xFF\xFE\xC3 pas de l'UTF-8 \xE2\x82\n";
    // With the line added above, this makes 3811 + 1 = 3812 unreadable lines, the total that the
    // warning must give.
    for (int k = 0; k < 3811; ++k) {
        carnet += "n'importe quoi\n";
    }
    EcrireOctets(banc.Carnet(), carnet);
    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    ASSERT_EQ(liste.Code, 0) << liste.Erreur.toStdString();
    EXPECT_TRUE(liste.Sortie.contains("  2. illisible (ligne " + numero +
                                      ") : \\xFF\\xFE\\xC3 pas de l'UTF-8 \\xE2\\x82\n"))
        << liste.Sortie.left(300).toStdString();
    const TExecution jeu = banc.Jouer(Script({"oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0);
    // Compared whole, not searched, so a second warning or one message per line would fail.
    EXPECT_EQ(jeu.Erreur,
              "amarovelis-grd : avertissement : Carnet d'indices : 3 812 lignes "
              "illisibles, la première ligne " +
                  numero + ", gardées telles quelles.\n");
    // Escaping belongs to the listing alone: the saved file must still hold the raw bytes.
    EXPECT_TRUE(LireOctets(banc.Carnet()).contains("\n\xFF\xFE\xC3 pas de l'UTF-8 \xE2\x82\n"));
}

// A notebook past 10 000 lines or 1 MiB is refused in French, never read
// whole, and left as it is while the grid opens and plays.
TEST(OutilCarnet, CarnetDemesureRefuseEtLaisseTelQuel) {
    // Each content is aimed at one limit. 4,000,000 lines of 2 bytes make 8,000,000 bytes, and the
    // size must be reported although the line limit is passed too; 20,000 lines make only 40,000
    // bytes, so the line limit alone applies.
    for (const auto& [ligne, fois, message] :
         {std::tuple{QByteArray("x\n"), 4'000'000, "dépasse 1 048 576 octets"},
          std::tuple{QByteArray("x\n"), 20'000, "dépasse 10 000 lignes"}}) {
        SCOPED_TRACE(message);
        TBanc banc;
        const QByteArray carnet = ligne.repeated(fois);
        EcrireOctets(banc.Carnet(), carnet);
        const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
        EXPECT_EQ(liste.Code, 1);
        // One newline means one line of message, whatever the notebook's length.
        EXPECT_EQ(liste.Erreur.count('\n'), 1) << liste.Erreur.left(300).toStdString();
        EXPECT_TRUE(liste.Erreur.contains(message)) << liste.Erreur.left(300).toStdString();
        // Taken before the play so that the later comparison proves the move was saved in spite of
        // the refused notebook.
        const qsizetype coups =
            Chaines(JsonDe(banc.grille)[QStringLiteral("journal")].toArray()).size();
        const TExecution jeu = banc.Jouer(Script({"oui Z6 5 5"}));
        EXPECT_EQ(jeu.Code, 0);
        EXPECT_EQ(jeu.Erreur.count('\n'), 1) << jeu.Erreur.left(300).toStdString();
        EXPECT_GT(Chaines(JsonDe(banc.grille)[QStringLiteral("journal")].toArray()).size(), coups);
        // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both contents, up to
        // 8 MB each.
        EXPECT_TRUE(LireOctets(banc.Carnet()) == carnet);
    }
}

}  // namespace
