// Solving through the companion on grids of 3 x 4 and 5 x 6: a ".grille"
// whose notebook holds random true clues that leave one solution. Every step
// "resoudre" and "indice --json" give names a cell of the shape and holds in
// that solution, and the sentences name elements, never zones.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Enigmes.hpp"
#include "FichierGrille.hpp"
#include "Outil.hpp"
#include "indices/Carnet.hpp"
#include "solveur/Solveur.hpp"

namespace {

using amarovelis::TCellule;
using amarovelis::TDocGrille;
using amarovelis::TForme;
using amarovelis::solveur::TSolution;

// One drawn puzzle seen three ways: the path given to the companion, the solution its clues came
// from, and the blank grid in memory, which the tests use to check cells and count zones.
struct TEnigmeForme {
    QString Fichier;
    TSolution Solution;
    TDocGrille Document;
};

// The named grid of the shape, blank, its clues in its notebook.
TEnigmeForme EnigmeDeForme(const QTemporaryDir& dossier, TForme forme, std::uint64_t graine) {
    // The seed comes from the caller, so the engine starts in the same state on every run and a
    // failure can be replayed.
    std::mt19937_64 g(graine);
    TEnigmeForme enigme;
    enigme.Solution = amarovelis::essais::SolutionAleatoire(g, forme);
    enigme.Document = amarovelis::essais::GrilleNommee(forme);
    const auto liste = amarovelis::essais::Reduire(
        amarovelis::essais::IndicesJusquAUne(g, enigme.Solution, 200), forme);
    // The tests compare each step with Solution, which means something only if the clues leave no
    // other. EXPECT is used because gtest's ASSERT macros return nothing and so cannot stand in a
    // function that returns a value.
    EXPECT_EQ(amarovelis::solveur::CompterSolutions(enigme.Document, liste, 2).Nombre, 1);
    amarovelis::indices::TCarnet carnet;
    for (const auto& indice : liste) {
        carnet.Ajouter(indice);
    }
    std::string nom = dossier.filePath(QStringLiteral("enigme.grille")).toStdString();
    // The save works on a copy, so Document stays the blank grid whatever the call does to its
    // argument.
    TDocGrille copie = enigme.Document;
    amarovelis::SauverGrilleJson(nom, copie, carnet, "");
    // Read back from nom after the save, so that a name changed by the call would be followed.
    enigme.Fichier = QString::fromStdString(nom);
    return enigme;
}

// TForme takes categories, then elements. With one zone for each pair of categories, these shapes
// have 3 zones of 16 cells and 10 zones of 36.
const TForme kFormes[] = {TForme(3, 4), TForme(5, 6)};

TEST(OutilFormesSolveur, ResoudreMarqueChaqueCaseSelonLaSolution) {
    // A step reads like "Z10 3 6 O : sentence". The zone needs \d+ because 5 x 6 goes up to Z10,
    // while one digit is enough for rows and columns up to 6.
    const QRegularExpression ligne(QStringLiteral("^Z(\\d+) (\\d) (\\d) ([ON]) : (.+)$"));
    const QRegularExpression zone(QStringLiteral("\\bZ\\d"));
    for (const TForme forme : kFormes) {
        SCOPED_TRACE(std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements()));
        QTemporaryDir dossier;
        const TEnigmeForme enigme = EnigmeDeForme(dossier, forme, 2);
        const TExecution execution = Lancer({QStringLiteral("resoudre"), enigme.Fichier});
        ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
        // Skipping empty parts drops the piece after the final line feed, which takeLast would
        // otherwise return instead of the closing sentence.
        QStringList lignes = QString::fromUtf8(execution.Sortie).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lignes.isEmpty());
        // takeLast also removes that sentence, leaving only steps for the count and the pattern
        // below.
        EXPECT_EQ(lignes.takeLast(), QStringLiteral("La grille est résolue."));
        // Without automatic rules, one step a cell.
        const int n = forme.Elements();
        // This makes 3 * 4 * 4 = 48 steps for the first shape and 10 * 6 * 6 = 360 for the second.
        EXPECT_EQ(lignes.size(), enigme.Document.NombreZones() * n * n);
        for (const QString& texte : lignes) {
            const auto m = ligne.match(texte);
            ASSERT_TRUE(m.hasMatch()) << texte.toStdString();
            const TCellule cellule{m.captured(1).toInt(), m.captured(2).toInt(),
                                   m.captured(3).toInt()};
            // Checked with ASSERT, so the solution is not looked up with a cell outside the shape.
            ASSERT_TRUE(enigme.Document.CelluleValide(cellule)) << texte.toStdString();
            EXPECT_EQ(m.captured(4).at(0).toLatin1(),
                      amarovelis::solveur::MarqueDans(enigme.Solution, cellule))
                << texte.toStdString();
            // Only the sentence is searched, since the line itself starts with a zone.
            EXPECT_FALSE(m.captured(5).contains(zone)) << texte.toStdString();
        }

        const TExecution commentee =
            Lancer({QStringLiteral("resoudre"), QStringLiteral("--commentee"), enigme.Fichier});
        ASSERT_EQ(commentee.Code, 0) << commentee.Erreur.toStdString();
        const QString texte = QString::fromUtf8(commentee.Sortie);
        EXPECT_TRUE(texte.contains(QStringLiteral("\nSolution : Bruno avec ")))
            << texte.toStdString();
        EXPECT_FALSE(texte.contains(zone)) << texte.toStdString();
    }
}

TEST(OutilFormesSolveur, IndiceJsonDonneUneCaseDeLaSolution) {
    for (const TForme forme : kFormes) {
        SCOPED_TRACE(std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements()));
        QTemporaryDir dossier;
        const TEnigmeForme enigme = EnigmeDeForme(dossier, forme, 3);
        const TExecution execution =
            Lancer({QStringLiteral("indice"), QStringLiteral("--json"), enigme.Fichier});
        ASSERT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
        ASSERT_TRUE(execution.Sortie.endsWith('\n'));
        // One line feed, already known to be the last byte, means the whole answer is a single
        // line.
        ASSERT_EQ(execution.Sortie.count('\n'), 1) << execution.Sortie.toStdString();
        const QJsonObject etape = QJsonDocument::fromJson(execution.Sortie).object();
        // A missing or non-numeric key reads as 0, so the cell is validated before it is compared
        // with the solution.
        const TCellule cellule{etape[QStringLiteral("zone")].toInt(),
                               etape[QStringLiteral("ligne")].toInt(),
                               etape[QStringLiteral("colonne")].toInt()};
        ASSERT_TRUE(enigme.Document.CelluleValide(cellule)) << execution.Sortie.toStdString();
        EXPECT_EQ(etape[QStringLiteral("marque")].toString().at(0).toLatin1(),
                  amarovelis::solveur::MarqueDans(enigme.Solution, cellule));
        EXPECT_FALSE(etape[QStringLiteral("genre")].toString().isEmpty());
        EXPECT_FALSE(etape[QStringLiteral("phrase")].toString().isEmpty());
    }
}

}  // namespace
