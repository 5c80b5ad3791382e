// Texts drawn at random from the pieces that make the reader's hard cases
// (elisions, hyphens, digits glued to units, broken UTF-8): the spans stay
// inside the text and in order, numbers and names never overlap wrongly.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lecture/Nombres.hpp"
#include "lecture/Noms.hpp"
#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {
namespace {

// Joins 0 to 30 pieces with nothing between them, so "vingt" and "et" can fuse into one run of
// letters, and a cut sequence such as "\xC3" can land before any other piece or at the end. The
// text may be empty.
std::string TexteAuHasard(std::mt19937& hasard) {
    // The size must equal the number of pieces: a larger one would fill the end of the array with
    // empty views, which add nothing to the text yet still take draws.
    static constexpr std::array<std::string_view, 34> kPieces = {
        "l'",           "qu\u2019", "s'",       "-",     " ",        "  ",
        "\xC3\xA9",     "\xC5\x93", "\xFF",     "\xC3",  "\xE2\x82", "7",
        "30",           "000",      "h",        "vingt", "et",       "un",
        "une",          "demi",     "quatre",   "cent",  "mille",    "premi\xC3\xA8re",
        "\xE2\x82\xAC", ",",        ".",        "bleue", "football", "am\xC3\xA9ricain",
        "ans",          "e",        "\xC2\xA0", "Z"};
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> longueur(0, 30);
    std::string texte;
    for (int k = longueur(hasard); k > 0; --k) {
        texte += kPieces[piece(hasard)];
    }
    return texte;
}

TEST(LectureHasard, LesPlacesLesNombresEtLesNomsRestentCoherents) {
    // Some names begin others ("football" and "football américain", "7 h" and "7 h 30") and two
    // differ only by a capital, so a search has to settle both overlaps and ties.
    const TRepertoireNoms repertoire({
        {1, 1, "bleu"},
        {1, 2, "football"},
        {1, 3, "football américain"},
        {2, 1, "7 h 30"},
        {2, 2, "7 h"},
        {2, 3, "25 000 €"},
        {3, 1, "premier"},
        {3, 2, "Premier"},
        {3, 3, "1 an"},
    });
    // The seed is the whole input, so the number in a failure message is enough to replay the text
    // with the same standard library; another library's distributions may draw differently.
    for (unsigned graine = 1; graine <= 2000; ++graine) {
        std::mt19937 hasard(graine);
        const std::string texte = TexteAuHasard(hasard);
        const std::vector<TMot> mots = Decouper(texte);
        for (std::size_t k = 0; k < mots.size(); ++k) {
            ASSERT_LT(mots[k].Debut, mots[k].Fin) << "graine " << graine;
            ASSERT_LE(mots[k].Fin, texte.size()) << "graine " << graine;
            ASSERT_FALSE(mots[k].Texte.empty()) << "graine " << graine;
            if (k > 0) {
                // These are byte offsets with an exclusive end; equality is allowed because words
                // may touch, as a digit and the unit glued to it do.
                ASSERT_LE(mots[k - 1].Fin, mots[k].Debut) << "graine " << graine;
            }
        }
        // Counted in words, not bytes: the end of the previous number, which the next one may
        // start at but not before.
        std::size_t apres = 0;
        for (const TNombre& nombre : NombresDuTexte(mots)) {
            ASSERT_LE(apres, nombre.Debut) << "graine " << graine;
            ASSERT_LT(nombre.Debut, nombre.Fin) << "graine " << graine;
            ASSERT_LE(nombre.Fin, mots.size()) << "graine " << graine;
            ASSERT_GE(nombre.Centiemes, 0) << "graine " << graine;
            apres = nombre.Fin;
        }
        const std::vector<TNomTrouve> trouves = repertoire.Trouver(mots);
        for (std::size_t a = 0; a < trouves.size(); ++a) {
            ASSERT_LT(trouves[a].Debut, trouves[a].Fin) << "graine " << graine;
            ASSERT_LE(trouves[a].Fin, mots.size()) << "graine " << graine;
            for (std::size_t b = a + 1; b < trouves.size(); ++b) {
                // One span may carry several elements when their names match the same words, so
                // identical spans pass and only partial overlaps fail. With exclusive ends, [0,2)
                // and [2,3) do not overlap, while [0,2) and [1,3) do.
                const bool memes =
                    trouves[a].Debut == trouves[b].Debut && trouves[a].Fin == trouves[b].Fin;
                const bool chevauchent =
                    trouves[a].Debut < trouves[b].Fin && trouves[b].Debut < trouves[a].Fin;
                ASSERT_TRUE(memes || !chevauchent) << "graine " << graine << " : " << texte;
                // A shared span must still give different elements; the same category and element
                // twice would be a duplicate find.
                ASSERT_FALSE(memes && trouves[a].Rubrique == trouves[b].Rubrique &&
                             trouves[a].Element == trouves[b].Element)
                    << "graine " << graine << " : " << texte;
            }
        }
    }
}

}  // namespace
}  // namespace amarovelis::lecture
