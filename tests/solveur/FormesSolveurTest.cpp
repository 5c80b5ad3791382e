// The solver on small grids of other shapes, against brute force: every
// assignment of partners read with Satisfait and the board alone. The count,
// what all the solutions agree on, and each reading of a clue must match it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "DocGrille.hpp"
#include "Enigmes.hpp"
#include "Zones.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Raisonnement.hpp"
#include "solveur/Recherche.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::essais {
namespace {

using indices::TElementIndice;
using indices::TIndiceGrille;
using solveur::TSolution;

std::string Nom(TForme forme) {
    return std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements());
}

// Inside this unnamed namespace the name hides the Tirer declared in Enigmes.hpp, which uses the
// same formula. A call placed outside it, but still in essais, would see both and be ambiguous.
int Tirer(std::mt19937_64& g, int n) {
    return static_cast<int>(g() % static_cast<std::uint64_t>(n));
}

// Categories start at 1, so the default sauf of 0 excludes nothing. With a real category to avoid,
// the loop needs a shape of at least two categories to end.
TElementIndice ElementAuHasard(std::mt19937_64& g, TForme forme, int sauf = 0) {
    int r = 1 + Tirer(g, forme.Rubriques());
    while (r == sauf) {
        r = 1 + Tirer(g, forme.Rubriques());
    }
    return {r, 1 + Tirer(g, forme.Elements())};
}

// Any clue of the four kinds, true or not in any solution.
TIndiceGrille IndiceAuHasard(std::mt19937_64& g, TForme forme) {
    const int n = forme.Elements();
    // The four kinds are equally likely and nothing is filtered against a solution, unlike
    // IndiceAleatoire. Lists drawn here can therefore contradict the board or each other, which
    // puts the case of no solution under test as well.
    switch (Tirer(g, 4)) {
        case 0: {
            const TElementIndice x = ElementAuHasard(g, forme);
            const TRelation relations[] = {TRelation::Vrai, TRelation::Faux, TRelation::PlusPetit,
                                           TRelation::PlusGrand};
            return indices::TIndiceVraiFaux{x, relations[Tirer(g, 4)],
                                            ElementAuHasard(g, forme, x.Rubrique)};
        }
        case 1: {
            const TDistance distances[] = {TDistance::Inconnue, TDistance::Un, TDistance::Deux};
            // The ordering category is drawn among all of them, not fixed to the last, and the
            // three elements may coincide or belong to that category. The solver has to agree with
            // Satisfait on these odd clues too.
            return indices::TIndiceChrono{
                1 + Tirer(g, forme.Rubriques()), ElementAuHasard(g, forme),
                distances[Tirer(g, 3)],          ElementAuHasard(g, forme),
                distances[Tirer(g, 3)],          ElementAuHasard(g, forme)};
        }
        case 2:
            return indices::TIndiceEcart{Tirer(g, n), 1 + Tirer(g, forme.Rubriques()),
                                         ElementAuHasard(g, forme), ElementAuHasard(g, forme),
                                         Tirer(g, 2) == 0};
        default: {
            const TElementIndice x = ElementAuHasard(g, forme);
            const TElementIndice a = ElementAuHasard(g, forme, x.Rubrique);
            TElementIndice b = ElementAuHasard(g, forme, x.Rubrique);
            while (b == a) {
                b = ElementAuHasard(g, forme, x.Rubrique);
            }
            return indices::TIndiceOuBien{x, a, b};
        }
    }
}

