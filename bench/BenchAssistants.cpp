// The clue assistants' whole placement: the longest list each can place, with
// all three rules, then the one board drawing the main window does after it.
// Three boards: the sample grid without moves, with its own moves, and one
// mark away from a solution, where the first mark starts the longest chain.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ApercuPaires.hpp"
#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Homonymes.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Partie.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::bench {
namespace {

TDocGrille Plateau(std::int64_t choix) {
    if (choix == 2) {
        return PireCascade().Avant;
    }
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    if (choix == 0) {
        ReinitialiserJournal(doc);
    }
    RejouerJournal(doc);
    return doc;
}

const TRegles kToutesLesRegles{true, true, true};

// What the main window's placement does: the session places the clue's
// proposals through "Oui" or "Non" with the rules, then the board is drawn once.
int PlacerEtDessiner(const TDocGrille& depart, const indices::TIndiceGrille& indice, QImage& image,
                     benchmark::State& etat) {
    etat.PauseTiming();
    TPartie partie(depart, {});
    etat.ResumeTiming();
    const int coups =
        partie.PlacerPropositions(indices::Propositions(indice, depart), kToutesLesRegles)
            .Commande.CoupsEcrits;
    DessinerPlateau(image, partie.Document());
    return coups;
}

// "Plus petit (<)" than the first age: N on all five ages of Bruno.
void BM_PlacerVraiFaux(benchmark::State& etat) {
    const TDocGrille depart = Plateau(etat.range(0));
    const indices::TIndiceVraiFaux indice{{1, 2}, TRelation::PlusPetit, {4, 1}};
    QImage image = NouvelleImagePlateau();
    int coups = 0;
    for (auto _ : etat) {
        coups = PlacerEtDessiner(depart, indice, image, etat);
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups"] = coups;
}
BENCHMARK(BM_PlacerVraiFaux)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Both distances "2": the fifteen pairs of the longest list, searched,
// outlined, placed and drawn.
void BM_PlacerChrono(benchmark::State& etat) {
    const TDocGrille depart = Plateau(etat.range(0));
    const indices::TIndiceChrono indice{4,      {1, 2},          TDistance::Deux,
                                        {2, 3}, TDistance::Deux, {3, 2}};
    QImage image = NouvelleImagePlateau();
    int coups = 0;
    std::size_t items = 0;
    for (auto _ : etat) {
        const TRechercheChrono recherche = RechercherIndicesMontres(depart, indice);
        std::vector<TPaireTypee> paires;
        for (const TNonChrono& non : recherche.Non) {
            paires.push_back({non.Premier, non.Second, kNon, non.Cellule});
        }
        benchmark::DoNotOptimize(ApercuPaires(depart, paires).Cibles.data());
        coups = PlacerEtDessiner(depart, indice, image, etat);
        benchmark::DoNotOptimize(image.constBits());
        items = paires.size();
    }
    etat.counters["items"] = static_cast<double>(items);
    etat.counters["coups"] = coups;
}
BENCHMARK(BM_PlacerChrono)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
