/*
 * Checks the solver's step finder and its full resolution on drawn puzzles and on hand-made
 * boards. The solution of a drawn puzzle is known beforehand, so each proposed mark can be
 * compared with it, and the way the resolution ends is compared with a count of solutions. The
 * hand-made boards pin down the kind, cell and mark of a single step, and the message for clues
 * that contradict each other. Seeds are fixed, so a failure can be replayed from the seed it
 * prints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Enigmes.hpp"
#include "Marquage.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::essais {
namespace {

using indices::TIndiceGrille;
using solveur::TGenreEtape;
using solveur::TIssueEtape;
using solveur::TSolution;

// Random solutions, random clues of every kind that hold in them: every step
// holds in the solution, and a puzzle with one solution is solved to the end,
// with or without the automatic rules.
TEST(Etapes, ResoudreAtteintLaSolutionEtChaqueEtapeY_Tient) {
    const std::vector<TRegles> reglages = {TRegles{}, TRegles{true, true, true}};
    int uniques = 0;
    for (std::uint64_t graine = 1; graine <= 150; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        // One seed in five stops at 8 clues, which may leave several solutions and so exercise the
        // blocked ending.
        auto liste = IndicesJusquAUne(g, s, graine % 5 == 0 ? 8 : 60);
        // Counted again because IndicesJusquAUne can also stop at its limit.
        const bool unique = solveur::CompterSolutions(GrilleNommee(), liste, 2).Nombre == 1;
        // Without superfluous clues, the harder kinds of step are needed.
        if (unique) {
            liste = Reduire(liste);
        }
        uniques += unique ? 1 : 0;
        TDocGrille doc = GrilleNommee();
        // Odd seeds switch the three rule settings on, even seeds keep the defaults.
        const auto resolution =
            solveur::Resoudre(doc, liste, reglages[static_cast<std::size_t>(graine % 2)]);
        for (const auto& etape : resolution.Etapes) {
            ASSERT_EQ(etape.Proposition.Marque, solveur::MarqueDans(s, etape.Proposition.Cellule))
                << "graine " << graine << " : " << etape.Proposition.Explication;
        }
        if (unique) {
            EXPECT_EQ(resolution.Fin, TIssueEtape::Resolu) << "graine " << graine;
            EXPECT_TRUE(PlateauEgal(doc, s)) << "graine " << graine;
        } else {
            // Where several solutions remain, they differ in some cell that no sound step can
            // fill, so the resolution has to stop short.
            EXPECT_EQ(resolution.Fin, TIssueEtape::Bloque) << "graine " << graine;
        }
    }
    // Guards against a run where few puzzles are unique and the stronger checks above hardly
    // apply.
    EXPECT_GT(uniques, 90);
}

TEST(Etapes, UnOuiFauxNeDonneQueLaContradiction) {
    for (std::uint64_t graine = 500; graine < 540; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        const auto liste = IndicesJusquAUne(g, s, 60);
        TDocGrille doc = GrilleNommee();
        TCellule fausse{1 + Tirer(g, 6), 1 + Tirer(g, 5), 1 + Tirer(g, 5)};
        // An element has one partner per category, so a row of a zone holds a single yes and one
        // shift is enough: column 3 moves to 4, column 5 wraps round to 1.
        while (solveur::MarqueDans(s, fausse) == kOui) {
            fausse.Colonne = fausse.Colonne % 5 + 1;
        }
        Poser(doc, fausse, kOui);
        if (solveur::CompterSolutions(doc, liste, 1).Nombre > 0) {
            continue;  // the clues leave room for that "O"
        }
        const auto r = solveur::EtapeSuivante(doc, liste);
        EXPECT_EQ(r.Issue, TIssueEtape::Contradiction) << "graine " << graine;
        EXPECT_FALSE(r.Etape.has_value());
        // rfind from position 0 tests for a prefix; the text after the bracket is left unchecked.
        EXPECT_EQ(r.Message.rfind("Le plateau contredit les indices depuis le coup 1 (", 0), 0u)
            << r.Message;
    }
}

TEST(Etapes, DesIndicesContradictoiresSontNommes) {
    TDocGrille doc = GrilleNommee();
    // Clues 1 and 3 chain element 1.1 to 2.1 and 2.1 to 3.2, so 1.1 goes with 3.2, which clue 5
    // denies. Clues 2 and 4 play no part in this and must not be named; the message numbers clues
    // from 1.
    const std::vector<TIndiceGrille> liste = {Vrai(1, 1, 2, 1), Faux(1, 3, 3, 3), Vrai(2, 1, 3, 2),
                                              Vrai(3, 4, 4, 4), Faux(1, 1, 3, 2)};
    const auto r = solveur::EtapeSuivante(doc, liste);
    EXPECT_EQ(r.Issue, TIssueEtape::Contradiction);
    EXPECT_EQ(r.Message, "Les indices se contredisent : les indices 1, 3 et 5.");
}

struct TCasEtape {
    const char* Nom;
    std::vector<std::pair<TCellule, TMarque>> Marques;
    std::vector<TIndiceGrille> Indices;
    TGenreEtape Genre;
    TCellule Cellule;
    TMarque Marque;
    // Null where the wording is not compared.
    const char* Explication;
};

TEST(Etapes, ChaqueGenreDEtape) {
    using solveur::CelluleDe;
    // The last case needs several marks at once: 1.1 is barred from 2.3, 2.4 and 2.5, which leaves
    // 2.1 or 2.2, and both of these are barred from 3.1. Whichever partner 1.1 has, it cannot go
    // with 3.1.
    const std::vector<TCasEtape> cas = {
        {"règle B",
         {{CelluleDe(1, 1, 2, 1), kOui}},
         {},
         TGenreEtape::Regle,
         CelluleDe(1, 1, 2, 2),
         kNon,
         "Règle B : Bruno va avec Zèbre, donc Bruno ne va pas avec Chat."},
        {"un indice",
         {},
         {Vrai(1, 1, 2, 1)},
         TGenreEtape::Indice,
         CelluleDe(1, 1, 2, 1),
         kOui,
         "L'indice 1 : Bruno va avec Zèbre."},
        {"déductions",
         {{CelluleDe(1, 1, 2, 3), kNon},
          {CelluleDe(1, 1, 2, 4), kNon},
          {CelluleDe(1, 1, 2, 5), kNon},
          {CelluleDe(2, 1, 3, 1), kNon},
          {CelluleDe(2, 2, 3, 1), kNon}},
         {},
         TGenreEtape::Deduction,
         CelluleDe(1, 1, 3, 1),
         kNon,
         nullptr},
    };
    for (const TCasEtape& c : cas) {
        TDocGrille doc = GrilleNommee();
        for (const auto& [cellule, marque] : c.Marques) {
            Poser(doc, cellule, marque);
        }
        const auto r = solveur::EtapeSuivante(doc, c.Indices);
        // An assertion rather than an expectation, since the lines below dereference the optional
        // step.
        ASSERT_EQ(r.Issue, TIssueEtape::Etape) << c.Nom;
        EXPECT_EQ(r.Etape->Genre, c.Genre) << c.Nom;
        EXPECT_EQ(r.Etape->Proposition.Cellule, c.Cellule) << c.Nom;
        EXPECT_EQ(r.Etape->Proposition.Marque, c.Marque) << c.Nom;
        if (c.Explication != nullptr) {
            EXPECT_EQ(r.Etape->Proposition.Explication, c.Explication) << c.Nom;
        }
    }
}

// Puzzles drawn once, without superfluous clues, whose solving needs two
// clues together or a hypothesis: the hardest step of the resolution.
TEST(Etapes, LesEnigmesDifficilesDemandentDeuxIndicesOuUneHypothese) {
    struct TCas {
        std::uint64_t Graine;
        TGenreEtape Genre;
    };
    // Seed 2's pair of clues, once cut down to what it needs, rests on one
    // clue and the board: the matching over several zones is its hardest step.
    for (const TCas& c : {TCas{2, TGenreEtape::Deduction}, TCas{33, TGenreEtape::Hypothese},
                          TCas{90, TGenreEtape::Hypothese}}) {
        // Each seed stands for one particular puzzle. Changing the order or number of draws behind
        // SolutionAleatoire or IndiceAleatoire gives other puzzles, and the expected kinds would
        // have to be established again.
        std::mt19937_64 g(c.Graine);
        const TSolution s = SolutionAleatoire(g);
        const auto liste = Reduire(IndicesJusquAUne(g, s, 60));
        TDocGrille doc = GrilleNommee();
        const auto resolution = solveur::Resoudre(doc, liste, TRegles{true, true, true});
        EXPECT_EQ(resolution.Fin, TIssueEtape::Resolu);
        // std::max compares enumerators by value, so this relies on TGenreEtape listing its kinds
        // from the easiest to the hardest.
        TGenreEtape pire = TGenreEtape::Regle;
        for (const auto& etape : resolution.Etapes) {
            pire = std::max(pire, etape.Genre);
            const std::string& texte = etape.Proposition.Explication;
            if (etape.Genre == TGenreEtape::Hypothese) {
                EXPECT_EQ(texte.rfind("Si ", 0), 0u) << texte;
                // Against a clue or a rule, or the board's marks alone.
                EXPECT_TRUE(texte.find(" contredit") != std::string::npos ||
                            texte.find(", ce qui est impossible. ") != std::string::npos)
                    << texte;
                EXPECT_NE(texte.find(". Donc "), std::string::npos) << texte;
            }
            if (etape.Genre == TGenreEtape::DeuxIndices) {
                EXPECT_EQ(etape.Indices.size(), 2u);
                EXPECT_EQ(texte.rfind("Les indices ", 0), 0u) << texte;
            }
        }
        EXPECT_EQ(pire, c.Genre) << "graine " << c.Graine;
    }
}

}  // namespace
}  // namespace amarovelis::essais
