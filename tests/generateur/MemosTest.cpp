// The clues' sentences in the seven memos: numbered, in order, evenly spread,
// each memo within its 255 bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "generateur/Memos.hpp"

namespace amarovelis::generateur {
namespace {

std::vector<std::string> Phrases(std::size_t nombre, std::size_t taille) {
    std::vector<std::string> phrases;
    for (std::size_t k = 0; k < nombre; ++k) {
        phrases.push_back(std::string(taille - 1, char('a' + k % 26)) + ".");
    }
    return phrases;
}

// How many numbered lines each memo holds.
std::vector<std::size_t> Lignes(const TMemos& memos) {
    std::vector<std::size_t> lignes;
    for (const std::string& memo : memos) {
        std::size_t n = memo.empty() ? 0 : 1;
        for (std::size_t p = memo.find("\r\n"); p != std::string::npos;
             p = memo.find("\r\n", p + 1)) {
            ++n;
        }
        lignes.push_back(n);
    }
    return lignes;
}

TEST(Memos, NumerotationEtRepartition) {
    struct TCas {
        std::size_t Nombre, Taille;
        std::vector<std::size_t> Lignes;
    };
    const TCas cas[] = {
        {0, 10, {0, 0, 0, 0, 0, 0, 0}},
        {3, 10, {1, 1, 1, 0, 0, 0, 0}},
        {7, 200, {1, 1, 1, 1, 1, 1, 1}},
        {10, 40, {2, 2, 2, 1, 1, 1, 1}},
        {15, 60, {3, 2, 2, 2, 2, 2, 2}},
        // Two of 100 bytes fill a memo: fifteen cannot go in seven.
        {15, 100, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Nombre) + " x " + std::to_string(c.Taille));
        const auto phrases = Phrases(c.Nombre, c.Taille);
        const auto memos = RangerPhrases(phrases);
        if (c.Lignes.empty()) {
            EXPECT_FALSE(memos);
            continue;
        }
        ASSERT_TRUE(memos);
        EXPECT_EQ(Lignes(*memos), c.Lignes);
        std::string tout;
        for (const std::string& memo : *memos) {
            EXPECT_LE(memo.size(), kTailleMemo);
            if (!memo.empty()) {
                tout += (tout.empty() ? "" : "\r\n") + memo;
            }
        }
        std::string attendu;
        for (std::size_t k = 0; k < phrases.size(); ++k) {
            attendu += (k == 0 ? "" : "\r\n") + std::to_string(k + 1) + ". " + phrases[k];
        }
        EXPECT_EQ(tout, attendu);
    }
}

TEST(Memos, PhrasesLonguesRangeesAutantQuIlEnTient) {
    // Nine of 120 bytes: two of them fill a memo (3 + 120 + 2 + 3 + 120 =
    // 248), so the even 2-1-1-... fits; with sentences of 125 bytes, two no
    // longer fit and nine cannot go in seven memos.
    ASSERT_TRUE(RangerPhrases(Phrases(9, 120)));
    EXPECT_FALSE(RangerPhrases(Phrases(9, 125)));
    // Two long sentences first: the even spread leaves the tenth out, memos
    // filled in order take it.
    std::vector<std::string> phrases = Phrases(2, 200);
    for (const std::string& courte : Phrases(8, 20)) {
        phrases.push_back(courte);
    }
    const auto memos = RangerPhrases(phrases);
    ASSERT_TRUE(memos);
    EXPECT_EQ(Lignes(*memos), (std::vector<std::size_t>{1, 3, 6, 0, 0, 0, 0}));
    // A single sentence too long for any memo.
    EXPECT_FALSE(RangerPhrases(Phrases(1, 253)));
    EXPECT_TRUE(RangerPhrases(Phrases(1, 252)));
}

}  // namespace
}  // namespace amarovelis::generateur
