// The generator's random source: fixed results for a seed, whatever the
// library, and draws within their bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generateur/Hasard.hpp"

namespace amarovelis::generateur {
namespace {

// The figures are part of the puzzles: changing them changes every grid a
// seed gives, so a person's shared seed would no longer find their puzzle.
TEST(Hasard, UneGraineDonneToujoursLesMemesTirages) {
    THasard hasard(42);
    std::vector<std::uint64_t> tirages;
    for (const std::uint64_t n : {2U, 3U, 5U, 7U, 120U, 1000003U}) {
        tirages.push_back(hasard.Sous(n));
    }
    tirages.push_back(static_cast<std::uint64_t>(hasard.Entre(-3, 3)));
    std::vector<int> v = {1, 2, 3, 4, 5};
    hasard.Melanger(v);
    EXPECT_EQ(tirages, (std::vector<std::uint64_t>{0, 2, 0, 4, 101, 378064, 1}));
    EXPECT_EQ(v, (std::vector<int>{1, 4, 2, 3, 5}));
}

TEST(Hasard, TiragesDansLeursBornesEtTousAtteints) {
    THasard hasard(7);
    std::vector<int> vus(7, 0);
    for (int k = 0; k < 2000; ++k) {
        const int x = hasard.Entre(-3, 3);
        ASSERT_GE(x, -3);
        ASSERT_LE(x, 3);
        ++vus[static_cast<std::size_t>(x + 3)];
        ASSERT_LT(hasard.Sous(5), 5U);
    }
    for (const int n : vus) {
        EXPECT_GT(n, 200);  // about 286 each
    }
}

TEST(Hasard, DeuxGrainesDonnentDeuxSuites) {
    THasard a(1);
    THasard b(2);
    EXPECT_NE(a.Sous(1U << 30), b.Sous(1U << 30));
}

}  // namespace
}  // namespace amarovelis::generateur
