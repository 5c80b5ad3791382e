/*
 * Checks how solutions are counted and clues judged, first on answers worked out by hand, then on
 * random puzzles. Satisfait and MarqueDans are tested on the fixed solution and then serve as the
 * reference for the searches, so a mistake in them would blur the later tests. Random tests draw a
 * hidden solution from a seed, build clues around it and compare the search with that solution,
 * with a brute-force count or with a second search. Each failure message carries the seed that
 * replays the case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <vector>

#include "Enigmes.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Recherche.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::essais {
namespace {

using indices::TIndiceGrille;
using solveur::TSolution;

// Bruno 1 ~ Chat 2 ~ Bleu 3 ~ 8 (2); the others in order, shifted.
TSolution SolutionFixe() {
    TSolution s;
    // Partenaire[r][i] is the element of category r that goes with element i of category 1, so row
    // 1 is the identity. Elements run from 1 to 5 and slot 0 is only filler. Example:
    // Partenaire[4][3] = 5 pairs Denis with the fifth age, 11.
    s.Partenaire[1] = {0, 1, 2, 3, 4, 5};
    s.Partenaire[2] = {0, 2, 3, 4, 5, 1};
    s.Partenaire[3] = {0, 3, 4, 5, 1, 2};
    s.Partenaire[4] = {0, 2, 1, 5, 3, 4};
    return s;
}

TEST(Solveur, GrilleVideSansIndiceCompteToutesLesSolutions) {
    // The first category is fixed and each of the other three can be permuted in 5! = 120 ways,
    // which gives 1,728,000 solutions. The limit of 2,000,000 stays above that, so the count is
    // complete.
    const auto comptage = solveur::CompterSolutions(GrilleNommee(), {}, 2'000'000);
    EXPECT_EQ(comptage.Nombre, 120 * 120 * 120);
    EXPECT_EQ(comptage.Solutions.size(), solveur::kSolutionsGardees);
    // Here the limit is the answer: counting stops at 7 although far more solutions exist.
    EXPECT_EQ(solveur::CompterSolutions(GrilleNommee(), {}, 7).Nombre, 7);
}

TEST(Solveur, PartenairesEtMarquesDUneSolution) {
    const TSolution s = SolutionFixe();
    // Neither element belongs to category 1, so the pairing goes through it: Partenaire[2][1] = 2
    // leads from Chat to Bruno, then Partenaire[3][1] = 3 leads to Bleu.
    EXPECT_EQ(solveur::PartenaireDe(s, 2, 2, 3), 3);  // Chat ~ Bleu
    EXPECT_EQ(solveur::PartenaireDe(s, 4, 2, 1), 1);  // 8 ~ Bruno
    // Asking for the partner in the element's own category gives the element back.
    EXPECT_EQ(solveur::PartenaireDe(s, 3, 5, 3), 5);
    EXPECT_EQ(solveur::MarqueDans(s, solveur::CelluleDe(1, 1, 2, 2)), kOui);
    EXPECT_EQ(solveur::MarqueDans(s, solveur::CelluleDe(4, 2, 3, 3)), kOui);
    // Bleu goes with Bruno, whose animal is 2, so the cell for animal 1 must be "N".
    EXPECT_EQ(solveur::MarqueDans(s, solveur::CelluleDe(3, 3, 2, 1)), kNon);
}

TEST(Solveur, SensDesIndices) {
    // Ages: Bruno 8, Chloé 7, Denis 11, Emma 9, Fabien 10.
    const TSolution s = SolutionFixe();
    using indices::TIndiceChrono;
    using indices::TIndiceEcart;
    using indices::TIndiceOuBien;
    using indices::TIndiceVraiFaux;
    // Short names keep each row of the table on one line.
    const auto U = TDistance::Un;
    const auto D = TDistance::Deux;
    const auto I = TDistance::Inconnue;
    struct TCas {
        TIndiceGrille Indice;
        bool Attendu;
    };
    // The expected values come from the ages above, where element n of category 4 is the age n +
    // 6. In a chrono clue, Un and Deux ask for an exact gap and Inconnue only for the right order:
    // Chloé 7, Bruno 8, Denis 11 passes with U then I, but fails with U twice because the second
    // gap is 3. In an écart clue, a gap of 0 accepts these unequal ages, so it stands for an
    // unstated gap, and the last flag makes the first element the smaller one.
    const std::vector<TCas> cas = {
        {Vrai(1, 1, 2, 2), true},
        {Vrai(3, 3, 2, 2), true},
        {Vrai(1, 1, 3, 4), false},
        {Faux(1, 1, 3, 4), true},
        {Faux(2, 2, 4, 2), false},
        {TIndiceVraiFaux{El(1, 1), TRelation::PlusPetit, El(4, 3)}, true},
        {TIndiceVraiFaux{El(1, 1), TRelation::PlusPetit, El(4, 2)}, false},
        {TIndiceVraiFaux{El(2, 4), TRelation::PlusGrand, El(4, 4)}, true},  // Denis 11
        {TIndiceChrono{4, El(1, 2), U, El(1, 1), I, El(1, 3)}, true},
        {TIndiceChrono{4, El(1, 2), U, El(1, 1), U, El(1, 3)}, false},
        {TIndiceChrono{4, El(1, 1), D, El(1, 5), I, El(4, 5)}, true},
        {TIndiceChrono{4, El(1, 1), I, El(1, 4), D, El(4, 5)}, true},
        {TIndiceChrono{4, El(1, 4), I, El(1, 1), I, El(1, 3)}, false},
        {TIndiceEcart{3, 4, El(1, 1), El(1, 3), true}, true},
        {TIndiceEcart{3, 4, El(1, 3), El(1, 1), true}, false},
        {TIndiceEcart{3, 4, El(1, 3), El(1, 1), false}, true},
        {TIndiceEcart{0, 4, El(1, 3), El(1, 1), true}, false},
        {TIndiceEcart{0, 4, El(1, 3), El(1, 1), false}, true},
        {TIndiceEcart{2, 4, El(4, 1), El(3, 3), true}, false},  // 7 to Bleu (8)
        {TIndiceEcart{1, 4, El(4, 1), El(3, 3), true}, true},
        {TIndiceOuBien{El(1, 1), El(2, 2), El(3, 1)}, true},
        {TIndiceOuBien{El(1, 1), El(2, 2), El(3, 3)}, false},  // both
        {TIndiceOuBien{El(1, 1), El(2, 1), El(2, 3)}, false},  // neither
        {TIndiceOuBien{El(2, 2), El(4, 1), El(4, 2)}, true},
    };
    for (std::size_t k = 0; k < cas.size(); ++k) {
        // The position in the table is printed because the clue itself would not tell which row
        // failed.
        EXPECT_EQ(solveur::Satisfait(cas[k].Indice, s), cas[k].Attendu) << "cas " << k;
    }
}

TEST(Solveur, LesMarquesDuPlateauRestreignent) {
    TDocGrille doc = GrilleNommee();
    Poser(doc, solveur::CelluleDe(1, 1, 2, 1), kOui);
    // One "O" fixes one pair of the permutation between categories 1 and 2, which leaves 4! = 24
    // ways for the other four.
    EXPECT_EQ(solveur::CompterSolutions(doc, {}, 2'000'000).Nombre, 24 * 120 * 120);
    Poser(doc, solveur::CelluleDe(4, 1, 3, 1), kNon);
    // The "N" links categories 4 and 3. For any order of category 3, 24 of the 120 orders of
    // category 4 contain the forbidden pair, so 96 remain. The factor 24 from the first mark does
    // not change.
    EXPECT_EQ(solveur::CompterSolutions(doc, {}, 2'000'000).Nombre, 24 * 96 * 120);
    // Two "O" on one row: nothing.
    Poser(doc, solveur::CelluleDe(1, 1, 2, 2), kOui);
    EXPECT_EQ(solveur::CompterSolutions(doc, {}, 10).Nombre, 0);
}

// Every permutation triple, read with Satisfait alone: what the search with
// its early cuts must agree with.
int CompterParForceBrute(const std::vector<TIndiceGrille>& liste, const TDocGrille& doc) {
    std::vector<std::array<int, kElementsStockes + 1>> perms;
    std::array<int, kElementsStockes + 1> p = {0, 1, 2, 3, 4, 5};
    // next_permutation gives all 120 orders only when it starts from the sorted one. The range
    // begins at index 1 so that the filler in slot 0 never moves.
    do {
        perms.push_back(p);
    } while (std::next_permutation(p.begin() + 1, p.begin() + 1 + kNombreElements));
    int nombre = 0;
    TSolution s;
    s.Partenaire[1] = {0, 1, 2, 3, 4, 5};
    for (const auto& a : perms) {
        s.Partenaire[2] = a;
        for (const auto& b : perms) {
            s.Partenaire[3] = b;
            for (const auto& c : perms) {
                s.Partenaire[4] = c;
                bool ok = true;
                for (const auto& indice : liste) {
                    // Once one clue fails, ok stays false, the remaining clues are not evaluated
                    // and the cell loops below do not run. That matters over 1,728,000 triples.
                    ok = ok && solveur::Satisfait(indice, s);
                }
                for (int z = 1; ok && z <= kNombreZones; ++z) {
                    for (int l = 1; ok && l <= kTailleZone; ++l) {
                        for (int k = 1; ok && k <= kTailleZone; ++k) {
                            const TMarque m = doc.Case({z, l, k});
                            // A blank cell asks for nothing; a marked one must carry the very mark
                            // the candidate solution gives it.
                            ok = m == kBlanc || m == solveur::MarqueDans(s, {z, l, k});
                        }
                    }
                }
                nombre += ok ? 1 : 0;
            }
        }
    }
    return nombre;
}

TEST(Solveur, LaRechercheEgaleLaForceBrute) {
    for (std::uint64_t graine = 1; graine <= 3; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        std::vector<TIndiceGrille> liste;
        for (int k = 0; k < 3; ++k) {
            liste.push_back(IndiceAleatoire(g, s));
        }
        TDocGrille doc = GrilleNommee();
        for (int k = 0; k < 4; ++k) {
            // Braces evaluate the three draws from left to right, so a seed gives the same cell
            // with every compiler. Parentheses in a function call would leave the order open.
            const TCellule c{1 + Tirer(g, 6), 1 + Tirer(g, 5), 1 + Tirer(g, 5)};
            // The mark is read from the hidden solution, so the board never excludes it, and
            // drawing the same cell twice just sets the same mark again.
            Poser(doc, c, solveur::MarqueDans(s, c));
        }
        EXPECT_EQ(solveur::CompterSolutions(doc, liste, 2'000'000).Nombre,
                  CompterParForceBrute(liste, doc))
            << "graine " << graine;
    }
}

TEST(Solveur, LaSolutionCacheeEstToujoursTrouvee) {
    for (std::uint64_t graine = 100; graine < 400; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        const auto liste = IndicesJusquAUne(g, s, 14);
        const auto comptage = solveur::CompterSolutions(GrilleNommee(), liste, 1000);
        // A fatal check, since the hidden solution satisfies its own clues and a count of 0 means
        // the search cut it off.
        ASSERT_GE(comptage.Nombre, 1) << "graine " << graine;
        bool trouvee = false;
        for (const TSolution& t : comptage.Solutions) {
            trouvee = trouvee || t == s;
            for (const auto& indice : liste) {
                ASSERT_TRUE(solveur::Satisfait(indice, t)) << "graine " << graine;
            }
        }
        // Only the first thousand solutions are kept.
        EXPECT_TRUE(trouvee || comptage.Nombre == 1000) << "graine " << graine;
    }
}

// The search over the solutions that break one clue: each one it gives
// satisfies the others and breaks that clue, and it finds one exactly when
// the others leave more than the hidden solution.
TEST(Solveur, LaRechercheSaufUnIndice) {
    int uniques = 0;
    for (std::uint64_t graine = 400; graine < 460; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        const auto liste = IndicesJusquAUne(g, s, 40);
        // A limit of 2 is enough to tell a single solution from several. Other seeds are skipped
        // because the count below relies on the hidden solution being the only one that meets
        // every clue.
        if (solveur::CompterSolutions(GrilleNommee(), liste, 2).Nombre != 1) {
            continue;
        }
        ++uniques;
        for (std::size_t k = 0; k < liste.size(); ++k) {
            std::vector<TIndiceGrille> autres = liste;
            autres.erase(autres.begin() + static_cast<std::ptrdiff_t>(k));
            int trouvees = 0;
            solveur::ParcourirSolutionsSauf(
                solveur::PermisLibre(), autres, liste[k], [&](const TSolution& t) {
                    EXPECT_FALSE(solveur::Satisfait(liste[k], t)) << "graine " << graine;
                    for (const auto& indice : autres) {
                        EXPECT_TRUE(solveur::Satisfait(indice, t)) << "graine " << graine;
                    }
                    // Returning false stops the search, here at the fiftieth solution.
                    return ++trouvees < 50;
                });
            // Every solution of the others but the hidden one breaks liste[k].
            const int autresSolutions =
                solveur::CompterSolutions(GrilleNommee(), autres, 51).Nombre - 1;
            EXPECT_EQ(trouvees, std::min(50, autresSolutions))
                << "graine " << graine << ", indice " << k;
        }
    }
    // Keeps the test from passing with nearly every seed skipped.
    EXPECT_GE(uniques, 10);
}

}  // namespace
}  // namespace amarovelis::essais
