// The solver and the step finder against their targets: the worst case of
// the search 50 ms, a typical puzzle's check 5 ms, one step on the hardest
// puzzle 16 ms, a whole resolution 200 ms.
#include <benchmark/benchmark.h>

#include "EnigmesBench.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::bench {
namespace {

void BM_SolveurPireCas(benchmark::State& state) {
    const TDocGrille doc = GrilleBlanche();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveur::CompterSolutions(doc, {}, 2'000'000).Nombre);
    }
}
BENCHMARK(BM_SolveurPireCas)->Unit(benchmark::kMillisecond);

void BM_SolveurEnigmeTypique(benchmark::State& state) {
    const TEnigme enigme = EnigmeTypique();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solveur::CompterSolutions(enigme.Plateau, enigme.Indices, 2'000'000).Nombre);
    }
}
BENCHMARK(BM_SolveurEnigmeTypique)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::bench
