// Generation on every shape: for one shape (4x5 unless given), seeds 1 to N
// (20 unless given), themes in turn, each Force or the one given, the median
// and worst time to make a puzzle, the median number of clues and of puzzles
// drawn. A puzzle not made within the limit (60 s unless given) is cancelled
// and counted apart. Not Google Benchmark: one table.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Forme.hpp"
#include "generateur/FormesTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace {

using namespace amarovelis;
using namespace amarovelis::generateur;

template <typename T>
T Mediane(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

// One puzzle, cancelled past the limit; its time, or nothing.
std::optional<TGrilleGeneree> GenererAvecLimite(const TTheme& theme, TForme forme, int force,
                                                std::uint64_t graine, long limiteMs) {
    TSuiviTirages suivi;
    std::mutex verrou;
    std::condition_variable fin;
    bool fini = false;
    std::thread garde([&] {
        std::unique_lock<std::mutex> attente(verrou);
        if (!fin.wait_for(attente, std::chrono::milliseconds(limiteMs), [&] { return fini; })) {
            suivi.Annule = true;
        }
    });
    std::optional<TGrilleGeneree> grille = Generer(theme, forme, force, graine, &suivi);
    {
        const std::lock_guard<std::mutex> verrouille(verrou);
        fini = true;
    }
    fin.notify_one();
    garde.join();
    return grille;
}

}  // namespace

int main(int argc, char** argv) {
    int k = 4;
    int n = 5;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &k, &n) != 2) {
        k = 0;
    }
    const long graines = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20;
    const long seule = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 0;
    const long limite = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 60'000;
    const std::optional<TForme> forme = TForme::Creer(k, n);
    if (!forme || !FormeGeneree(*forme) || graines < 1 || seule < 0 || seule > kForceMaximum ||
        limite < 1) {
        std::fprintf(stderr, "usage: %s [KxN [GRAINES [FORCE [LIMITE_MS]]]]\n", argv[0]);
        return 2;
    }
    std::vector<const TTheme*> themes;
    for (const TTheme& theme : Themes()) {
        if (ThemeOffre(theme, *forme)) {
            themes.push_back(&theme);
        }
    }
    std::printf("Forme %d x %d, graines 1 à %ld\n", k, n, graines);
    std::printf("Force  ms-mediane  ms-pire  indices  essais  annulees\n");
    for (int force = kForceMinimum; force <= kForceMaximum; ++force) {
        if (seule != 0 && force != seule) {
            continue;
        }
        std::vector<double> ms;
        std::vector<int> indices, essais;
        int annulees = 0;
        for (long g = 1; g <= graines; ++g) {
            const auto graine = static_cast<std::uint64_t>(g);
            const TTheme& theme = *themes[static_cast<std::size_t>(graine % themes.size())];
            const auto debut = std::chrono::steady_clock::now();
            const std::optional<TGrilleGeneree> grille =
                GenererAvecLimite(theme, *forme, force, graine, limite);
            const std::chrono::duration<double, std::milli> duree =
                std::chrono::steady_clock::now() - debut;
            ms.push_back(duree.count());
            if (!grille) {
                ++annulees;
                continue;
            }
            indices.push_back(static_cast<int>(grille->Indices.size()));
            essais.push_back(grille->Essais);
        }
        std::printf("%5d  %10.0f  %7.0f  %7d  %6d  %8d\n", force, Mediane(ms),
                    *std::max_element(ms.begin(), ms.end()), indices.empty() ? 0 : Mediane(indices),
                    essais.empty() ? 0 : Mediane(essais), annulees);
        std::fflush(stdout);
    }
    return 0;
}
