// The solving commands on large notebooks, from the notebook's text to the
// answer, as "verifier", "indice" and "resoudre" run them: 500 or 1,000 clues
// true in one solution, the same with one false clue after them, and ten
// clues written 600 times over. Targets: under 1 s each with 500 clues, and
// the ten clues repeated as fast as the ten.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EnigmesBench.hpp"
#include "IndicesNombreux.hpp"
#include "Marquage.hpp"
#include "indices/Carnet.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::bench {
namespace {

constexpr std::uint64_t kGraine = 1;

struct TCarnetBench {
    TDocGrille Doc = GrilleBlanche();
    std::string Texte;
};

// nombre true clues, then the false one when asked.
TCarnetBench CarnetVrai(int nombre, bool avecFaux) {
    TCarnetBench c;
    essais::TIndicesNombreux tirage = essais::TirerIndicesVrais(kGraine, nombre);
    if (avecFaux) {
        tirage.Vrais.push_back(essais::TirerIndiceFaux(kGraine, tirage.Solution));
    }
    c.Texte = essais::TexteCarnet(c.Doc, tirage.Vrais);
    return c;
}

indices::TIndicesRetenus Retenus(const TCarnetBench& c) {
    return indices::IndicesRetenus(indices::TCarnet::Lire(c.Texte, c.Doc));
}

// Arguments: the true clues, and 1 when the false one follows them.
void BM_VerifierCarnet(benchmark::State& state) {
    const TCarnetBench c = CarnetVrai(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const auto retenus = Retenus(c);
        benchmark::DoNotOptimize(solveur::VerifierGrille(c.Doc, retenus.Indices).Conflit.size());
    }
}
BENCHMARK(BM_VerifierCarnet)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

// The first step from the blank board, or why there is none.
void BM_IndiceCarnet(benchmark::State& state) {
    const TCarnetBench c = CarnetVrai(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const auto retenus = Retenus(c);
        benchmark::DoNotOptimize(solveur::EtapeSuivante(c.Doc, retenus.Indices).Message.size());
    }
}
BENCHMARK(BM_IndiceCarnet)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

// From the blank board to the solution; arguments: the clues, and 1 for the
// three automatic rules ("play" runs without them unless asked). The counter
// is the steps applied.
void BM_ResoudreCarnet(benchmark::State& state) {
    const TCarnetBench c = CarnetVrai(static_cast<int>(state.range(0)), false);
    const bool regles = state.range(1) != 0;
    std::size_t etapes = 0;
    for (auto _ : state) {
        const auto retenus = Retenus(c);
        TDocGrille doc = c.Doc;
        etapes =
            solveur::Resoudre(doc, retenus.Indices, TRegles{regles, regles, regles}).Etapes.size();
    }
    state.counters["etapes"] = static_cast<double>(etapes);
}
BENCHMARK(BM_ResoudreCarnet)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

// Ten clues, each written as many times as the argument says, one after the
// other; the counter is the clues the solver is given.
void BM_VerifierCarnetRepete(benchmark::State& state) {
    const std::vector<indices::TIndiceGrille> dix = essais::TirerIndicesVrais(kGraine, 10).Vrais;
    std::vector<indices::TIndiceGrille> liste;
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        liste.insert(liste.end(), dix.begin(), dix.end());
    }
    TCarnetBench c;
    c.Texte = essais::TexteCarnet(c.Doc, liste);
    std::size_t retenus = 0;
    for (auto _ : state) {
        const auto r = Retenus(c);
        retenus = r.Indices.size();
        benchmark::DoNotOptimize(solveur::VerifierGrille(c.Doc, r.Indices).Nombre);
    }
    state.counters["indices"] = static_cast<double>(retenus);
}
BENCHMARK(BM_VerifierCarnetRepete)->Arg(1)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::bench
