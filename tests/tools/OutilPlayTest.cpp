// play: the commands of a script run as the main window runs them, rules and
// pair addressing included. The expected journals follow from the rules by
// hand, move by move.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "Outil.hpp"

namespace {

struct TCas {
    const char* Nom;
    QString Regles;  // empty: no --rules
    QByteArray Script;
    QStringList Journal;
};

// Plays the script on a new Essai grid and checks the saved journal and marks;
// the input file must stay as it was.
void Verifier(const TCas& cas) {
    SCOPED_TRACE(cas.Nom);
    QTemporaryDir dossier;
    const QString grille = CreerGrille(dossier, GrilleEssai());
    ASSERT_FALSE(grille.isEmpty());
    const QByteArray avant = LireOctets(grille);
    const QString sortie = dossier.filePath(QStringLiteral("sortie.GRD"));
    QStringList arguments = {QStringLiteral("play")};
    if (!cas.Regles.isEmpty()) {
        arguments << QStringLiteral("--rules") << cas.Regles;
    }
    arguments << grille << sortie;
    const TExecution execution = Lancer(arguments, cas.Script);
    ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    EXPECT_EQ(LireOctets(grille), avant);
    const QJsonObject objet = JsonDe(sortie);
    EXPECT_EQ(Chaines(objet[QStringLiteral("journal")].toArray()), cas.Journal);
    EXPECT_EQ(objet[QStringLiteral("cases")].toArray(), CasesApres(cas.Journal));
}

TEST(OutilPlay, ChaqueJeuDeReglesMarqueCeQuIlDeduit) {
    const std::vector<TCas> cas = {
        {"aucune règle : quatre N sans O, un O sans N autour, blanc puis annuler",
         "",
         Script({"non Z1 1 1", "non Z1 1 2", "non Z1 1 4", "non Z1 1 5", "# commentaire", "",
                 "oui Z2 2 3", "blanc Z2 2 3", "oui Z2 2 3", "non Z1 1 5", "annuler"}),
         {"BN111", "BN112", "BN114", "BN115", "BO223", "OB223"}},
        {"hypothèses : abandonner revient au point, garder laisse les coups",
         "",
         Script({"oui Z1 1 1", "hypothese", "non Z2 2 2", "hypothese", "non Z3 5 5", "abandonner",
                 "garder", "hypothese", "non Z4 1 1", "abandonner"}),
         {"BO111", "BN222"}},
        {"effacer reprend tous les coups",
         "",
         Script({"oui Z1 1 1", "non Z2 2 2", "effacer", "non Z3 5 5"}),
         {"BN355"}},
        {"A : le O d'une ligne puis d'une colonne à quatre N",
         "A",
         Script({"non Z1 1 1", "non Z1 1 2", "non Z1 1 4", "non Z1 1 5", "non Z4 1 2", "non Z4 2 2",
                 "non Z4 3 2", "non Z4 5 2"}),
         {"BN111", "BN112", "BN114", "BN115", "BO113", "BN412", "BN422", "BN432", "BN452",
          "BO442"}},
        {"B : la colonne puis la ligne du O, rien de plus au second Oui",
         "B",
         Script({"oui Z2 2 3", "non Z2 1 1", "non Z2 1 2", "non Z2 1 4", "oui Z2 2 3"}),
         {"BO223", "BN213", "BN233", "BN243", "BN253", "BN221", "BN222", "BN224", "BN225", "BN211",
          "BN212", "BN214"}},
        {"C : report entre zones, un O cible devient N",
         "C",
         Script({"oui Z6 4 3", "non Z2 2 4", "oui Z1 2 3"}),
         {"BO643", "BN224", "BN123", "NO123", "ON643"}},
        {"ABC : cascade sur plusieurs passes",
         "ABC",
         Script({"oui Z1 1 1", "non Z2 1 2", "non Z2 1 3", "non Z2 1 4", "non Z2 1 5"}),
         {"BO111", "BN121", "BN131", "BN141", "BN151", "BN112", "BN113", "BN114", "BN115",
          "BN212", "BN621", "BN213", "BN631", "BN214", "BN641", "BN215", "BO211", "BN221",
          "BN231", "BN241", "BN251", "BN651", "BN612", "BN613", "BN614", "BN615", "BO611"}},
    };
    for (const TCas& c : cas) {
        Verifier(c);
    }
}

TEST(OutilPlay, PairesMarquentLaCaseDeLeursDeuxElements) {
    const std::vector<TCas> cas = {
        {"adressage par les noms",
         "",
         Script({"paire Lion Bruno N",    // category 2 first: Z1, row of Bruno
                 "paire Rouge 9 O",       // categories 3 and 4: Z5, row of 9
                 "paire 7 Vert N",        // the other way round: Z5 still
                 "paire Alice Ours N",    // stored as " Ours  "
                 "paire Chloé Zèbre N",   // accents reach the Windows-1252 names
                 "paire 10 Panda O",      // categories 4 and 2: Z4
                 "paire Alice Bruno O",   // one category: nothing
                 "paire alice Lion N"}),  // letter case differs: nothing
         {"BN121", "BO541", "BN522", "BN114", "BN133", "BO455"}},
        {"une paire passe par Oui, suivi de ses règles",
         "B",
         Script({"paire Noir Girafe O"}),
         {"BO652", "BN612", "BN622", "BN632", "BN642", "BN651", "BN653", "BN654", "BN655"}},
    };
    for (const TCas& c : cas) {
        Verifier(c);
    }
}

TEST(OutilPlay, SansSortieLaGrilleEstEnregistreeSousSonNom) {
    QTemporaryDir dossier;
    const QString grille = CreerGrille(dossier, GrilleEssai());
    ASSERT_FALSE(grille.isEmpty());
    ASSERT_EQ(Lancer({QStringLiteral("play"), grille}, Script({"non Z3 2 2"})).Code, 0);
    EXPECT_EQ(Chaines(JsonDe(grille)[QStringLiteral("journal")].toArray()),
              QStringList{QStringLiteral("BN322")});

    // A name without the suffix is read as it is and saved with ".GRD" added.
    const QString sansSuffixe = dossier.filePath(QStringLiteral("grille"));
    ASSERT_TRUE(QFile::copy(grille, sansSuffixe));
    ASSERT_EQ(Lancer({QStringLiteral("play"), sansSuffixe}, Script({"annuler"})).Code, 0);
    EXPECT_EQ(LireOctets(sansSuffixe), LireOctets(grille));
    EXPECT_TRUE(JsonDe(sansSuffixe + QStringLiteral(".GRD"))[QStringLiteral("journal")]
                    .toArray()
                    .isEmpty());
}

// Each play holds the grid from reading it to writing it back: started at
// the same time on one file, every one of them lands. The test holds the lock
// first, so that all of them wait on the same file, which the first save then
// replaces by a new one.
TEST(OutilPlay, PlaysSimultanesSurUnFichierAboutissentTous) {
    QTemporaryDir dossier;
    const QString grille = CreerGrille(dossier, GrilleEssai());
    ASSERT_FALSE(grille.isEmpty());
    const QByteArray avant = LireOctets(grille);
    const int verrou = ::open(QFile::encodeName(grille).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(verrou, 0);
    ASSERT_EQ(::flock(verrou, LOCK_EX), 0);
    constexpr int kJoueurs = 6;
    std::vector<std::unique_ptr<QProcess>> joueurs;
    for (int k = 1; k <= kJoueurs; ++k) {
        auto joueur = std::make_unique<QProcess>();
        joueur->start(QStringLiteral(AMAROVELIS_GRD), {QStringLiteral("play"), grille});
        joueur->write(QStringLiteral("non\tZ%1\t1\t1\n").arg(k).toUtf8());
        joueur->closeWriteChannel();
        joueurs.push_back(std::move(joueur));
    }
    EXPECT_FALSE(joueurs.front()->waitForFinished(1500)) << "play n'attend pas le verrou";
    EXPECT_EQ(LireOctets(grille), avant);
    ::close(verrou);
    for (const auto& joueur : joueurs) {
        ASSERT_TRUE(joueur->waitForFinished(30000));
        EXPECT_EQ(joueur->exitCode(), 0) << joueur->readAllStandardError().toStdString();
    }
    QStringList journal = Chaines(JsonDe(grille)[QStringLiteral("journal")].toArray());
    journal.sort();
    EXPECT_EQ(journal, (QStringList{"BN111", "BN211", "BN311", "BN411", "BN511", "BN611"}));
}

TEST(OutilPlay, JournalPleinRefuseLeDitUneFoisEtContinue) {
    QTemporaryDir dossier;
    QJsonObject objet = GrilleEssai();
    QStringList journal = {QStringLiteral("BO111")};
    while (journal.size() < 598) {
        journal << (journal.size() % 2 == 1 ? QStringLiteral("ON111") : QStringLiteral("NO111"));
    }
    objet[QStringLiteral("journal")] = QJsonArray::fromStringList(journal);
    const QString grille = CreerGrille(dossier, objet);
    ASSERT_FALSE(grille.isEmpty());

    // The O takes the 599th move; the N that rule B then wants, and the next
    // command, find no room.
    const TExecution execution =
        Lancer({QStringLiteral("play"), QStringLiteral("--rules"), QStringLiteral("B"), grille},
               Script({"oui Z2 1 1", "non Z3 1 1"}));
    // Saved, with a status of its own: a script can tell a move was refused.
    ASSERT_EQ(execution.Code, 3) << execution.Erreur.toStdString();
    EXPECT_EQ(execution.Erreur.count("Le journal est plein : 599 coups au plus. Annulez des coups "
                                     "pour continuer."),
              1)
        << execution.Erreur.toStdString();
    journal << QStringLiteral("BO211");
    EXPECT_EQ(Chaines(JsonDe(grille)[QStringLiteral("journal")].toArray()), journal);
    // The sentinel sits in the last slot.
    EXPECT_EQ(LireOctets(grille).mid(851 + 6 * 599, 6), QByteArray("\x05XXXXX"));
}

// A hypothesis line with nothing to act on is refused with a word, the grid
// is saved with status 3, and the board stays as it was: a later "abandonner"
// goes back to the point really set, never past a move made since.
TEST(OutilPlay, HypotheseSansObjetRefuseeEtDite) {
    const struct {
        const char* Nom;
        QByteArray Script;
        QByteArray Message;
        QStringList Journal;
    } cas[] = {
        {"DixiemeHypothese",
         Script({"oui Z1 1 1", "hypothese", "hypothese", "hypothese", "hypothese", "hypothese",
                 "hypothese", "hypothese", "hypothese", "hypothese", "oui Z1 2 2", "hypothese",
                 "oui Z1 3 3", "abandonner"}),
         "ligne 12 : hypothese refusée : 9 hypothèses sont déjà posées, le plateau reste tel "
         "quel.",
         {"BO111"}},
        {"AbandonnerSansHypothese",
         Script({"oui Z1 1 1", "abandonner", "oui Z1 2 2"}),
         "ligne 2 : abandonner refusé : aucune hypothèse n'est posée, le plateau reste tel quel.",
         {"BO111", "BO122"}},
        {"GarderSansHypothese",
         Script({"oui Z1 1 1", "hypothese", "garder", "garder"}),
         "ligne 4 : garder refusé : aucune hypothèse n'est posée.",
         {"BO111"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString grille = CreerGrille(dossier, GrilleEssai());
        const TExecution execution = Lancer({QStringLiteral("play"), grille}, c.Script);
        EXPECT_EQ(execution.Code, 3) << execution.Erreur.toStdString();
        EXPECT_EQ(execution.Erreur.count("amarovelis-grd : " + c.Message + "\n"), 1)
            << execution.Erreur.toStdString();
        EXPECT_EQ(Chaines(JsonDe(grille)[QStringLiteral("journal")].toArray()), c.Journal);
    }
}

}  // namespace
