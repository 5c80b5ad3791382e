// The Forces: the grade of a list of steps at each threshold; generated
// puzzles that meet their Force's definition over seeds; and what their
// solving needs rising from Force 1 to Force 7.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Verifications.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Note.hpp"
#include "generateur/Themes.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::generateur {
namespace {

using solveur::TEtape;
using solveur::TGenreEtape;

TEtape Etape(TGenreEtape genre, int indices = 0) {
    TEtape e;
    e.Genre = e.Niveau = genre;
    e.Indices.resize(static_cast<std::size_t>(indices));
    return e;
}

// A hypothesis whose chain has that many links of a clue, and a rule's
// link between each two.
TEtape Hypothese(int maillons) {
    TEtape e = Etape(TGenreEtape::Hypothese, 2);
    for (int k = 0; k < maillons; ++k) {
        e.Chaine.push_back(Etape(TGenreEtape::Indice, 1));
        e.Chaine.push_back(Etape(TGenreEtape::Regle));
    }
    return e;
}

std::vector<TEtape> Repete(const TEtape& e, int fois) {
    return std::vector<TEtape>(static_cast<std::size_t>(fois), e);
}

std::vector<TEtape> Avec(std::vector<TEtape> a, const std::vector<TEtape>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Forces, SeuilsDeLaNote) {
    const std::vector<TEtape> simples =
        Avec(Repete(Etape(TGenreEtape::Regle), 3), Repete(Etape(TGenreEtape::Indice, 1), 30));
    TEtape profonde = Etape(TGenreEtape::Profonde, 3);
    profonde.Chaine = {Hypothese(1), Etape(TGenreEtape::Indice, 1)};
    struct TCas {
        const char* Nom;
        std::vector<TEtape> Etapes;
        int Force;
    };
    const std::vector<TCas> cas = {
        {"indices lus seuls", simples, 1},
        {"un indice avec le plateau", Avec(simples, {Etape(TGenreEtape::IndicePlateau, 1)}), 2},
        {"les déductions", Avec(simples, {Etape(TGenreEtape::Deduction)}), 3},
        {"deux paires", Avec(simples, Repete(Etape(TGenreEtape::DeuxIndices, 2), 2)), 3},
        {"trois paires", Avec(simples, Repete(Etape(TGenreEtape::DeuxIndices, 2), 3)), 4},
        {"cinq paires", Avec(simples, Repete(Etape(TGenreEtape::DeuxIndices, 2), 5)), 4},
        {"six paires", Avec(simples, Repete(Etape(TGenreEtape::DeuxIndices, 2), 6)), 5},
        {"chaînes de 4", Avec(simples, Repete(Hypothese(4), 3)), 6},
        {"une chaîne de 5", Avec(simples, {Hypothese(1), Hypothese(5)}), 7},
        {"deux niveaux", Avec(simples, {profonde}), 7},
        {"élimination", Avec(simples, {Etape(TGenreEtape::Elimination, 4)}), kForceHorsEchelle},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TNote note = NoterEtapes(c.Etapes);
        EXPECT_EQ(ForceDeNote(note), c.Force);
        EXPECT_EQ(essais::ForceSelonDefinition(c.Etapes), c.Force);
        EXPECT_EQ(note.Etapes, static_cast<int>(c.Etapes.size()));
        EXPECT_EQ(note.Raisonnees(), note.Etapes - 3);
    }
    // Rules' links do not count; a hypothesis within is a link and counts its own.
    EXPECT_EQ(Maillons(Hypothese(4)), 4);
    EXPECT_EQ(Maillons(profonde), 3);
    const TNote note = NoterEtapes(Avec(simples, {Hypothese(3), profonde}));
    EXPECT_EQ(note.Genre, TGenreEtape::Profonde);
    EXPECT_EQ(note.Indices, 3);
    EXPECT_EQ(note.Chaine, 3);
    EXPECT_EQ(note.De(TGenreEtape::Indice), 30);
}

// Every Force over seeds other than the table's, themes in turn: the
// generator's puzzle meets its Force's definition, and the step finder
// solves it, each step holding in the solution.
TEST(Forces, DefinitionSurDesGraines) {
    constexpr std::uint64_t kGraines = 3;
    const auto themes = Themes();
    for (int force = kForceMinimum; force <= kForceMaximum; ++force) {
        for (std::uint64_t k = 0; k < kGraines; ++k) {
            const std::uint64_t graine = 1000 + 7 * k + static_cast<std::uint64_t>(force);
            const TTheme& theme = themes[graine % themes.size()];
            SCOPED_TRACE("force " + std::to_string(force) + ", graine " + std::to_string(graine));
            const TGrilleGeneree grille = Generer(theme, force, graine);
            essais::VerifierGrille(grille, theme, force, graine);
            EXPECT_EQ(ForceDeNote(grille.Note), force);
        }
    }
}

// The lower middle value: one that a puzzle has.
int Mediane(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

// What the solving needs, by median over seeds, rises from each Force to the
// next: no measure of the reasoning (the hardest kind, the clues one step
// combines, the longest chain) falls, and with the steps a person reasons
// out, the four rise in that order of precedence. The steps alone may fall
// where a harder kind takes over: one hypothesis concludes what many
// simpler steps would. From Force 1 to Force 7, each of the four rises.
TEST(Forces, MedianesCroissantes) {
    constexpr std::uint64_t kGraines = 9;
    const auto themes = Themes();
    std::vector<std::array<int, 4>> medianes;
    for (int force = kForceMinimum; force <= kForceMaximum; ++force) {
        std::array<std::vector<int>, 4> mesures;
        for (std::uint64_t graine = 1; graine <= kGraines; ++graine) {
            const TNote note = Generer(themes[graine % themes.size()], force, graine).Note;
            mesures[0].push_back(static_cast<int>(note.Genre));
            mesures[1].push_back(note.Indices);
            mesures[2].push_back(note.Chaine);
            mesures[3].push_back(note.Raisonnees());
        }
        medianes.push_back(
            {Mediane(mesures[0]), Mediane(mesures[1]), Mediane(mesures[2]), Mediane(mesures[3])});
    }
    for (std::size_t f = 1; f < medianes.size(); ++f) {
        const auto& avant = medianes[f - 1];
        const auto& apres = medianes[f];
        SCOPED_TRACE("force " + std::to_string(f) + " à " + std::to_string(f + 1));
        for (std::size_t m = 0; m < 3; ++m) {
            EXPECT_LE(avant[m], apres[m]) << "mesure " << m;
        }
        EXPECT_LT(avant, apres);
    }
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_LT(medianes.front()[m], medianes.back()[m]) << "mesure " << m;
    }
}

}  // namespace
}  // namespace amarovelis::generateur
