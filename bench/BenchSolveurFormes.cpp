// The step finder and a whole resolution on grids of 5 x 6 and 6 x 8, against
// their targets: one step under 16 ms on 5 x 6 and under 50 ms on 6 x 8, a
// whole "resoudre" under 500 ms on 5 x 6. The puzzles are drawn as the
// solver's tests draw them: a random solution, then random true clues of
// every kind but "va avec" (which single clues mostly solve) until one
// solution is left, cut to the clues needed; fixed seeds (four on 5 x 6, one
// on 6 x 8, whose setup alone takes minutes), the worst of them measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <variant>
#include <vector>

#include "Enigmes.hpp"
#include "EnigmesBench.hpp"
#include "Marquage.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::bench {
namespace {

std::uint64_t Graines(TForme forme) {
    return forme.Rubriques() * forme.Elements() > 30 ? 1 : 4;
}

TEnigme EnigmeDeForme(TForme forme, std::uint64_t graine) {
    std::mt19937_64 g(graine);
    const solveur::TSolution s = essais::SolutionAleatoire(g, forme);
    TEnigme enigme{essais::GrilleNommee(forme), {}};
    while (solveur::CompterSolutions(enigme.Plateau, enigme.Indices, 2).Nombre != 1) {
        const indices::TIndiceGrille indice = essais::IndiceAleatoire(g, s);
        const auto* v = std::get_if<indices::TIndiceVraiFaux>(&indice);
        if (v == nullptr || v->Relation != TRelation::Vrai) {
            enigme.Indices.push_back(indice);
        }
    }
    enigme.Indices = essais::Reduire(enigme.Indices, forme);
    return enigme;
}

double Millisecondes(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The board of the slowest step over the seeds' resolutions, with the rules
// ticked, as the window's "Résoudre pas à pas" goes; and the puzzle whose
// whole resolution, as the companion's "resoudre" makes it, is the slowest.
struct TPires {
    TEnigme Etape;
    TEnigme Resolution;
    int Etapes = 0;
};

const TPires& Pires(TForme forme) {
    static std::map<std::pair<int, int>, TPires> cache;
    const auto cle = std::pair{forme.Rubriques(), forme.Elements()};
    if (const auto it = cache.find(cle); it != cache.end()) {
        return it->second;
    }
    TPires pires;
    double etape = -1;
    double resolution = -1;
    for (std::uint64_t graine = 1; graine <= Graines(forme); ++graine) {
        const TEnigme enigme = EnigmeDeForme(forme, graine);
        TDocGrille doc = enigme.Plateau;
        TMarqueur marqueur(doc, TRegles{true, true, true});
        for (;;) {
            const TDocGrille avant = doc;
            const auto debut = std::chrono::steady_clock::now();
            const auto r = solveur::EtapeSuivante(doc, enigme.Indices);
            const double duree = Millisecondes(std::chrono::steady_clock::now() - debut);
            if (duree > etape) {
                etape = duree;
                pires.Etape = {avant, enigme.Indices};
            }
            if (r.Issue != solveur::TIssueEtape::Etape) {
                break;
            }
            solveur::AppliquerEtape(marqueur, *r.Etape);
        }
        TDocGrille copie = enigme.Plateau;
        const auto debut = std::chrono::steady_clock::now();
        const auto toute = solveur::Resoudre(copie, enigme.Indices, TRegles{});
        const double duree = Millisecondes(std::chrono::steady_clock::now() - debut);
        if (duree > resolution) {
            resolution = duree;
            pires.Resolution = enigme;
            pires.Etapes = static_cast<int>(toute.Etapes.size());
        }
    }
    return cache.emplace(cle, std::move(pires)).first->second;
}

void BM_PireEtapeForme(benchmark::State& state, int rubriques, int elements) {
    const TEnigme& enigme = Pires(TForme(rubriques, elements)).Etape;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveur::EtapeSuivante(enigme.Plateau, enigme.Indices).Issue);
    }
    state.counters["indices"] = static_cast<double>(enigme.Indices.size());
}
BENCHMARK_CAPTURE(BM_PireEtapeForme, 5x6, 5, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PireEtapeForme, 6x8, 6, 8)->Unit(benchmark::kMillisecond);

// Without automatic rules, every mark a step, as "amarovelis-grd resoudre".
void BM_PireResolutionForme(benchmark::State& state, int rubriques, int elements) {
    const TPires& pires = Pires(TForme(rubriques, elements));
    for (auto _ : state) {
        TDocGrille doc = pires.Resolution.Plateau;
        benchmark::DoNotOptimize(
            solveur::Resoudre(doc, pires.Resolution.Indices, TRegles{}).Etapes.size());
    }
    state.counters["etapes"] = pires.Etapes;
    state.counters["indices"] = static_cast<double>(pires.Resolution.Indices.size());
}
BENCHMARK_CAPTURE(BM_PireResolutionForme, 5x6, 5, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amarovelis::bench
