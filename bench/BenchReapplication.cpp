// "Réappliquer les indices": twenty clues that hold in a hidden solution,
// re-applied with the deductions search and all three rules as one session
// command on the board where it has the most to place, then the one redraw.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::bench {
namespace {

using indices::TElementIndice;

constexpr TRegles kToutesRegles{true, true, true};

// Two elements of one category go together only when they are the same element. That case is
// settled first because the cell lookup below is dereferenced unchecked and needs two different
// categories.
bool Ensemble(const TElementIndice& a, const TElementIndice& b) {
    if (a.Rubrique == b.Rubrique) {
        return a.Element == b.Element;
    }
    return EstSolution(*indices::CelluleDe(kFormeGrd, a, b));
}

// An element's rank in the ordered category k, in the hidden solution.
int Rang(const TElementIndice& a, int k) {
    // Each element has exactly one partner per category, so the first match is the rank. Element 1
    // of category 1 gets rank 3 in category 4; an element of category k itself gets its own
    // number.
    for (int e = 1; e <= kNombreElements; ++e) {
        if (Ensemble(a, {k, e})) {
            return e;
        }
    }
    return 0;
}

// Gaps of 3 or more have no exact value here and become Inconnue.
TDistance Distance(int ecart) {
    return ecart == 1 ? TDistance::Un : ecart == 2 ? TDistance::Deux : TDistance::Inconnue;
}

// A clue of a kind drawn at random that holds in the hidden solution, or
// nothing when the draw does not make one.
std::optional<indices::TIndiceGrille> IndiceVrai(std::mt19937& hasard, int ordonnee) {
    std::uniform_int_distribution<int> rubrique(1, 4);
    std::uniform_int_distribution<int> element(1, 5);
    // The braces evaluate left to right, category before element, so the draws come in a fixed
    // order.
    const auto tirer = [&] { return TElementIndice{rubrique(hasard), element(hasard)}; };
    const TElementIndice a = tirer();
    const TElementIndice b = tirer();
    const TElementIndice c = tirer();
    switch (std::uniform_int_distribution<int>(0, 4)(hasard)) {
        case 0:
            return indices::TIndiceVraiFaux{a, Ensemble(a, b) ? TRelation::Vrai : TRelation::Faux,
                                            b};
        case 1:
            // Exactly one of b and c must go with a: the first test drops draws where both do or
            // neither does.
            if (Ensemble(a, b) == Ensemble(a, c) || b.Rubrique == a.Rubrique ||
                c.Rubrique == a.Rubrique || b == c ||
                (b.Rubrique != c.Rubrique && Ensemble(b, c))) {
                return std::nullopt;
            }
            return indices::TIndiceOuBien{a, b, c};
        case 2: {
            if (ordonnee == 0) {
                return std::nullopt;
            }
            const int ra = Rang(a, ordonnee);
            const int rb = Rang(b, ordonnee);
            if (ra == rb) {
                return std::nullopt;
            }
            // The gap stays positive and the flag carries the direction: ranks 2 and 5 give 3 with
            // true, ranks 5 and 2 give 3 with false.
            return ra < rb ? indices::TIndiceEcart{rb - ra, ordonnee, a, b, true}
                           : indices::TIndiceEcart{ra - rb, ordonnee, a, b, false};
        }
        case 3: {
            if (ordonnee == 0) {
                return std::nullopt;
            }
            const int rp = Rang(a, ordonnee);
            const int rm = Rang(b, ordonnee);
            const int rg = Rang(c, ordonnee);
            // Ranks must rise strictly, so both gaps are at least 1. Ranks 1, 2, 5 give Un then
            // Inconnue; a draw in another order is dropped, not sorted.
            if (!(rp < rm && rm < rg)) {
                return std::nullopt;
            }
            return indices::TIndiceChrono{ordonnee, a, Distance(rm - rp), b, Distance(rg - rm), c};
        }
        default:
            if (ordonnee == 0 || a.Rubrique == ordonnee) {
                return std::nullopt;
            }
            const int ra = Rang(a, ordonnee);
            // Compares a with a neighbour of its rank: rank 3 is PlusPetit than element 4, while
            // rank 5 has no next element and is PlusGrand than element 4.
            return ra < 5 ? indices::TIndiceVraiFaux{a, TRelation::PlusPetit, {ordonnee, ra + 1}}
                          : indices::TIndiceVraiFaux{a, TRelation::PlusGrand, {ordonnee, ra - 1}};
    }
}

TDocGrille ZooSansCoup() {
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    // Emptied before the replay, so that the moves loaded from the file are not played again.
    ReinitialiserJournal(doc);
    RejouerJournal(doc);
    return doc;
}

void BM_Reappliquer20Indices(benchmark::State& etat) {
    const TDocGrille vierge = ZooSansCoup();
    int ordonnee = 0;
    for (int r = 1; r <= kNombreRubriques; ++r) {
        // The last ordered category wins. If it stays 0, only the first two kinds of clue can be
        // drawn.
        ordonnee = EstOrdonnee(vierge, r) ? r : ordonnee;
    }
    // One fixed seed feeds the clues, then the marks, so each call of this function rebuilds the
    // same board.
    std::mt19937 hasard(2024);
    std::vector<indices::TIndiceGrille> indices;
    while (indices.size() < 20) {
        const auto indice = IndiceVrai(hasard, ordonnee);
        if (indice && !indices::VerifierIndice(*indice, vierge) &&
            std::find(indices.begin(), indices.end(), *indice) == indices.end()) {
            indices.push_back(*indice);
        }
    }
    // The board with the most to place: the empty one against a few marks
    // of the solution's "N".
    TDocGrille pire = vierge;
    // Below any possible count, so the first trial is always taken; later ones must place strictly
    // more.
    int plusDeMarques = -1;
    std::bernoulli_distribution tirage(0.15);
    for (int essai = 0; essai < 40; ++essai) {
        TDocGrille doc = vierge;
        // Trial 0 skips this loop and keeps the empty board. The other 39 mark each "N" of the
        // solution with a 15% chance, about 18 of 120.
        for (int z = 1; essai > 0 && z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int c = 1; c <= kTailleZone; ++c) {
                    if (!EstSolution({z, l, c}) && tirage(hasard)) {
                        doc.Case({z, l, c}) = kNon;
                    }
                }
            }
        }
        TPartie partie(doc, {});
        for (const auto& indice : indices) {
            partie.RetenirIndice(indice);
        }
        const int marques = static_cast<int>(partie.Reappliquer(kToutesRegles).Marques.size());
        if (marques > plusDeMarques) {
            plusDeMarques = marques;
            // Keeps the board as it was before the clues were applied, since the timed loop starts
            // from it.
            pire = doc;
        }
    }
    QImage image = NouvelleImagePlateau();
    std::size_t marques = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        // Re-applying changes the session, so each iteration needs a fresh one, built while the
        // clock is stopped.
        TPartie partie(pire, {});
        for (const auto& indice : indices) {
            partie.RetenirIndice(indice);
        }
        etat.ResumeTiming();
        marques = partie.Reappliquer(kToutesRegles).Marques.size();
        DessinerPlateau(image, partie.Document());
    }
    etat.counters["marques"] = static_cast<double>(marques);
}
BENCHMARK(BM_Reappliquer20Indices)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
