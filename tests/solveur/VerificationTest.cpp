/*
 * Checks the diagnosis of a whole puzzle: how many solutions its clues admit, which clues clash,
 * which move first spoiled the board, and how a game goes back before that move and is then
 * solved. Every puzzle comes from Tirer with a fixed seed, so its hidden solution tells which
 * marks are right. Tests place right marks through PartenaireDe and a wrong one through
 * NonDeBruno, and the expected move numbers follow the order of those placements.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Enigmes.hpp"
#include "Partie.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::essais {
namespace {

using indices::TIndiceGrille;
using solveur::CelluleDe;
using solveur::TSolution;

// Solution is the only one that Indices admit, so any mark that differs from it contradicts the
// clues.
struct TEnigmeTiree {
    TSolution Solution;
    std::vector<TIndiceGrille> Indices;
};

// A puzzle with one solution and no superfluous clue.
TEnigmeTiree Tirer(std::uint64_t graine) {
    // Seeds are tried upwards until one gives a single solution, so the argument is a starting
    // point and not always the seed used. The result is still the same on each run.
    for (;; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        const auto liste = IndicesJusquAUne(g, s, 60);
        if (solveur::CompterSolutions(GrilleNommee(), liste, 2).Nombre == 1) {
            return {s, Reduire(liste)};
        }
    }
}

// A cell that the solution marks "N" in zone 1, on Bruno's row.
TCellule NonDeBruno(const TSolution& s) {
    // The loop needs no upper bound: a row of a solution holds a single "O", so column 1 or,
    // failing that, column 2 is an "N".
    for (int c = 1;; ++c) {
        if (solveur::MarqueDans(s, {1, 1, c}) == kNon) {
            return {1, 1, c};
        }
    }
}

TEST(Verification, UneSolutionPlusieursOuAucune) {
    const TEnigmeTiree e = Tirer(7);
    TDocGrille doc = GrilleNommee();
    auto v = solveur::VerifierGrille(doc, e.Indices);
    EXPECT_EQ(v.Nombre, 1);
    EXPECT_EQ(v.NombreAvecPlateau, 1);
    EXPECT_EQ(
        v.Message,
        "Les indices admettent une seule solution.\nAvec les marques du plateau : 1 solution.");

    auto moins = e.Indices;
    // Reduire left no superfluous clue, so dropping any one of them, here the last, must let a
    // second solution in.
    moins.pop_back();
    v = solveur::VerifierGrille(doc, moins);
    const auto deux = solveur::CompterSolutions(doc, moins, 2);
    ASSERT_GE(v.Nombre, 2);
    ASSERT_FALSE(v.Differences.empty());
    for (const TCellule& c : v.Differences) {
        // The differing cells are checked against the first two solutions of a separate count,
        // which works only if both calls meet the solutions in the same order.
        EXPECT_NE(solveur::MarqueDans(deux.Solutions[0], c),
                  solveur::MarqueDans(deux.Solutions[1], c));
    }

    // Bruno goes with 1 of category 2, which goes with 2 of category 3, yet the last clue denies
    // Bruno that element. The second clue plays no part and must stay out of the conflict.
    const std::vector<TIndiceGrille> conflit = {Vrai(1, 1, 2, 1), Faux(1, 3, 3, 3),
                                                Vrai(2, 1, 3, 2), Faux(1, 1, 3, 2)};
    v = solveur::VerifierGrille(doc, conflit);
    EXPECT_EQ(v.Nombre, 0);
    // The conflict holds positions from 0, while the sentence below numbers the clues from 1.
    EXPECT_EQ(v.Conflit, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(v.Message,
              "Les indices n'admettent aucune solution : les indices 1, 3 et 4 se contredisent.");

    // The same clues as the ticked ones of a notebook where they are 2, 3, 5
    // and 8: the sentence names them by the notebook's numbers.
    const std::vector<int> numeros = {2, 3, 5, 8};
    {
        // The numbering applies while this object lives, so the message has to be built inside the
        // block. Positions 0, 2 and 3 then read as 2, 5 and 8.
        const solveur::TNumerotationIndices numerotation(numeros);
        v = solveur::VerifierGrille(doc, conflit);
    }
    EXPECT_EQ(v.Message,
              "Les indices n'admettent aucune solution : les indices 2, 5 et 8 se contredisent.");
    // Past the block the default numbering is back.
    EXPECT_EQ(solveur::NomIndice(0), "l'indice 1");
}

TEST(Verification, LePremierCoupFautifEstNomme) {
    const TEnigmeTiree e = Tirer(11);
    TDocGrille doc = GrilleNommee();
    Poser(doc, CelluleDe(1, 2, 3, solveur::PartenaireDe(e.Solution, 1, 2, 3)), kOui);
    // The formula p % 5 + 1 gives the next element and wraps round, 3 to 4 and 5 to 1. It is never
    // the true partner, so this "N" is right.
    Poser(doc, CelluleDe(1, 3, 4, solveur::PartenaireDe(e.Solution, 1, 3, 4) % 5 + 1), kNon);
    const TCellule fausse = NonDeBruno(e.Solution);
    Poser(doc, fausse, kOui);
    Poser(doc, CelluleDe(1, 2, 2, solveur::PartenaireDe(e.Solution, 1, 2, 2)), kOui);
    Poser(doc, fausse, kBlanc);
    Poser(doc, fausse, kOui);
    // The wrong "O" is set at move 3, erased at move 5 and set again at move 6. The board was
    // sound again in between, so the error counts from move 6.
    EXPECT_EQ(solveur::PremierCoupFautif(doc, e.Indices), 6);
    const auto v = solveur::VerifierGrille(doc, e.Indices);
    EXPECT_EQ(v.NombreAvecPlateau, 0);
    EXPECT_EQ(v.CoupFautif, 6);
    const std::string nom = solveur::NomElement(doc, 2, fausse.Colonne);
    EXPECT_EQ(solveur::MessageCoupFautif(doc, 6),
              "Le plateau contredit les indices depuis le coup 6 (Bruno \u2021 " + nom + " = O).");
}

// The save points set after the wrong move go with the moves: the next moves
// are drawn outside any hypothesis, and there is none left to abandon.
TEST(Verification, RevenirAvantLErreurOteLesPointsDepasses) {
    const TEnigmeTiree e = Tirer(3);
    TPartie partie(GrilleNommee(), "");
    const TRegles sans{};
    partie.PlacerCase(CelluleDe(1, 4, 2, solveur::PartenaireDe(e.Solution, 1, 4, 2)), kOui, sans);
    partie.PoserHypothese();
    partie.PlacerCase(NonDeBruno(e.Solution), kOui, sans);
    partie.PoserHypothese();
    partie.PlacerCase(CelluleDe(1, 5, 3, solveur::PartenaireDe(e.Solution, 1, 5, 3)), kOui, sans);
    // A save point is the number of moves played when it was set. The values 1 and 2 also show
    // that each placement made one move, with no mark added by the rules.
    ASSERT_EQ(partie.Hypotheses().Points(), (std::vector<int>{1, 2}));

    const TRetourAvantErreur retour = partie.RevenirAvantErreur(e.Indices);
    EXPECT_EQ(retour.Coup, 2);
    EXPECT_EQ(partie.Document().NombreCoups(), 1);
    // Going back leaves one move, so the point at 1 still stands and the one at 2 is dropped.
    EXPECT_EQ(partie.Hypotheses().Points(), (std::vector<int>{1}));
    EXPECT_TRUE(partie.PeutRetablir());
    partie.AbandonnerHypothese();
    // Abandoning returns to the point at 1, where the game already is: no move is lost and only
    // the hypothesis goes.
    EXPECT_EQ(partie.Document().NombreCoups(), 1);
    EXPECT_EQ(partie.Hypotheses().Profondeur(), 0);
}

TEST(Verification, LaPartieResoutEtRevientAvantLErreur) {
    const TEnigmeTiree e = Tirer(3);
    TPartie partie(GrilleNommee(), "");
    const TRegles sans{};
    partie.PlacerCase(CelluleDe(1, 4, 2, solveur::PartenaireDe(e.Solution, 1, 4, 2)), kOui, sans);
    partie.PlacerCase(NonDeBruno(e.Solution), kOui, sans);
    partie.PlacerCase(CelluleDe(1, 5, 3, solveur::PartenaireDe(e.Solution, 1, 5, 3)), kOui, sans);
    const auto r = solveur::EtapeSuivante(partie.Document(), e.Indices);
    EXPECT_EQ(r.Issue, solveur::TIssueEtape::Contradiction);
    // rfind from position 0 tests for a prefix. The rest of the sentence names an element that
    // depends on the puzzle drawn.
    EXPECT_EQ(r.Message.rfind("Le plateau contredit les indices depuis le coup 2 (Bruno", 0), 0u)
        << r.Message;

    const TRetourAvantErreur retour = partie.RevenirAvantErreur(e.Indices);
    EXPECT_EQ(retour.Coup, 2);
    // Moves 2 and 3 both go, though move 3 was right, because a game is only cut back from its
    // end.
    EXPECT_EQ(retour.Resultat.CoupsAnnules, 2);
    EXPECT_EQ(partie.Document().NombreCoups(), 1);
    EXPECT_TRUE(partie.PeutRetablir());
    // The remaining move agrees with the solution, so a second call finds no faulty move.
    EXPECT_FALSE(partie.RevenirAvantErreur(e.Indices).Coup.has_value());

    const TRegles toutes{true, true, true};
    const auto etape = solveur::EtapeSuivante(partie.Document(), e.Indices);
    // Fatal, because the step is dereferenced just below.
    ASSERT_EQ(etape.Issue, solveur::TIssueEtape::Etape);
    EXPECT_TRUE(partie.Appliquer(*etape.Etape, toutes).Change);
    EXPECT_EQ(partie.Document().Case(etape.Etape->Proposition.Cellule),
              etape.Etape->Proposition.Marque);

    const int avant = partie.Document().NombreCoups();
    const auto resolution = partie.ResoudrePasAPas(e.Indices, toutes);
    EXPECT_EQ(resolution.Fin, solveur::TIssueEtape::Resolu);
    EXPECT_FALSE(resolution.Etapes.empty());
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                // The "N" cells are compared too, so the solver must fill the whole board and not
                // just place the "O" marks.
                ASSERT_EQ(partie.Document().Case({z, l, c}),
                          solveur::MarqueDans(e.Solution, {z, l, c}));
            }
        }
    }
    // New moves have replaced the undone ones, which can no longer be restored.
    EXPECT_FALSE(partie.PeutRetablir());
    const int apres = partie.Document().NombreCoups();
    EXPECT_GT(apres, avant);
    partie.Annuler();
    // The solver's marks are ordinary moves, undone one at a time.
    EXPECT_EQ(partie.Document().NombreCoups(), apres - 1);
}

}  // namespace
}  // namespace amarovelis::essais
