// Draws shared among threads: the winner is the smallest draw that gives a
// result, with the puzzles of the draws before it, whatever the number of
// threads and however long each draw takes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "generateur/Parallele.hpp"

namespace amarovelis::generateur {
namespace {

TEST(Parallele, LeMemeGagnantQueSurUnSeulFil) {
    // Draw j succeeds when its stirred seed says so (one in nine, about);
    // draws take uneven times, so that threads finish out of order.
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        std::uint64_t attendu = 0;
        int essaisAttendus = 0;
        const auto reussit = [graine](std::uint64_t j) {
            return GraineDuTirage(graine, j) % 9 == 0;
        };
        for (;; ++attendu) {
            essaisAttendus += static_cast<int>(attendu % 3) + 1;
            if (reussit(attendu)) {
                break;
            }
        }
        for (const unsigned fils : {1U, 2U, 5U}) {
            const auto premier = PremierTirage<std::uint64_t>(
                [&](std::uint64_t j, const TInutile&) {
                    std::this_thread::sleep_for(
                        std::chrono::microseconds(GraineDuTirage(j, graine) % 300));
                    TTirage<std::uint64_t> tirage;
                    tirage.Essais = static_cast<int>(j % 3) + 1;
                    if (reussit(j)) {
                        tirage.Resultat = j;
                    }
                    return tirage;
                },
                fils);
            EXPECT_EQ(premier.Resultat, attendu) << "graine " << graine << ", " << fils << " fils";
            EXPECT_EQ(premier.Essais, essaisAttendus) << "graine " << graine;
        }
    }
}

// A draw after the winner is told so and may stop: here the draws after the
// third wait for nothing else, and the search still ends, with the third.
TEST(Parallele, LesTiragesApresLeGagnantSontPrevenus) {
    const auto premier = PremierTirage<std::uint64_t>(
        [](std::uint64_t j, const TInutile& inutile) {
            TTirage<std::uint64_t> tirage;
            tirage.Essais = 1;
            if (j == 2) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                tirage.Resultat = j;
            } else if (j > 2) {
                const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                while (!inutile() && std::chrono::steady_clock::now() < fin) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                EXPECT_TRUE(inutile()) << "tirage " << j;
            }
            return tirage;
        },
        3);
    EXPECT_EQ(premier.Resultat, 2U);
    EXPECT_EQ(premier.Essais, 3);
}

// A shared seed finds the same puzzle: the draws' seeds are part of it.
TEST(Parallele, GrainesDesTiragesFixesEtDistinctes) {
    EXPECT_EQ(GraineDuTirage(0, 0), 0xE220A8397B1DCDAFULL);
    std::set<std::uint64_t> vues;
    for (std::uint64_t graine = 0; graine < 50; ++graine) {
        for (std::uint64_t j = 0; j < 50; ++j) {
            vues.insert(GraineDuTirage(graine, j));
        }
    }
    EXPECT_EQ(vues.size(), 2500U);
}

}  // namespace
}  // namespace amarovelis::generateur
