// "Réappliquer les indices": twenty clues of the hidden solution kept in the
// notebook of a grid without a mark, re-applied with all three rules and the
// deductions until a pass places nothing, then the board redrawn once as the
// window does on the command's notice, and the notebook's sentences made
// again for the panel.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "Zones.hpp"
#include "indices/Carnet.hpp"
#include "indices/Indice.hpp"
#include "indices/Phrase.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::bench {
namespace {

constexpr TRegles kToutesRegles{true, true, true};
// The zoo grid's ordered category.
constexpr int kAge = 4;

// The rank in age of an element's person in the hidden solution.
int Rang(const indices::TElementIndice& x) {
    if (x.Rubrique == kAge) {
        return x.Element;
    }
    for (int e = 1; e <= kTailleZone; ++e) {
        if (EstSolution(*indices::CelluleDe(kFormeGrd, x, {kAge, e}))) {
            return e;
        }
    }
    return 0;
}

// Twenty clues that hold in the hidden solution: true/false pairs, gaps in
// age and chronologies, none enough alone.
std::vector<indices::TIndiceGrille> VingtIndices() {
    std::mt19937 hasard(2026);
    std::uniform_int_distribution<int> element(1, kTailleZone);
    std::uniform_int_distribution<int> rubrique(1, 3);
    std::vector<indices::TIndiceGrille> liste;
    while (liste.size() < 20) {
        const indices::TElementIndice a{rubrique(hasard), element(hasard)};
        indices::TElementIndice b{rubrique(hasard), element(hasard)};
        switch (liste.size() % 4) {
            case 0:
            case 1: {
                if (a.Rubrique == b.Rubrique) {
                    continue;
                }
                const bool vrai = EstSolution(*indices::CelluleDe(kFormeGrd, a, b));
                // Mostly "false" clues, as puzzles give them.
                if (vrai && liste.size() % 8 != 0) {
                    continue;
                }
                liste.push_back(
                    indices::TIndiceVraiFaux{a, vrai ? TRelation::Vrai : TRelation::Faux, b});
                break;
            }
            case 2: {
                const int ra = Rang(a);
                const int rb = Rang(b);
                if (ra == rb || a.Rubrique == b.Rubrique) {
                    continue;
                }
                const bool sens = ra < rb;
                liste.push_back(indices::TIndiceEcart{sens ? rb - ra : ra - rb, kAge, sens ? a : b,
                                                      sens ? b : a, true});
                break;
            }
            default: {
                b.Rubrique = a.Rubrique % 3 + 1;
                const indices::TElementIndice c{kAge, element(hasard)};
                const int ra = Rang(a);
                const int rb = Rang(b);
                const int rc = c.Element;
                if (!(ra < rb && rb < rc)) {
                    continue;
                }
                liste.push_back(indices::TIndiceChrono{kAge, a, TDistance::Inconnue, b,
                                                       TDistance::Inconnue, c});
                break;
            }
        }
    }
    return liste;
}

void BM_ReappliquerVingtIndices(benchmark::State& etat) {
    TDocGrille vide;
    ChargerFichier(CheminZoo(), vide);
    ReinitialiserJournal(vide);
    RejouerJournal(vide);
    const std::vector<indices::TIndiceGrille> liste = VingtIndices();
    QImage image = NouvelleImagePlateau();
    std::size_t marques = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(vide, {});
        for (const indices::TIndiceGrille& indice : liste) {
            partie.RetenirIndice(indice);
        }
        etat.ResumeTiming();
        const indices::TResultatReapplication resultat = partie.Reappliquer(kToutesRegles);
        DessinerPlateau(image, partie.Document());
        for (const indices::TEntreeCarnet& entree : partie.Carnet().Entrees()) {
            benchmark::DoNotOptimize(indices::Phrase(*entree.Indice, partie.Document()).size());
        }
        marques = resultat.Marques.size();
    }
    etat.counters["marques"] = static_cast<double>(marques);
}
BENCHMARK(BM_ReappliquerVingtIndices)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
