/*
 * Checks what the solver concludes from clues read against a marked board. The first three tests
 * hand ConclureIndices a single made-up clue and look at the bilan it returns: the marks
 * concluded, or a contradiction when no placement fits. The last test keeps one TLecturesIndices
 * alive over a series of random boards and requires of it, field by field, the bilan that a fresh
 * ConclureIndices gives on the same board. Clues are chosen by zero-based index into their list,
 * and the marks reach the solver as the Cases of a TDocGrille that Poser fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Enigmes.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::essais {
namespace {

using solveur::CelluleDe;

struct TCasModele {
    const char* Nom;
    std::vector<std::pair<TCellule, TMarque>> Marques;
    indices::TIndiceGrille Indice;
    // Cells the clue alone must mark, and cells it must leave alone.
    std::vector<std::pair<TCellule, TMarque>> Attendues;
    // The clue must give no conclusion at all on these cells, neither kOui nor kNon.
    std::vector<TCellule> Absentes;
};

// What one clue concludes against the board, beyond its plain proposals.
TEST(Modele, CeQuUnIndiceSeulDonneContreLePlateau) {
    // Places run from 1 to 5 in category 4. In the first row 1.2 has lost 4 and 5, so it sits at 3
    // at most; 1.1 comes before it and loses 3, 4 and 5, while 2 stays open. In the second, a gap
    // of 4 fits only places 1 and 5, so 1.3 and 1.4 lose the ends, and either end stays open for
    // 1.1. In the third, three consecutive places put the middle element at 2, 3 or 4, hence not
    // at 1.
    const std::vector<TCasModele> cas = {
        {"un écart de sens connu borne (1) par la dernière place de (2)",
         {{CelluleDe(1, 2, 4, 5), kNon}, {CelluleDe(1, 2, 4, 4), kNon}},
         indices::TIndiceEcart{0, 4, El(1, 1), El(1, 2), true},
         {{CelluleDe(1, 1, 4, 3), kNon},
          {CelluleDe(1, 1, 4, 4), kNon},
          {CelluleDe(1, 1, 4, 5), kNon},
          {CelluleDe(1, 2, 4, 1), kNon}},
         {CelluleDe(1, 1, 4, 2)}},
        {"deux éléments qui couvrent les deux places extrêmes",
         {},
         indices::TIndiceEcart{4, 4, El(1, 1), El(1, 2), false},
         {{CelluleDe(1, 3, 4, 1), kNon},
          {CelluleDe(1, 4, 4, 5), kNon},
          {CelluleDe(1, 1, 4, 3), kNon}},
         {CelluleDe(1, 1, 4, 1)}},
        {"une chronologie serrée place ses trois éléments",
         {{CelluleDe(1, 1, 4, 1), kNon}, {CelluleDe(1, 1, 4, 2), kNon}},
         indices::TIndiceChrono{4, El(1, 3), TDistance::Un, El(2, 2), TDistance::Un, El(1, 1)},
         {{CelluleDe(1, 3, 2, 2), kNon},
          {CelluleDe(1, 1, 2, 2), kNon},
          {CelluleDe(2, 2, 4, 1), kNon}},
         {}},
        {"ou bien : l'un exclu, l'autre tient",
         {{CelluleDe(1, 1, 2, 1), kNon}},
         indices::TIndiceOuBien{El(1, 1), El(2, 1), El(3, 1)},
         {{CelluleDe(1, 1, 3, 1), kOui}, {CelluleDe(3, 1, 2, 1), kNon}},
         {}},
    };
    for (const TCasModele& c : cas) {
        // A new grid for each row, so that one row's marks cannot feed the next.
        TDocGrille doc = GrilleNommee();
        for (const auto& [cellule, marque] : c.Marques) {
            Poser(doc, cellule, marque);
        }
        const auto bilan = solveur::ConclureIndices(doc, doc.Cases, {c.Indice}, {0}, 100000);
        ASSERT_FALSE(bilan.Contradiction.has_value()) << c.Nom;
        // Copies out the mark of the first conclusion on the cell. When there is none, *marque
        // keeps the caller's value.
        const auto trouvee = [&](const TCellule& cellule, TMarque* marque) {
            for (const auto& conclusion : bilan.Conclusions) {
                if (conclusion.Cellule == cellule) {
                    *marque = conclusion.Marque;
                    return true;
                }
            }
            return false;
        };
        for (const auto& [cellule, marque] : c.Attendues) {
            // kBlanc is not among the expected marks, so a cell without a conclusion fails the
            // mark comparison as well.
            TMarque m = kBlanc;
            EXPECT_TRUE(trouvee(cellule, &m)) << c.Nom;
            EXPECT_EQ(m, marque) << c.Nom;
        }
        for (const TCellule& cellule : c.Absentes) {
            TMarque m = kBlanc;
            EXPECT_FALSE(trouvee(cellule, &m)) << c.Nom;
        }
    }
}

TEST(Modele, UnIndiceImpossibleAvecLePlateauEstUneContradiction) {
    TDocGrille doc = GrilleNommee();
    // The clue gives 1.1 either 2.1 or 3.1, and these two marks take both away.
    Poser(doc, CelluleDe(1, 1, 2, 1), kNon);
    Poser(doc, CelluleDe(1, 1, 3, 1), kNon);
    const auto bilan = solveur::ConclureIndices(
        doc, doc.Cases, {indices::TIndiceOuBien{El(1, 1), El(2, 1), El(3, 1)}}, {0}, 100000);
    ASSERT_TRUE(bilan.Contradiction.has_value());
    EXPECT_EQ(bilan.Contradiction->Texte, "contradiction avec l'indice 1");
    // Both marks are premises: without either one, the clue would still have a branch left.
    EXPECT_EQ(bilan.Contradiction->Premisses.size(), 2u);
}

// A clue on the ordered category's own elements reads that category alone:
// no pair of categories to conclude on, but still true or false by itself.
TEST(Modele, UnIndiceDUneSeuleRubriqueEstVraiOuContradictoire) {
    // The elements all lie in category 4, so their own numbers fix their places. From 4.1 to 4.3
    // the gap is 2, as the second row asks; from 4.1 to 4.2 it is 1, so the third row, which asks
    // for 3, is false. A distance of 0 means that it is not known.
    const struct {
        const char* Nom;
        indices::TIndiceGrille Indice;
        bool Vrai;
    } cas[] = {
        {"un écart sans sens ni distance", indices::TIndiceEcart{0, 4, El(4, 1), El(4, 5), false},
         true},
        {"un écart juste", indices::TIndiceEcart{2, 4, El(4, 1), El(4, 3), true}, true},
        {"un écart faux", indices::TIndiceEcart{3, 4, El(4, 1), El(4, 2), true}, false},
        {"plus petit, juste", indices::TIndiceVraiFaux{El(4, 1), TRelation::PlusPetit, El(4, 3)},
         true},
        {"plus petit, faux", indices::TIndiceVraiFaux{El(4, 3), TRelation::PlusPetit, El(4, 1)},
         false},
        {"une chronologie juste",
         indices::TIndiceChrono{4, El(4, 1), TDistance::Un, El(4, 2), TDistance::Inconnue,
                                El(4, 4)},
         true},
    };
    TDocGrille doc = GrilleNommee();
    // None of the clues names 1.1, so this mark must not draw a conclusion out of them.
    Poser(doc, CelluleDe(1, 1, 4, 1), kNon);
    for (const auto& c : cas) {
        const auto bilan = solveur::ConclureIndices(doc, doc.Cases, {c.Indice}, {0}, 100000);
        EXPECT_EQ(bilan.Contradiction.has_value(), !c.Vrai) << c.Nom;
        EXPECT_TRUE(bilan.Conclusions.empty()) << c.Nom;
    }
}

// A failed ASSERT leaves this helper only, and the caller carries on. The fatal checks come before
// the accesses that rely on them: both contradictions present, both lists of one length.
// Conclusions are compared by position, so their order counts too.
void ComparerBilans(const solveur::TBilan& lu, const solveur::TBilan& attendu) {
    ASSERT_EQ(lu.Contradiction.has_value(), attendu.Contradiction.has_value());
    if (attendu.Contradiction) {
        EXPECT_EQ(lu.Contradiction->Texte, attendu.Contradiction->Texte);
        EXPECT_EQ(lu.Contradiction->Premisses, attendu.Contradiction->Premisses);
    }
    ASSERT_EQ(lu.Conclusions.size(), attendu.Conclusions.size());
    for (std::size_t k = 0; k < attendu.Conclusions.size(); ++k) {
        EXPECT_EQ(lu.Conclusions[k].Cellule, attendu.Conclusions[k].Cellule);
        EXPECT_EQ(lu.Conclusions[k].Marque, attendu.Conclusions[k].Marque);
        EXPECT_EQ(lu.Conclusions[k].Premisses, attendu.Conclusions[k].Premisses);
        EXPECT_EQ(lu.Conclusions[k].Explication, attendu.Conclusions[k].Explication);
    }
}

// A reading kept from one board to the next (searched once, then filtered or
// taken as it stands) says what a search against each board says. The boards
// grow toward the solution, cell by cell in a random order, with now and then
// a mark taken back, or a wrong one set. The same clues in the other order,
// read from the 40th board on, borrow the first list's placements.
TEST(Modele, UneLectureGardeeDitCeQuUneRechercheDit) {
    const TDocGrille noms = GrilleNommee();
    for (std::uint64_t graine = 1; graine <= 12; ++graine) {
        std::mt19937_64 g(graine);
        const solveur::TSolution s = SolutionAleatoire(g);
        const auto liste = IndicesJusquAUne(g, s, 10);
        std::vector<std::vector<int>> lectures;
        for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
            lectures.push_back({i});
        }
        const auto paires = solveur::PairesDIndices(liste);
        // After the single clues come the first four pairs at most; the min keeps the end iterator
        // inside paires when there are fewer.
        lectures.insert(
            lectures.end(), paires.begin(),
            paires.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(paires.size(), 4)));
        std::vector<TCellule> cellules;
        for (int z = 1; z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int c = 1; c <= kTailleZone; ++c) {
                    cellules.push_back({z, l, c});
                }
            }
        }
        // Fisher-Yates shuffle from the end: cell k is swapped with one drawn from 0 to k, itself
        // included.
        for (std::size_t k = cellules.size() - 1; k > 0; --k) {
            std::swap(cellules[k],
                      cellules[static_cast<std::size_t>(Tirer(g, static_cast<int>(k) + 1))]);
        }
        const std::vector<indices::TIndiceGrille> renversee(liste.rbegin(), liste.rend());
        // Clue i of liste stands at n - 1 - i in renversee: with ten clues, {2, 5} becomes {7, 4}.
        // The choice is taken by value, so the caller's reading is left as it was.
        const auto renverser = [n = static_cast<int>(liste.size())](std::vector<int> choisis) {
            for (int& i : choisis) {
                i = n - 1 - i;
            }
            return choisis;
        };
        // Declared before the two readers that receive its address, so it is destroyed after them.
        solveur::TPlacementsPartages partages;
        solveur::TLecturesIndices gardees(noms, liste, &partages);
        solveur::TLecturesIndices empruntees(noms, renversee, &partages);
        TDocGrille doc = noms;
        for (std::size_t k = 0; k < cellules.size(); ++k) {
            // Draws 0 and 1 blank a cell visited earlier, and cell k then stays unmarked; 2 sets
            // the opposite of the right mark; the others set the right one. At k = 0 there is no
            // earlier cell to blank, so 0 and 1 fall through to the right mark.
            const int tirage = Tirer(g, 30);
            if (tirage < 2 && k > 0) {
                Poser(doc, cellules[static_cast<std::size_t>(Tirer(g, static_cast<int>(k)))],
                      kBlanc);
            } else {
                const TMarque juste = solveur::MarqueDans(s, cellules[k]);
                Poser(doc, cellules[k], tirage == 2 ? (juste == kOui ? kNon : kOui) : juste);
            }
            for (const auto& choisis : lectures) {
                const long budget =
                    choisis.size() == 1 ? solveur::kBudgetModele : solveur::kBudgetPaire;
                // ComparerBilans reports its own lines, so the trace adds the seed, the board and
                // the number of clues read.
                SCOPED_TRACE(testing::Message() << "graine " << graine << ", case " << k
                                                << ", indices " << choisis.size());
                ComparerBilans(gardees.Conclure(doc.Cases, choisis, budget),
                               solveur::ConclureIndices(noms, doc.Cases, liste, choisis, budget));
                // The borrowing reader gets its first request on a board already well marked,
                // while the other has followed it from the first cell.
                if (k >= 40) {
                    const std::vector<int> autres = renverser(choisis);
                    // The expected bilan is searched in the reversed list as well, because the
                    // texts number clues by their place in the list.
                    ComparerBilans(
                        empruntees.Conclure(doc.Cases, autres, budget),
                        solveur::ConclureIndices(noms, doc.Cases, renversee, autres, budget));
                }
            }
        }
    }
}

}  // namespace
}  // namespace amarovelis::essais
