// "&Ouvrir...", "&Grilles récentes" and a grid named on the command line go
// one way: the save offered first must succeed, or be declined by "&Non",
// before another grid takes the place of one with unsaved marks.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <functional>

#include "Banc.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "TestsFenetre.hpp"

namespace amarovelis {

namespace {

// Both enums travel through the data table as int and are cast back in the test body, so neither
// has to be declared to Qt's meta-type system.
enum class TEntree { Ouvrir, Recente, LigneCommande };
enum class TAutre { Rien, Remplace, Dossier };

}  // namespace

void TestOuvertures::enregistrementProposeDAbord_data() {
    QTest::addColumn<int>("entree");
    QTest::addColumn<int>("autre");             // what another program did to the file meanwhile
    QTest::addColumn<QList<bool>>("reponses");  // to "save it?", then to "replace it?"
    QTest::addColumn<bool>("ouverte");
    const struct {
        const char* nom;
        TEntree entree;
    } entrees[] = {{"ouvrir", TEntree::Ouvrir},
                   {"récente", TEntree::Recente},
                   {"ligne de commande", TEntree::LigneCommande}};
    // Three ways in times four outcomes gives twelve rows, so every way in is held to the same
    // rules.
    for (const auto& e : entrees) {
        const int entree = static_cast<int>(e.entree);
        QTest::addRow("%s, remplacement refusé", e.nom)
            << entree << static_cast<int>(TAutre::Remplace) << QList<bool>{true, false} << false;
        // The replacement is agreed to here, yet a directory stands at the path: the write fails
        // and the marked grid must stay.
        QTest::addRow("%s, enregistrement impossible", e.nom)
            << entree << static_cast<int>(TAutre::Dossier) << QList<bool>{true, true} << false;
        QTest::addRow("%s, remplacement accepté", e.nom)
            << entree << static_cast<int>(TAutre::Remplace) << QList<bool>{true, true} << true;
        // A single answer: once saving is declined, there is no replacement left to ask about.
        QTest::addRow("%s, sans enregistrer", e.nom)
            << entree << static_cast<int>(TAutre::Rien) << QList<bool>{false} << true;
    }
}

void TestOuvertures::enregistrementProposeDAbord() {
    QFETCH(int, entree);
    QFETCH(int, autre);
    QFETCH(QList<bool>, reponses);
    QFETCH(bool, ouverte);
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    // Copied before the mark is placed, so the copy still holds the old value of the cell; the
    // test later tells the two grids apart by it.
    const QString suivante = banc.Copier(QStringLiteral("zoo.GRD"), QStringLiteral("suivante.GRD"));
    TForm1& f = *banc.fenetre;
    const TMarque avant = f.Document().Case({6, 1, 1});
    // If the cell were already "O", placing one would change nothing and the final comparison
    // could not tell the grids apart.
    QVERIFY(avant != kOui);
    f.PlacerCase({6, 1, 1}, kOui);
    if (static_cast<TAutre>(autre) == TAutre::Remplace) {
        QFile fichier(zoo);
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(QByteArray(6243, 'a'));
    } else if (static_cast<TAutre>(autre) == TAutre::Dossier) {
        // The file has to go first, since mkpath cannot make a directory where a file stands.
        QVERIFY(QFile::remove(zoo));
        QVERIFY(QDir().mkpath(zoo));
    }
    banc.dialogues->ReponsesConfirmation.assign(reponses.begin(), reponses.end());
    switch (static_cast<TEntree>(entree)) {
        case TEntree::Ouvrir:
            banc.Ouvrir(suivante);
            break;
        case TEntree::Recente:
            f.OuvrirGrilleRecente(suivante);
            break;
        case TEntree::LigneCommande:
            f.OuvrirFichier(suivante);
            break;
    }
    // As many questions as prepared answers: for {true, false} exactly two, so neither a skipped
    // question nor an extra one passes.
    QCOMPARE(banc.dialogues->Confirmations.size(), reponses.size());
    // Refusing the replacement is a choice of the user and shows no error; only the failed write
    // does.
    QCOMPARE(banc.dialogues->Erreurs.size(), static_cast<TAutre>(autre) == TAutre::Dossier ? 1 : 0);
    QCOMPARE(f.NomFichier(), ouverte ? suivante : zoo);
    // A grid that stayed keeps its unsaved state, so a later attempt would offer the save again.
    QCOMPARE(f.Document().Modifie, !ouverte);
    QCOMPARE(f.Document().Case({6, 1, 1}), ouverte ? avant : kOui);
    QCOMPARE(f.GrillesRecentes().first(), ouverte ? suivante : zoo);
    if (static_cast<TEntree>(entree) == TEntree::Ouvrir) {
        // The file dialog comes only once the grid in hand is settled.
        QCOMPARE(banc.dialogues->DossiersOuverture.size(), ouverte ? 2 : 1);
    }
}

}  // namespace amarovelis
