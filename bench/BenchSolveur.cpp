// The solver and the step finder against their targets: the worst case of
// the search 50 ms, a typical puzzle's check 5 ms, one step on the hardest
// puzzle 16 ms, a whole resolution 200 ms, the check of a step 1 ms.
#include <benchmark/benchmark.h>

#include "EnigmesBench.hpp"
#include "Marquage.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/Verification.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis::bench {
namespace {

void BM_SolveurPireCas(benchmark::State& state) {
    const TDocGrille doc = GrilleBlanche();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveur::CompterSolutions(doc, {}, 2'000'000).Nombre);
    }
}
BENCHMARK(BM_SolveurPireCas)->Unit(benchmark::kMillisecond);

void BM_VerifierEnigmeTypique(benchmark::State& state) {
    const TEnigme enigme = EnigmeTypique();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveur::VerifierGrille(enigme.Plateau, enigme.Indices).Nombre);
    }
}
BENCHMARK(BM_VerifierEnigmeTypique)->Unit(benchmark::kMillisecond);

// The slowest step of the hardest puzzle's resolution, on the board it is
// found from.
void BM_EtapeEnigmeDifficile(benchmark::State& state) {
    const TEnigme enigme = EnigmeDifficile();
    TDocGrille doc = enigme.Plateau;
    TDocGrille pire = doc;
    TMarqueur marqueur(doc, TRegles{true, true, true});
    for (;;) {
        const auto r = solveur::EtapeSuivante(doc, enigme.Indices);
        if (r.Issue != solveur::TIssueEtape::Etape) {
            break;
        }
        if (r.Etape->Genre >= solveur::TGenreEtape::Hypothese) {
            pire = doc;
            break;
        }
        solveur::AppliquerEtape(marqueur, *r.Etape);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveur::EtapeSuivante(pire, enigme.Indices).Issue);
    }
}
BENCHMARK(BM_EtapeEnigmeDifficile)->Unit(benchmark::kMillisecond);

void BM_ResoudreEnigmeDifficile(benchmark::State& state) {
    const TEnigme enigme = EnigmeDifficile();
    for (auto _ : state) {
        TDocGrille doc = enigme.Plateau;
        benchmark::DoNotOptimize(
            solveur::Resoudre(doc, enigme.Indices, TRegles{true, true, true}).Etapes.size());
    }
}
BENCHMARK(BM_ResoudreEnigmeDifficile)->Unit(benchmark::kMillisecond);

void BM_ResoudreEnigmeTypique(benchmark::State& state) {
    const TEnigme enigme = EnigmeTypique();
    for (auto _ : state) {
        TDocGrille doc = enigme.Plateau;
        benchmark::DoNotOptimize(
            solveur::Resoudre(doc, enigme.Indices, TRegles{true, true, true}).Etapes.size());
    }
}
BENCHMARK(BM_ResoudreEnigmeTypique)->Unit(benchmark::kMillisecond);

// Every step of the hardest puzzle's resolution checked once; the figure is
// per step (items), and the slowest kind, the hypotheses, on its own.
void BM_VerifierEtapes(benchmark::State& state, bool hypotheses) {
    const TEnigme enigme = EnigmeDifficile();
    TDocGrille doc = enigme.Plateau;
    std::vector<solveur::TEtape> etapes;
    for (solveur::TEtape& e :
         solveur::Resoudre(doc, enigme.Indices, TRegles{true, true, true}).Etapes) {
        if (!hypotheses || e.Genre >= solveur::TGenreEtape::Hypothese) {
            etapes.push_back(std::move(e));
        }
    }
    for (auto _ : state) {
        for (const solveur::TEtape& e : etapes) {
            benchmark::DoNotOptimize(
                solveur::VerifierEtape(enigme.Plateau.Forme, e, enigme.Indices));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(etapes.size()));
}
BENCHMARK_CAPTURE(BM_VerifierEtapes, toutes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerifierEtapes, hypotheses, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::bench
