// The board: a full redraw with the longest journal, and the longest chain
// of automatic marks one command can start, redraw included.
#include <benchmark/benchmark.h>

#include <QImage>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "GrillesBench.hpp"
#include "Journal.hpp"
#include "Partie.hpp"

namespace amarovelis::bench {
namespace {

void BM_RedessinerAvec599Coups(benchmark::State& etat) {
    TDocGrille doc = GrilleDe599Coups();
    QImage image = NouvelleImagePlateau();
    for (auto _ : etat) {
        RejouerJournal(doc);
        DessinerPlateau(image, doc);
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups"] = doc.NombreCoups();
}
BENCHMARK(BM_RedessinerAvec599Coups)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The session's command as a click gives it, its notice and the redraw.
void BM_PireCascade(benchmark::State& etat) {
    const TCascade cascade = PireCascade();
    QImage image = NouvelleImagePlateau();
    int coups = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(cascade.Avant, {});
        etat.ResumeTiming();
        coups = partie.Marquer(kNon, cascade.Commande, cascade.Regles).CoupsEcrits;
        DessinerPlateau(image, partie.Document());
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups_donnes"] = cascade.Avant.NombreCoups();
    etat.counters["coups_de_la_commande"] = coups;
}
BENCHMARK(BM_PireCascade)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The chain alone, without the drawing, to tell the two costs apart.
void BM_PireCascadeSansDessin(benchmark::State& etat) {
    const TCascade cascade = PireCascade();
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(cascade.Avant, {});
        etat.ResumeTiming();
        benchmark::DoNotOptimize(partie.Marquer(kNon, cascade.Commande, cascade.Regles));
    }
}
BENCHMARK(BM_PireCascadeSansDessin)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
