// The clue assistants' whole placement: the longest list each can place, with
// all three rules, then the one board drawing the main window does after it.
// Three boards: the sample grid without moves, with its own moves, and one
// mark away from a solution, where the first mark starts the longest chain.
#include <benchmark/benchmark.h>

#include "ApercuPaires.hpp"
#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "DessinPlateau.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"
#include "Journal.hpp"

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

// What the main window's placement does: every pair through "Oui" or "Non"
// with the rules, then one drawing.
void PlacerEtDessiner(TDocGrille& doc, const std::vector<TPaireMarquee>& paires, QImage& image) {
    TMarqueur marqueur(doc, kToutesLesRegles);
    const TPlacerCase placer = [&marqueur](const TCellule& cellule, TMarque marque) {
        marque == kOui ? marqueur.Oui(cellule) : marqueur.Non(cellule);
    };
    for (const TPaireMarquee& paire : paires) {
        PlacerParNoms(doc, paire.Premier, paire.Second, paire.Marque, placer);
    }
    DessinerPlateau(image, doc);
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
    TDocGrille doc;
    for (auto _ : etat) {
        etat.PauseTiming();
        doc = depart;
        etat.ResumeTiming();
        PlacerEtDessiner(doc, PairesOuiNon(saisie), image);
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups"] = doc.NombreCoups() - depart.NombreCoups();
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
    TDocGrille doc;
    std::size_t items = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        doc = depart;
        etat.ResumeTiming();
        const TRechercheChrono recherche = RechercherIndices(doc, saisie);
        const std::vector<TPaireMarquee> paires = PairesChrono(recherche.Non);
        benchmark::DoNotOptimize(ApercuPaires(doc, paires).Cibles.data());
        PlacerEtDessiner(doc, paires, image);
        benchmark::DoNotOptimize(image.constBits());
        items = paires.size();
    }
    etat.counters["items"] = static_cast<double>(items);
    etat.counters["coups"] = doc.NombreCoups() - depart.NombreCoups();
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