// Every solution of the shape that agrees with the board and the clues.
std::vector<TSolution> SolutionsParForceBrute(const TDocGrille& doc,
                                              const std::vector<TIndiceGrille>& liste) {
    const TForme forme = doc.Forme;
    const int n = forme.Elements();
    // Holds the n! orders of the elements, 6 for n = 3 and 120 for n = 5. Slot 0 stays at zero, as
    // elements are numbered from 1.
    std::vector<std::array<int, kElementsStockes + 1>> permutations;
    std::array<int, kElementsStockes + 1> p{};
    for (int e = 1; e <= n; ++e) {
        p[static_cast<std::size_t>(e)] = e;
    }
    // next_permutation reaches every order only when it starts from the sorted one, which the loop
    // above has just written.
    do {
        permutations.push_back(p);
    } while (std::next_permutation(p.begin() + 1, p.begin() + 1 + n));
    std::vector<TSolution> solutions;
    TSolution s;
    s.Forme = forme;
    // Category 1 keeps the identity, the first permutation stored, as in SolutionAleatoire. If it
    // varied too, the same pairing would be found n! times under different numberings and the
    // counts would not match.
    s.Partenaire[1] = permutations.front();
    // Gives category r each permutation in turn and recurses, so a full assignment is judged once
    // r passes the last category. Three categories of five elements make 120 x 120 = 14,400
    // assignments. A return on a failed check only abandons the current one.
    const std::function<void(int)> choisir = [&](int r) {
        if (r > forme.Rubriques()) {
            for (const TIndiceGrille& indice : liste) {
                if (!solveur::Satisfait(indice, s)) {
                    return;
                }
            }
            for (int z = 1; z <= NombreZones(forme); ++z) {
                for (int l = 1; l <= n; ++l) {
                    for (int c = 1; c <= n; ++c) {
                        const TMarque m = doc.Case({z, l, c});
                        // Only a yes or a no restricts the solutions; a cell with another mark,
                        // blank included, is left free.
                        if ((m == kOui || m == kNon) && m != solveur::MarqueDans(s, {z, l, c})) {
                            return;
                        }
                    }
                }
            }
            // Stores a copy, since s is shared by all levels of the recursion and goes on
            // changing.
            solutions.push_back(s);
            return;
        }
        for (const auto& permutation : permutations) {
            s.Partenaire[static_cast<std::size_t>(r)] = permutation;
            choisir(r + 1);
        }
    };
    choisir(2);
    return solutions;
}

// A grid of the shape with a few marks that one random solution gives.
TDocGrille PlateauAuHasard(std::mt19937_64& g, TForme forme, const TSolution& vraie) {
    TDocGrille doc = solveur::PlateauVide(forme);
    doc.Titre = "Essai";
    ReinitialiserMarques(doc);
    // Places 0 to 5 marks, fewer when a cell is drawn twice. They all come from vraie, so the
    // board by itself admits at least that solution; only clues can rule everything out.
    for (int k = Tirer(g, 6); k > 0; --k) {
        const TCellule c{1 + Tirer(g, NombreZones(forme)), 1 + Tirer(g, forme.Elements()),
                         1 + Tirer(g, forme.Elements())};
        doc.Case(c) = solveur::MarqueDans(vraie, c);
    }
    return doc;
}

// The brute force costs n! to the power of the categories less one, so a larger shape added here
// quickly becomes too slow.
const TForme kPetitesFormes[] = {TForme(3, 3), TForme(3, 4), TForme(4, 3), TForme(3, 5)};

