// The generator against its targets: one puzzle of each Force, seeds 1 to 100
// one per repetition, themes in turn; median and worst over the 100 (targets:
// under 100 ms for Force 1 to 5, under 1 s for 6 and 7). The counter gives the
// mean number of clue sets drawn per puzzle. The draws share the machine's
// cores: the time is the wait, not one thread's work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {
namespace {

constexpr int kGraines = 100;

void BM_GenererForce(benchmark::State& state) {
    const int force = static_cast<int>(state.range(0));
    // One seed per repetition: the repetitions' statistics are over seeds.
    static std::vector<std::uint64_t> prochaine(kForceMaximum + 1, 1);
    std::uint64_t& graine = prochaine[static_cast<std::size_t>(force)];
    int essais = 0;
    for (auto _ : state) {
        const auto themes = Themes();
        const TTheme& theme = themes[static_cast<std::size_t>(graine % themes.size())];
        const TGrilleGeneree grille = Generer(theme, force, graine);
        essais += grille.Essais;
        benchmark::DoNotOptimize(grille.Indices.data());
        ++graine;
    }
    state.counters["essais"] = essais;
}
BENCHMARK(BM_GenererForce)
    ->DenseRange(kForceMinimum, kForceMaximum)
    ->Iterations(1)
    ->UseRealTime()
    ->Repetitions(kGraines)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::generateur
