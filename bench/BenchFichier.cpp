// Opening and saving a grid file. Saving syncs the file to the disk before it
// replaces the old one, so its figure depends on the disk more than on us.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrillesBench.hpp"

namespace amarovelis::bench {
namespace {

// A fresh folder for the files a benchmark writes, removed afterwards.
class TDossier {
  public:
    TDossier() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "amarovelis-bench-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) {
            std::abort();
        }
        chemin_ = modele;
    }
    ~TDossier() {
        std::error_code erreur;
        std::filesystem::remove_all(chemin_, erreur);
    }
    TDossier(const TDossier&) = delete;
    TDossier& operator=(const TDossier&) = delete;
    std::string operator/(const char* nom) const { return (chemin_ / nom).string(); }

  private:
    std::filesystem::path chemin_;
};

void BM_ChargerPuisSauver(benchmark::State& etat) {
    const TDossier dossier;
    const std::string source = dossier / "zoo.GRD";
    std::filesystem::copy_file(CheminZoo(), source);
    TDocGrille doc;
    for (auto _ : etat) {
        ChargerFichier(source, doc);
        std::string nom = dossier / "copie.GRD";
        SauverFichier(nom, doc);
    }
}
BENCHMARK(BM_ChargerPuisSauver)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_Charger(benchmark::State& etat) {
    TDocGrille doc;
    for (auto _ : etat) {
        ChargerFichier(CheminZoo(), doc);
        benchmark::DoNotOptimize(doc.Titre);
    }
}
BENCHMARK(BM_Charger)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_Sauver(benchmark::State& etat) {
    const TDossier dossier;
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    for (auto _ : etat) {
        std::string nom = dossier / "copie.GRD";
        SauverFichier(nom, doc);
    }
}
BENCHMARK(BM_Sauver)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace amarovelis::bench
