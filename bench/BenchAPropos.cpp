// What each showing of the About window costs: the version read from the
// program file and the icon drawn at its size.
#include <benchmark/benchmark.h>

#include <QIcon>
#include <QSize>

#include "Images.hpp"
#include "VersionFichier.hpp"

namespace {

// The whole program file is the worst case: the most sections to walk.
void BM_VersionFichierProgramme(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(amarovelis::VersionFichier(AMAROVELIS_PROGRAMME));
    }
}
BENCHMARK(BM_VersionFichierProgramme)->Unit(benchmark::kMicrosecond)->Repetitions(10);

// The application's icon is made once at start; each showing takes its
// picture at the window's size.
void BM_IconeAPropos(benchmark::State& etat) {
    const QIcon icone = amarovelis::IconeAmarovelis();
    for (auto _ : etat) {
        benchmark::DoNotOptimize(icone.pixmap(QSize(41, 41)));
    }
}
BENCHMARK(BM_IconeAPropos)->Unit(benchmark::kMicrosecond)->Repetitions(10);

void BM_CreerIcone(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(amarovelis::IconeAmarovelis());
    }
}
BENCHMARK(BM_CreerIcone)->Unit(benchmark::kMicrosecond)->Repetitions(10);

}  // namespace
