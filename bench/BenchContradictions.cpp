// The check that runs after every command: its worst board, every cell "O",
// where each line and each O's third categories disagree.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "Contradictions.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Zones.hpp"

namespace amarovelis::bench {
namespace {

void BM_ContradictionsToutOui(benchmark::State& etat) {
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                doc.Case({z, l, c}) = kOui;
            }
        }
    }
    std::size_t nombre = 0;
    for (auto _ : etat) {
        const auto contradictions = ChercherContradictions(doc);
        const auto cellules = CellulesEnContradiction(contradictions);
        benchmark::DoNotOptimize(cellules.data());
        nombre = contradictions.size();
    }
    etat.counters["contradictions"] = static_cast<double>(nombre);
}
BENCHMARK(BM_ContradictionsToutOui)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The board a 599-move journal leaves: what a long game checks each time.
void BM_ContradictionsAvec599Coups(benchmark::State& etat) {
    const TDocGrille doc = GrilleDe599Coups();
    for (auto _ : etat) {
        benchmark::DoNotOptimize(ChercherContradictions(doc).size());
    }
}
BENCHMARK(BM_ContradictionsAvec599Coups)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
