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

// What another thread sees of a search under way, and how it stops it.
struct TSuiviTirages {
    // Set by the caller: the draws stop where they stand, and no result is
    // given.
    std::atomic<bool> Annule{false};
    // Puzzles drawn and graded so far, every draw counted as it ends.
    std::atomic<int> Essais{0};
};

// Calls tirer(0), tirer(1)... on fils threads (0: as many as the machine has
// cores, up to a few) until a draw gives a result; every draw before it is
// made too. tirer is called from several threads at once. Nothing when suivi
// says the search is cancelled before a result is known, or when none of the
// first tirages draws gives one: the same for a seed on every machine.
template <typename T>
std::optional<TPremierTirage<T>> PremierTirageAnnulable(
    const std::function<TTirage<T>(std::uint64_t, const TInutile&)>& tirer, unsigned fils,
    TSuiviTirages* suivi, std::uint64_t tirages = std::numeric_limits<std::uint64_t>::max()) {
    std::atomic<std::uint64_t> prochain{0};
    std::mutex verrou;
    // Under the lock: the smallest winning draw so far, its result, and
    // every draw's count of puzzles.
    std::optional<std::uint64_t> gagnant;
    std::optional<T> resultat;
    std::map<std::uint64_t, int> essais;
    // The winner so far, for draws to read without the lock.
    std::atomic<std::uint64_t> premierGagnant{std::numeric_limits<std::uint64_t>::max()};
    const auto annule = [suivi] { return suivi != nullptr && suivi->Annule.load(); };
    const auto travailler = [&] {
        for (;;) {
            if (annule()) {
                return;
            }
            const std::uint64_t j = prochain.fetch_add(1);
            if (j >= tirages) {
                return;
            }
            {
                const std::lock_guard<std::mutex> garde(verrou);
                // Draws are handed out in order: all those before a winner
                // are taken already.
                if (gagnant && j > *gagnant) {
                    return;
                }
            }
            TTirage<T> tirage = tirer(
                j, [&premierGagnant, &annule, j] { return premierGagnant.load() < j || annule(); });
            if (suivi != nullptr) {
                suivi->Essais.fetch_add(tirage.Essais);
            }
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
    // Once cancelled, a draw before the winner may have stopped short: the
    // result would not be the one the seed gives.
    if (annule() || !resultat) {
        return std::nullopt;
    }
    TPremierTirage<T> premier{std::move(*resultat), 0};
    for (const auto& [j, n] : essais) {
        if (j <= *gagnant) {
            premier.Essais += n;
        }
    }
    return premier;
}

// The same, never cancelled.
template <typename T>
TPremierTirage<T> PremierTirage(
    const std::function<TTirage<T>(std::uint64_t, const TInutile&)>& tirer, unsigned fils = 0) {
    return std::move(*PremierTirageAnnulable<T>(tirer, fils, nullptr));
}

}  // namespace amarovelis::generateur
