// The draws of a puzzle shared among the processor's cores. Draw j has its
// own random source, drawn from the seed and j alone, and the puzzle kept is
// that of the smallest j that gives one: the same, byte for byte, whatever
// the number of cores and the threads' timing.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace amarovelis::generateur {

template <typename T>
struct TTirage {
    // Puzzles drawn and graded in this draw.
    int Essais = 0;
    // The puzzle, when one has the Force asked.
    std::optional<T> Resultat;
};

template <typename T>
struct TPremierTirage {
    T Resultat;
    // Puzzles drawn in the draws up to the winning one, included.
    int Essais = 0;
};

// The source of draw j of a seed: every bit of both stirred (splitmix64), so
// that neighbouring seeds and draws share nothing.
std::uint64_t GraineDuTirage(std::uint64_t graine, std::uint64_t j);

namespace parallele {

// More threads than this bring little: a draw is short, the puzzle often
// among the first few.
constexpr unsigned kFilsMaximum = 8;

unsigned FilsParDefaut();

}  // namespace parallele

// Tells a draw that a draw before it has given a result: its own would not be
// kept, and it may stop where it stands.
using TInutile = std::function<bool()>;

// Calls tirer(0), tirer(1)... on fils threads (0: as many as the machine has
// cores, up to a few) until a draw gives a result; every draw before it is
// made too. tirer is called from several threads at once.
template <typename T>
TPremierTirage<T> PremierTirage(
    const std::function<TTirage<T>(std::uint64_t, const TInutile&)>& tirer, unsigned fils = 0) {
    std::atomic<std::uint64_t> prochain{0};
    std::mutex verrou;
    // Under the lock: the smallest winning draw so far, its result, and
    // every draw's count of puzzles.
    std::optional<std::uint64_t> gagnant;
    std::optional<T> resultat;
    std::map<std::uint64_t, int> essais;
    // The winner so far, for draws to read without the lock.
    std::atomic<std::uint64_t> premierGagnant{std::numeric_limits<std::uint64_t>::max()};
    const auto travailler = [&] {
        for (;;) {
            const std::uint64_t j = prochain.fetch_add(1);
            {
                const std::lock_guard<std::mutex> garde(verrou);
                // Draws are handed out in order: all those before a winner
                // are taken already.
                if (gagnant && j > *gagnant) {
                    return;
                }
            }
            TTirage<T> tirage =
                tirer(j, [&premierGagnant, j] { return premierGagnant.load() < j; });
            const std::lock_guard<std::mutex> garde(verrou);
            essais[j] = tirage.Essais;
            if (tirage.Resultat && (!gagnant || j < *gagnant)) {
                gagnant = j;
                premierGagnant.store(j);
                resultat = std::move(tirage.Resultat);
            }
        }
    };
    const unsigned nombre =
        std::clamp(fils == 0 ? parallele::FilsParDefaut() : fils, 1U, parallele::kFilsMaximum);
    {
        std::vector<std::jthread> autres;
        for (unsigned k = 1; k < nombre; ++k) {
            autres.emplace_back(travailler);
        }
        travailler();
    }
    TPremierTirage<T> premier{std::move(*resultat), 0};
    for (const auto& [j, n] : essais) {
        if (j <= *gagnant) {
            premier.Essais += n;
        }
    }
    return premier;
}

}  // namespace amarovelis::generateur
