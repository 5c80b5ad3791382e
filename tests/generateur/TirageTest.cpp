// Random solutions and clues: every clue drawn holds in its solution, every
// kind and variant comes up, and the marks a clue gives the solver's board
// hold in every solution of that clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "DocGrille.hpp"
#include "generateur/Consequences.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Themes.hpp"
#include "generateur/Tirage.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::generateur {
namespace {

// A name for each variant a person tells apart.
std::string Variante(const indices::TIndiceGrille& indice) {
    if (const auto* i = std::get_if<indices::TIndiceVraiFaux>(&indice)) {
        return "vraifaux " + std::to_string(static_cast<int>(i->Relation));
    }
    if (const auto* i = std::get_if<indices::TIndiceChrono>(&indice)) {
        return std::string("chrono") + (i->Moins != TDistance::Inconnue ? " moins" : "") +
               (i->Plus != TDistance::Inconnue ? " plus" : "");
    }
    if (const auto* i = std::get_if<indices::TIndiceEcart>(&indice)) {
        return std::string("ecart") + (i->SensConnu ? " sens" : "") +
               (i->Ecart > 0 ? " ecart" : "");
    }
    return "oubien";
}

TEST(Tirage, SolutionsFaitesDePermutations) {
    THasard hasard(3);
    for (int k = 0; k < 50; ++k) {
        const solveur::TSolution s = TirerSolution(hasard);
        for (std::size_t r = 1; r <= 4; ++r) {
            std::vector<int> v(s.Partenaire[r].begin() + 1,
                               s.Partenaire[r].begin() + 1 + kNombreElements);
            std::sort(v.begin(), v.end());
            EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
        }
        EXPECT_EQ(s.Partenaire[1], (std::array<int, kElementsStockes + 1>{0, 1, 2, 3, 4, 5}));
    }
}

TEST(Tirage, ChaqueIndiceTireEstVraiDansSaSolution) {
    THasard hasard(11);
    std::set<std::string> variantes;
    for (int k = 0; k < 3000; ++k) {
        const solveur::TSolution s = TirerSolution(hasard);
        const int ordonnee = hasard.Entre(1, 4);
        const auto genre = static_cast<TGenreTirage>(k % kGenresTirage);
        const indices::TIndiceGrille indice = TirerIndice(hasard, s, ordonnee, genre);
        ASSERT_TRUE(solveur::Satisfait(indice, s)) << Variante(indice);
        variantes.insert(Variante(indice));
    }
    // True, false, smaller, greater; chronologies with no, one or two
    // distances; the three gaps; "ou bien".
    EXPECT_EQ(variantes.size(), 4U + 4U + 3U + 1U);
}

// The solver's board must not lose a solution: every mark a clue puts there
// holds in any solution where the clue is true, not only in the one it was
// drawn from.
TEST(Tirage, MarquesDUnIndiceVraiesDansToutesSesSolutions) {
    THasard hasard(5);
    const TDocGrille vierge = DocumentDuTheme(Themes()[1], 0, 4);
    int essais = 0;
    for (int k = 0; k < 20000 && essais < 3000; ++k) {
        const int ordonnee = hasard.Entre(1, 4);
        const indices::TIndiceGrille indice = TirerIndice(
            hasard, TirerSolution(hasard), ordonnee, static_cast<TGenreTirage>(k % kGenresTirage));
        const solveur::TSolution autre = TirerSolution(hasard);
        if (!solveur::Satisfait(indice, autre)) {
            continue;
        }
        ++essais;
        const TDocGrille plateau = PlateauDesIndices(vierge, {indice});
        for (int z = 1; z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int c = 1; c <= kTailleZone; ++c) {
                    const TCellule cellule{z, l, c};
                    const TMarque m = plateau.Case(cellule);
                    if (m != kBlanc) {
                        ASSERT_EQ(m, solveur::MarqueDans(autre, cellule))
                            << Variante(indice) << " en " << z << l << c;
                    }
                }
            }
        }
    }
    EXPECT_EQ(essais, 3000);
}

}  // namespace
}  // namespace amarovelis::generateur
