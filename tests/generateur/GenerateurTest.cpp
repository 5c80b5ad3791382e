// Generated puzzles: the same seed gives the same bytes; every theme at every
// Force gives a puzzle with one solution that the step finder solves, graded
// as asked; the same over many seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EnregGrille.hpp"
#include "Verifications.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {
namespace {

TEST(Generateur, MemeGraineMemesOctets) {
    const TTheme& theme = Themes()[0];
    for (const int force : {1, 4, 7}) {
        const TGrilleGeneree a = Generer(theme, force, 2024);
        const TGrilleGeneree b = Generer(theme, force, 2024);
        EXPECT_EQ(EncoderEnreg(a.Document), EncoderEnreg(b.Document)) << "force " << force;
        EXPECT_EQ(a.Indices, b.Indices);
    }
    EXPECT_NE(EncoderEnreg(Generer(theme, 4, 2024).Document),
              EncoderEnreg(Generer(theme, 4, 2025).Document));
}

TEST(Generateur, ChaqueThemeAChaqueForce) {
    std::uint64_t graine = 1;
    for (const TTheme& theme : Themes()) {
        for (int force = kForceMinimum; force <= kForceMaximum; ++force, ++graine) {
            SCOPED_TRACE(std::string(theme.Nom) + ", force " + std::to_string(force));
            essais::VerifierGrille(Generer(theme, force, graine), theme, force, graine);
        }
    }
}

// Seeds from far apart in the 64-bit range; Forces and themes in turn.
TEST(Generateur, ProprietesSurDeNombreusesGraines) {
    constexpr std::uint64_t kGraines = 210;
    const auto themes = Themes();
    for (std::uint64_t k = 0; k < kGraines; ++k) {
        const std::uint64_t graine = k * 0x9E3779B97F4A7C15ULL;
        const TTheme& theme = themes[(k / kForceMaximum) % themes.size()];
        const int force = static_cast<int>(k % kForceMaximum) + 1;
        SCOPED_TRACE("graine " + std::to_string(graine));
        essais::VerifierGrille(Generer(theme, force, graine), theme, force, graine);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace amarovelis::generateur
