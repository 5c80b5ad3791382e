// The three puzzles of a first start, made while the new user waits: their
// seeds were chosen, among the first forty, as the quickest to make.
#include <benchmark/benchmark.h>

#include "GrillesDeDepart.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis {
namespace {

void BM_GenererGrillesDeDepart(benchmark::State& state) {
    for (auto _ : state) {
        for (const TGrilleDeDepart& depart : GrillesDeDepart()) {
            generateur::TGrilleGeneree grille = generateur::Generer(
                *generateur::ThemeNomme(depart.Theme), depart.Force, depart.Graine);
            benchmark::DoNotOptimize(grille);
        }
    }
}
BENCHMARK(BM_GenererGrillesDeDepart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis
