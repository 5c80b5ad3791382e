// The board drawn again for a screen at 200 %, as every redraw does there, and
// the whole printout of "&Imprimer" to a PDF in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "DessinPlateau.hpp"
#include "GrillesBench.hpp"
#include "ImpressionGrille.hpp"
#include "Journal.hpp"
#include "MemoImprime.hpp"

namespace amarovelis::bench {
namespace {

// The journal is replayed and the image allocated before the loop, so the time covers only opening
// a painter, drawing and closing it; each pass paints over the same image.
void BM_RedessinerA200PourCent(benchmark::State& etat) {
    TDocGrille doc = GrilleDe599Coups();
    RejouerJournal(doc);
    QImage image(2 * kLargeurPlateau, 2 * kHauteurPlateau, QImage::Format_RGB32);
    // At ratio 2 the painter still works in board units: a point at (10, 10) lands on pixel (20,
    // 20).
    image.setDevicePixelRatio(2);
    for (auto _ : etat) {
        QPainter peintre(&image);
        DessinerPlateau(peintre, doc);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedessinerA200PourCent)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_ImprimerPdf(benchmark::State& etat) {
    TDocGrille doc = GrilleDe599Coups();
    RejouerJournal(doc);
    const TMemoImprime memo = MemoIndicesStandard(ParagraphesIndices(doc));
    for (auto _ : etat) {
        // Fresh for each pass, so no PDF is added to the last one. The buffer, writer and painter
        // each point to the object declared before them, so this order destroys them safely.
        QByteArray pdf;
        QBuffer tampon(&pdf);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&tampon);
        PreparerPagePdf(ecrivain);
        QPainter peintre(&ecrivain);
        ImprimerPages(peintre, ecrivain, doc, memo, 1, EchellesImpression(ecrivain, 96, 96));
        // Ending the painter writes the end of the PDF, so it has to come before the bytes are
        // read.
        peintre.end();
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BM_ImprimerPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