TEST(SolveurFormes, CompteEtAccordCommeLaForceBrute) {
    // One engine runs through all shapes and trials, so an extra draw anywhere changes every trial
    // after it.
    std::mt19937_64 g(2026);
    for (const TForme forme : kPetitesFormes) {
        for (int essai = 0; essai < 40; ++essai) {
            const TSolution vraie = SolutionAleatoire(g, forme);
            const TDocGrille doc = PlateauAuHasard(g, forme, vraie);
            std::vector<TIndiceGrille> liste;
            for (int k = Tirer(g, 4); k > 0; --k) {
                liste.push_back(IndiceAuHasard(g, forme));
            }
            const std::vector<TSolution> attendues = SolutionsParForceBrute(doc, liste);
            // The limit lies far above the number of assignments of these shapes, so the count is
            // not cut short.
            const auto comptage = solveur::CompterSolutions(doc, liste, 1'000'000);
            ASSERT_EQ(comptage.Nombre, static_cast<int>(attendues.size()))
                << Nom(forme) << " essai " << essai;
            // Together with the equal counts, finding each listed solution among the expected ones
            // makes the two sets the same, provided that none is listed twice.
            for (const TSolution& s : comptage.Solutions) {
                EXPECT_NE(std::find(attendues.begin(), attendues.end(), s), attendues.end());
            }
            const solveur::TAccord accord =
                solveur::AccordDesSolutions(solveur::PermisDuPlateau(doc), liste);
            ASSERT_EQ(accord.Nombre, static_cast<int>(attendues.size()));
            // Without a solution there is no first one to compare with, and front() on an empty
            // vector is undefined.
            if (attendues.empty()) {
                continue;
            }
            for (int z = 1; z <= NombreZones(forme); ++z) {
                for (int l = 1; l <= forme.Elements(); ++l) {
                    for (int c = 1; c <= forme.Elements(); ++c) {
                        const TCellule cellule{z, l, c};
                        const TMarque premiere = solveur::MarqueDans(attendues.front(), cellule);
                        // A cell has an agreed mark only if every solution repeats the mark of the
                        // first. With two solutions, one giving yes and the other no, the expected
                        // mark is blank.
                        const bool unanime = std::all_of(
                            attendues.begin(), attendues.end(), [&](const TSolution& s) {
                                return solveur::MarqueDans(s, cellule) == premiere;
                            });
                        EXPECT_EQ(accord.Case(cellule), unanime ? premiere : kBlanc)
                            << Nom(forme) << " " << NomZone(forme, z) << " " << l << " " << c;
                    }
                }
            }
        }
    }
}

// What the rules and a clue read against the board conclude holds in every
// solution that the board and that clue allow.
TEST(SolveurFormes, LesLecturesNeConcluentQueCeQuiTientPartout) {
    std::mt19937_64 g(77);
    for (const TForme forme : kPetitesFormes) {
        for (int essai = 0; essai < 40; ++essai) {
            const TSolution vraie = SolutionAleatoire(g, forme);
            const TDocGrille doc = PlateauAuHasard(g, forme, vraie);
            const std::vector<TIndiceGrille> liste = {IndiceAuHasard(g, forme),
                                                      IndiceAuHasard(g, forme)};
            // Positions in liste, counted from 0: the first clue is read alone, then both
            // together. lus gathers the same clues so that the brute force judges exactly what the
            // reading was given.
            for (const std::vector<int>& choisis : {std::vector<int>{0}, std::vector<int>{0, 1}}) {
                std::vector<TIndiceGrille> lus;
                for (const int i : choisis) {
                    lus.push_back(liste[static_cast<std::size_t>(i)]);
                }
                const std::vector<TSolution> solutions = SolutionsParForceBrute(doc, lus);
                const solveur::TBilan bilan =
                    solveur::ConclureIndices(doc, doc.Cases, liste, choisis, 1'000'000);
                // Checked in one direction only: a contradiction must mean that no solution
                // exists, but a reading may miss one without failing here.
                if (bilan.Contradiction) {
                    EXPECT_TRUE(solutions.empty()) << Nom(forme) << " essai " << essai;
                }
                // When solutions is empty, the inner loop has nothing to compare and any
                // conclusion passes.
                for (const solveur::TConclusion& c : bilan.Conclusions) {
                    for (const TSolution& s : solutions) {
                        EXPECT_EQ(solveur::MarqueDans(s, c.Cellule), c.Marque)
                            << Nom(forme) << " essai " << essai << " : " << c.Explication;
                    }
                }
            }
            // The rules see the marks alone, hence the empty clue list; vraie fits the board, so
            // there is at least one solution to check against.
            const solveur::TBilan regles = solveur::ConclureRegles(doc, doc.Cases);
            const std::vector<TSolution> solutions = SolutionsParForceBrute(doc, {});
            for (const solveur::TConclusion& c : regles.Conclusions) {
                for (const TSolution& s : solutions) {
                    EXPECT_EQ(solveur::MarqueDans(s, c.Cellule), c.Marque) << c.Explication;
                }
            }
        }
    }
}

}  // namespace
}  // namespace amarovelis::essais
