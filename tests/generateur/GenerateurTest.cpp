// Generated puzzles: the same seed gives the same bytes; every theme at every
// Force gives a puzzle with one solution that the step finder solves, graded
// as asked; the same over many seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "EnregGrille.hpp"
#include "Verifications.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Ensemble.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Themes.hpp"
#include "generateur/Tirage.hpp"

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

// The construction alone over many seeds, every theme and every weighting in
// turn: one solution, the one drawn; no clue that can go; sentences and memos
// that hold. The step finder, far slower, solves one set in ten.
TEST(Generateur, ProprietesSurDeNombreusesGraines) {
    constexpr std::uint64_t kGraines = 300;
    const auto themes = Themes();
    for (std::uint64_t k = 0; k < kGraines; ++k) {
        const std::uint64_t graine = k * 0x9E3779B97F4A7C15ULL;
        const TTheme& theme = themes[k % themes.size()];
        const int force = static_cast<int>(k % kForceMaximum) + 1;
        SCOPED_TRACE("graine " + std::to_string(graine));
        THasard hasard(graine);
        TGrilleGeneree grille;
        grille.Document = DocumentDuTheme(theme, graine, force);
        grille.Solution = TirerSolution(hasard);
        grille.Indices = AjouterJusquAUnique(hasard, grille.Document, grille.Solution,
                                             theme.Ordonnee, PoidsDeForce(force));
        std::vector<solveur::TSolution> temoins;
        RendreMinimal(hasard, grille.Document, grille.Indices, temoins);
        ASSERT_TRUE(EcrireMemos(grille.Document, grille.Indices));
        essais::VerifierIndices(grille, theme, graine);
        if (k % 10 == 0) {
            essais::VerifierResolution(grille, std::nullopt);
        }
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace amarovelis::generateur
