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
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Partie.hpp"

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

// What the main window's placement does: the session places every pair
// through "Oui" or "Non" with the rules, then the board is drawn once.
int PlacerEtDessiner(const TDocGrille& depart, const std::vector<TPaireMarquee>& paires,
                     QImage& image, benchmark::State& etat) {
    etat.PauseTiming();
    TPartie partie(depart, {});
    etat.ResumeTiming();
    const int coups = partie.PlacerPaires(paires, kToutesLesRegles).CoupsEcrits;
    DessinerPlateau(image, partie.Document());
    return coups;
}

// "Plus petit (<)" than the first age: N on all five ages of Bruno.
void BM_PlacerVraiFaux(benchmark::State& etat) {
    const TDocGrille depart = Plateau(etat.range(0));
    TSaisieOuiNon saisie;
    saisie.RubriquePetit = depart.Rubrique(1).str();
    saisie.ElementPetit = depart.Element(1, 2).str();
    saisie.Relation = TRelation::PlusPetit;
    saisie.RubriqueMoyen = depart.Rubrique(4).str();
    saisie.ElementsMoyen = ElementsRubrique(depart, 4);
    saisie.ChoixMoyen = 0;
    QImage image = NouvelleImagePlateau();
    int coups = 0;
    for (auto _ : etat) {
        coups = PlacerEtDessiner(depart, PairesOuiNon(saisie), image, etat);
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
    TSaisieChrono saisie;
    saisie.Chrono = depart.Rubrique(4).str();
    saisie.RubriqueP = depart.Rubrique(1).str();
    saisie.ElementP = depart.Element(1, 2).str();
    saisie.RubriqueM = depart.Rubrique(2).str();
    saisie.ElementM = depart.Element(2, 3).str();
    saisie.RubriqueG = depart.Rubrique(3).str();
    saisie.ElementG = depart.Element(3, 2).str();
    saisie.Moins = TDistance::Deux;
    saisie.Plus = TDistance::Deux;
    QImage image = NouvelleImagePlateau();
    int coups = 0;
    std::size_t items = 0;
    for (auto _ : etat) {
        const TRechercheChrono recherche = RechercherIndices(depart, saisie);
        const std::vector<TPaireMarquee> paires = PairesChrono(recherche.Non);
        benchmark::DoNotOptimize(ApercuPaires(depart, paires).Cibles.data());
        coups = PlacerEtDessiner(depart, paires, image, etat);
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
