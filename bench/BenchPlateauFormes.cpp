// The board of the larger shapes after a command, worst case: every name at
// its 22 characters, the journal nearly full, a partner in every summary cell
// that can hold one, then a "Oui" with the three rules and a full redraw of
// the board at the cell side the window gives that shape and at 20 pixels.
// The window redraws only the changed cells after a command; the full
// drawing bounds it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <string>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "GeometriePlateau.hpp"
#include "Journal.hpp"
#include "Partie.hpp"

namespace amarovelis::bench {
namespace {

struct TPlateauCharge {
    TDocGrille Avant;
    TCellule Commande;
};

// Moves up to this many leave room for the rules of the command.
constexpr int kCoupsAvant = 520;

TPlateauCharge PlateauCharge(TForme forme) {
    TDocGrille doc;
    doc.Forme = forme;
    doc.Titre = "Plateau charge";
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        doc.Rubrique(r) = "Rubrique " + std::to_string(r) + " >";
        for (int e = 1; e <= forme.Elements(); ++e) {
            std::string nom = "Element long r" + std::to_string(r) + " e" + std::to_string(e);
            nom.resize(22, 'x');
            doc.Element(r, e) = nom;
        }
    }
    ReinitialiserMarques(doc);
    ReinitialiserJournal(doc);
    TPartie partie(doc, {});
    const int n = forme.Elements();
    // The diagonal of category 1's zones: a partner in every summary cell.
    for (int z = 1; z < forme.Rubriques(); ++z) {
        for (int i = 1; i < n; ++i) {
            partie.Marquer(kOui, {z, i, i}, TRegles{});
        }
    }
    // Then "N" wherever a mark can go, last row of the last zone left blank
    // for the command.
    const TCellule commande{NombreZones(forme), n, 1};
    for (int z = 1; z <= NombreZones(forme) && partie.Document().NombreCoups() < kCoupsAvant; ++z) {
        for (int l = 1; l <= n && partie.Document().NombreCoups() < kCoupsAvant; ++l) {
            for (int c = 1; c <= n && partie.Document().NombreCoups() < kCoupsAvant; ++c) {
                const TCellule cellule{z, l, c};
                if (partie.Document().Case(cellule) == kBlanc && cellule.Ligne != commande.Ligne) {
                    partie.Marquer(kNon, cellule, TRegles{});
                }
            }
        }
    }
    return {partie.Document(), commande};
}

// Each figure the median of ten runs: a redraw is short, and one run alone
// is noise.
void Repeter(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

void RedessinerApresCommande(benchmark::State& etat, TForme forme, int tailleCase) {
    const TPlateauCharge plateau = PlateauCharge(forme);
    const TGeometriePlateau geometrie(forme, tailleCase);
    QImage image = NouvelleImagePlateau(geometrie);
    int coups = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(plateau.Avant, {});
        etat.ResumeTiming();
        coups = partie.Marquer(kOui, plateau.Commande, TRegles{true, true, true}).CoupsEcrits;
        QPainter peintre(&image);
        DessinerPlateau(peintre, partie.Document(), geometrie);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups_donnes"] = plateau.Avant.NombreCoups();
    etat.counters["coups_de_la_commande"] = coups;
    etat.counters["case"] = geometrie.TailleCase();
}

// The drawing alone, on the same board, to tell the two costs apart.
void DessinerSeulement(benchmark::State& etat, TForme forme) {
    const TPlateauCharge plateau = PlateauCharge(forme);
    const TGeometriePlateau geometrie(forme,
                                      TailleCaseAjustee(forme, kLargeurPlateau, kHauteurPlateau));
    QImage image = NouvelleImagePlateau(geometrie);
    for (auto _ : etat) {
        QPainter peintre(&image);
        DessinerPlateau(peintre, plateau.Avant, geometrie);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(DessinerSeulement, 5x6, TForme(5, 6))->Apply(Repeter);
BENCHMARK_CAPTURE(DessinerSeulement, 6x8, TForme(6, 8))->Apply(Repeter);

// What the window draws after a command: the summary table and the changed
// cells, through a clip, on the board's picture at the window's cell side.
void RedessinerCasesChangees(benchmark::State& etat, TForme forme) {
    const TPlateauCharge plateau = PlateauCharge(forme);
    const TGeometriePlateau geometrie(forme,
                                      TailleCaseAjustee(forme, kLargeurPlateau, kHauteurPlateau));
    QImage image = NouvelleImagePlateau(geometrie);
    int coups = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        TPartie partie(plateau.Avant, {});
        etat.ResumeTiming();
        const TResultatCommande r =
            partie.Marquer(kOui, plateau.Commande, TRegles{true, true, true});
        coups = r.CoupsEcrits;
        QRegion region(RectangleTableau(geometrie));
        for (int k = plateau.Avant.IndexJournal; k < partie.Document().IndexJournal; ++k) {
            const auto coup = DecoderCoup(partie.Document().Entree(k).str(), forme);
            if (coup) {
                region += RectangleCase(geometrie, coup->Cellule);
            }
        }
        QPainter peintre(&image);
        peintre.setClipRegion(region);
        DessinerPlateau(peintre, partie.Document(), geometrie);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["coups_de_la_commande"] = coups;
}

BENCHMARK_CAPTURE(RedessinerCasesChangees, 5x6, TForme(5, 6))->Apply(Repeter);
BENCHMARK_CAPTURE(RedessinerCasesChangees, 6x8, TForme(6, 8))->Apply(Repeter);

BENCHMARK_CAPTURE(RedessinerApresCommande, 5x6, TForme(5, 6),
                  TailleCaseAjustee(TForme(5, 6), kLargeurPlateau, kHauteurPlateau))
    ->Apply(Repeter);
BENCHMARK_CAPTURE(RedessinerApresCommande, 5x6_cases20, TForme(5, 6), kTailleCase)->Apply(Repeter);
BENCHMARK_CAPTURE(RedessinerApresCommande, 6x8, TForme(6, 8),
                  TailleCaseAjustee(TForme(6, 8), kLargeurPlateau, kHauteurPlateau))
    ->Apply(Repeter);
BENCHMARK_CAPTURE(RedessinerApresCommande, 6x8_cases20, TForme(6, 8), kTailleCase)->Apply(Repeter);

}  // namespace
}  // namespace amarovelis::bench
