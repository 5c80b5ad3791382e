// The gap and deductions assistants: the whole "Placer" of the longest list
// found on boards that agree with a hidden solution, with all three rules,
// the one board redraw of the placement and the search that follows it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstddef>
#include <random>
#include <vector>

#include "Deductions.hpp"
#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::bench {
namespace {

constexpr TRegles kToutesRegles{true, true, true};

// The zoo puzzle, no move, with "N" on a random share of the cells that the
// solution leaves out.
TDocGrille PlateauAuHasard(std::mt19937& hasard, double part) {
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    ReinitialiserJournal(doc);
    RejouerJournal(doc);
    std::bernoulli_distribution tirage(part);
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                if (!EstSolution({z, l, c}) && tirage(hasard)) {
                    doc.Case({z, l, c}) = kNon;
                }
            }
        }
    }
    return doc;
}

// Every zone with a closed pair of rows and one of columns: twelve items a
// zone, besides what the routes add.
TDocGrille PlateauPairesFermees() {
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    ReinitialiserJournal(doc);
    RejouerJournal(doc);
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int c = 3; c <= kTailleZone; ++c) {
            doc.Case({z, 1, c}) = kNon;
            doc.Case({z, 2, c}) = kNon;
        }
        doc.Case({z, 5, 4}) = kNon;
        doc.Case({z, 5, 5}) = kNon;
    }
    return doc;
}

// The placement as the dialog's button gives it: one session command for the
// whole list, the redraw of its notice, then the search that follows.
template <typename TChercher>
void MesurerPlacement(benchmark::State& etat, const TDocGrille& avant, TChercher chercher) {
    QImage image = NouvelleImagePlateau();
    std::size_t longueur = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(avant, {});
        etat.ResumeTiming();
        const std::vector<TTrouvaille> liste = chercher(partie.Document());
        partie.PlacerPropositions(indices::PropositionsDe(partie.Document(), liste), kToutesRegles);
        DessinerPlateau(image, partie.Document());
        benchmark::DoNotOptimize(chercher(partie.Document()).size());
        longueur = liste.size();
    }
    etat.counters["items"] = static_cast<double>(longueur);
}

void BM_PlacerDeductions(benchmark::State& etat) {
    // The longest list among many boards of every density and a board built
    // for closed pairs.
    std::mt19937 hasard(1234);
    TDocGrille pire = PlateauPairesFermees();
    std::size_t plusLongue = ChercherDeductions(pire).size();
    for (int essai = 0; essai < 20000; ++essai) {
        const TDocGrille doc = PlateauAuHasard(hasard, 0.2 + 0.6 * (essai % 7) / 6.0);
        if (const std::size_t n = ChercherDeductions(doc).size(); n > plusLongue) {
            plusLongue = n;
            pire = doc;
        }
    }
    MesurerPlacement(etat, pire, [](const TDocGrille& doc) { return ChercherDeductions(doc); });
}
BENCHMARK(BM_PlacerDeductions)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_PlacerEcart(benchmark::State& etat) {
    std::mt19937 hasard(4321);
    std::uniform_int_distribution<int> element(1, 5);
    std::uniform_int_distribution<int> rubrique(1, 3);
    std::uniform_int_distribution<int> ecart(0, 4);
    TDocGrille pire;
    indices::TIndiceEcart pireQuestion;
    std::size_t plusLongue = 0;
    for (int essai = 0; essai < 20000; ++essai) {
        const TDocGrille doc = PlateauAuHasard(hasard, 0.1 + 0.6 * (essai % 7) / 6.0);
        const indices::TIndiceEcart q{ecart(hasard),
                                      4,
                                      {rubrique(hasard), element(hasard)},
                                      {rubrique(hasard), element(hasard)},
                                      essai % 2 == 0};
        TEtatEcart etatEcart;
        std::vector<TTrouvaille> liste;
        ChercherEcart(doc, q, etatEcart, liste);
        if (liste.size() > plusLongue) {
            plusLongue = liste.size();
            pire = doc;
            pireQuestion = q;
        }
    }
    MesurerPlacement(etat, pire, [&pireQuestion](const TDocGrille& doc) {
        TEtatEcart etatEcart;
        std::vector<TTrouvaille> liste;
        ChercherEcart(doc, pireQuestion, etatEcart, liste);
        return liste;
    });
}
BENCHMARK(BM_PlacerEcart)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
