// Each assistant's whole placement on the 5 x 6 and 6 x 8 grids: its search,
// the one session command that places every proposal with all three rules,
// and the search that follows. The case measured is the longest list found
// over many boards that agree with a hidden solution and clues true in it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "FormesEssais.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "indices/Placement.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::bench {
namespace {

constexpr TRegles kToutesRegles{true, true, true};
constexpr int kDeductions = 4;

struct TPireCas {
    TDocGrille Doc;
    std::optional<indices::TIndiceGrille> Indice;
    std::size_t Longueur = 0;
};

std::vector<indices::TProposition> Proposer(const TDocGrille& doc,
                                            const std::optional<indices::TIndiceGrille>& indice) {
    return indice ? indices::Propositions(*indice, doc) : indices::PropositionsDeductions(doc);
}

// The longest list over boards of every density; for the deductions, also a
// board with a closed pair of rows and one of columns in every zone.
TPireCas PireCas(TForme forme, int genre) {
    TPireCas pire;
    std::mt19937_64 hasard(static_cast<std::uint64_t>(forme.Rubriques() * 10 + genre));
    for (int essai = 0; essai < 3000; ++essai) {
        TDocGrille doc = essais::GrilleOrdonnee(forme);
        const essais::TSolution cachee = essais::SolutionAuHasard(forme, hasard);
        essais::PoserPlateauAuHasard(doc, cachee, 10 + 70 * (essai % 8) / 7, hasard);
        std::optional<indices::TIndiceGrille> indice;
        if (genre != kDeductions) {
            indice = essais::IndiceAuHasard(doc, cachee, genre, hasard);
        }
        if (const std::size_t n = Proposer(doc, indice).size(); n > pire.Longueur) {
            pire = {doc, indice, n};
        }
    }
    if (genre == kDeductions) {
        TDocGrille doc = essais::GrilleOrdonnee(forme);
        const int n = forme.Elements();
        for (int z = 1; z <= doc.NombreZones(); ++z) {
            for (int c = 3; c <= n; ++c) {
                doc.Case({z, 1, c}) = kNon;
                doc.Case({z, 2, c}) = kNon;
            }
            for (int l = 3; l <= n - 2; ++l) {
                doc.Case({z, l, n - 1}) = kNon;
                doc.Case({z, l, n}) = kNon;
            }
        }
        if (const std::size_t longueur = Proposer(doc, {}).size(); longueur > pire.Longueur) {
            pire = {doc, std::nullopt, longueur};
        }
    }
    return pire;
}

// "Placer" as the dialog's button gives it: one command, then the search that
// follows (the gap's with the dialog's working fields, the deductions').
void BM_PlacementAssistant(benchmark::State& etat) {
    const TForme forme(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
    const int genre = static_cast<int>(etat.range(2));
    const TPireCas pire = PireCas(forme, genre);
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(pire.Doc, {});
        TEtatEcart etatEcart;
        etat.ResumeTiming();
        const std::vector<indices::TProposition> propositions =
            Proposer(partie.Document(), pire.Indice);
        indices::TSuitePlacement suite;
        if (genre == kDeductions) {
            suite = indices::SuiteDeductions();
        } else if (const auto* ecart = std::get_if<indices::TIndiceEcart>(&*pire.Indice)) {
            suite = indices::SuiteEcart(*ecart, etatEcart);
        }
        const indices::TResultatPlacement resultat =
            partie.PlacerPropositions(propositions, kToutesRegles, pire.Indice, suite);
        benchmark::DoNotOptimize(resultat.Suite.size());
        if (genre != kDeductions && genre != 2) {
            benchmark::DoNotOptimize(Proposer(partie.Document(), pire.Indice).size());
        }
    }
    etat.counters["propositions"] = static_cast<double>(pire.Longueur);
}

void Formes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"k", "n", "assistant"});
    for (const auto& [k, n] : {std::pair{5, 6}, std::pair{6, 8}}) {
        for (int genre = 0; genre <= kDeductions; ++genre) {
            b->Args({k, n, genre});
        }
    }
}

BENCHMARK(BM_PlacementAssistant)
    ->Apply(Formes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
