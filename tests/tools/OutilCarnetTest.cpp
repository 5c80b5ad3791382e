// The clue notebook through amarovelis-grd: play's clue lines keep their clue
// beside the grid, "indices" and "show" list it, "reappliquer" runs it again
// and says why each mark was placed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Outil.hpp"

namespace {

struct TBanc {
    QTemporaryDir dossier;
    QString grille = CreerGrille(dossier, GrilleEssai());
    QString Carnet() const { return grille + QStringLiteral(".indices"); }
    TExecution Jouer(const QByteArray& script, const QString& regles = QStringLiteral("B")) {
        return Lancer({QStringLiteral("play"), QStringLiteral("--rules"), regles, grille}, script);
    }
};

TEST(OutilCarnet, LignesDIndiceRetenuesEtListees) {
    TBanc banc;
    const TExecution jeu = banc.Jouer(
        Script({"vraifaux 1.2 O 2.1", "oubien 1.3 2.2 3.3", "vraifaux 1.2 O 2.1", "oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QByteArray carnet = LireOctets(banc.Carnet());
    EXPECT_TRUE(carnet.startsWith("Amarovelis carnet d'indices 1\ngrille\tEssai\t"));
    // Placed twice, kept once.
    EXPECT_EQ(carnet.count("vraifaux\t1.2\tO\t2.1\t"), 1);
    EXPECT_EQ(carnet.count("oubien\t1.3\t2.2\t3.3\t"), 1);

    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    ASSERT_EQ(liste.Code, 0) << liste.Erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(liste.Sortie).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << liste.Sortie.toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("  1. Animal de \"")))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("  2. ")));
    EXPECT_TRUE(lignes[1].endsWith(QStringLiteral(", pas avec les deux.")))
        << lignes[1].toStdString();

    const TExecution show = Lancer({QStringLiteral("show"), banc.grille});
    ASSERT_EQ(show.Code, 0);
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
    EXPECT_TRUE(liste.Sortie.contains("  2. illisible (ligne " + numero + ") : chrono\t9\tabîmé\n"))
        << liste.Sortie.toStdString();
    // Played again, the grid keeps the line as it stands.
    const TExecution jeu = banc.Jouer(Script({"oui Z6 5 5"}));
    ASSERT_EQ(jeu.Code, 0);
    EXPECT_TRUE(jeu.Erreur.contains("ligne(s) " + numero + " illisible(s)"))
        << jeu.Erreur.toStdString();
    EXPECT_EQ(LireOctets(banc.Carnet()).count("\nchrono\t9\tabîmé\n"), 1);
}

TEST(OutilCarnet, CarnetDUneAutreGrilleLaisseTelQuel) {
    TBanc banc;
    const QByteArray autre =
        "Amarovelis carnet d'indices 1\ngrille\tAutre\t01234567\nvraifaux\t1.2\tO\t2.1\tx\n";
    EcrireOctets(banc.Carnet(), autre);
    const TExecution jeu = banc.Jouer(Script({"vraifaux 1.3 O 2.2"}));
    ASSERT_EQ(jeu.Code, 0);
    EXPECT_TRUE(jeu.Erreur.contains("appartient à une autre grille")) << jeu.Erreur.toStdString();
    EXPECT_EQ(LireOctets(banc.Carnet()), autre);
    const TExecution liste = Lancer({QStringLiteral("indices"), banc.grille});
    EXPECT_EQ(liste.Code, 1);
    EXPECT_TRUE(liste.Erreur.contains("appartient à une autre grille"));
}

TEST(OutilCarnet, ReappliquerDitPourquoiChaqueMarque) {
    TBanc banc;
    // Kept by a first play, then undone: re-applying places it again.
    ASSERT_EQ(banc.Jouer(Script({"vraifaux 1.2 O 2.1", "effacer"})).Code, 0);
    const TExecution jeu = banc.Jouer(Script({"reappliquer", "reappliquer"}));
    ASSERT_EQ(jeu.Code, 0) << jeu.Erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(jeu.Sortie).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lignes.size(), 4) << jeu.Sortie.toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("ligne 1 : 9 marque(s) posée(s) par 1 indice(s)"));
    EXPECT_EQ(lignes[1], QStringLiteral("coup 1 : Z1 2 1 O : posé par l'indice 1 : Animal de "
                                        "\"Bruno\" est \"Lion\"."));
    EXPECT_EQ(lignes[2], QStringLiteral("coup 2 : Z1 1 1 N : règle : un 'O' découvert"));
    EXPECT_TRUE(lignes.contains(QStringLiteral("ligne 2 : 0 marque(s) posée(s) par 0 indice(s)")));
}

}  // namespace
