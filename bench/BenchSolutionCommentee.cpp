// The commented solution against its target, 200 ms: the hardest puzzle the
// tests draw, and a generated Force 7 puzzle whose solving takes twenty
// hypotheses, whole and the commenting alone.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "EnigmesBench.hpp"
#include "Marquage.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/SolutionCommentee.hpp"

namespace amarovelis::bench {
namespace {

indices::TIndicesRetenus Retenus(const std::vector<indices::TIndiceGrille>& liste) {
    indices::TIndicesRetenus retenus;
    retenus.Indices = liste;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        retenus.Numeros.push_back(static_cast<int>(k) + 1);
    }
    return retenus;
}

void BM_SolutionCommenteeEnigmeDifficile(benchmark::State& state) {
    const TEnigme enigme = EnigmeDifficile();
    const indices::TIndicesRetenus retenus = Retenus(enigme.Indices);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solveur::TexteCommente(solveur::SolutionCommentee(enigme.Plateau, retenus)));
    }
}
BENCHMARK(BM_SolutionCommenteeEnigmeDifficile)->Unit(benchmark::kMillisecond);

void BM_SolutionCommenteeForceSept(benchmark::State& state) {
    const auto& themes = generateur::Themes();
    const generateur::TGrilleGeneree grille = generateur::Generer(themes.front(), 7, 1);
    const indices::TIndicesRetenus retenus = Retenus(grille.Indices);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solveur::TexteCommente(solveur::SolutionCommentee(grille.Document, retenus)));
    }
}
BENCHMARK(BM_SolutionCommenteeForceSept)->Unit(benchmark::kMillisecond);

// The commenting alone, on that puzzle's steps found once: what the
// commented solution adds to the resolution.
void BM_CommenterForceSept(benchmark::State& state) {
    const auto& themes = generateur::Themes();
    const generateur::TGrilleGeneree grille = generateur::Generer(themes.front(), 7, 1);
    TDocGrille fin = grille.Document;
    const solveur::TResolution resolution = solveur::Resoudre(fin, grille.Indices, TRegles{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solveur::TexteCommente(solveur::Commenter(grille.Document, resolution, fin)));
    }
}
BENCHMARK(BM_CommenterForceSept)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::bench
