// Numbers in digits and in French words, with the words each one uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lecture/Nombres.hpp"
#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {
namespace {

struct TCas {
    std::string_view Texte;
    // The value in hundredths, which keeps fractions whole: "7,5" is 750 and "demi" is 50.
    std::int64_t Centiemes;
    std::size_t Mots;  // words used from the first
    // Defaults to false so that the rows for cardinal numbers can leave it out.
    bool Ordinal = false;
};

TEST(LectureNombres, LesNombresEnLettres) {
    const TCas cas[] = {
        {"zéro", 0, 1},
        {"un enfant", 100, 1},
        {"une heure", 100, 1},
        {"deux", 200, 1},
        {"seize ans", 1600, 1},
        {"dix-sept", 1700, 2},
        {"dix-neuf", 1900, 2},
        {"vingt-cinq", 2500, 2},
        {"vingt et un", 2100, 3},
        {"trente et une", 3100, 3},
        {"soixante et onze", 7100, 3},
        {"soixante-dix", 7000, 2},
        {"soixante-dix-sept", 7700, 3},
        {"quatre-vingts", 8000, 2},
        {"quatre-vingt-un", 8100, 3},
        {"quatre-vingt-onze", 9100, 3},
        {"quatre-vingt-dix-neuf", 9900, 4},
        {"septante-deux", 7200, 2},
        {"cent", 10000, 1},
        {"cent un", 10100, 2},
        {"deux cents", 20000, 2},
        {"trois cent quatre-vingt-quatre", 38400, 5},
        {"mille", 100000, 1},
        {"deux mille vingt-deux", 202200, 4},
        {"mille neuf cent quatre-vingt-dix-neuf", 199900, 7},
        {"vingt-cinq mille", 2500000, 3},
        {"deux cent mille", 20000000, 3},
        {"deux millions", 200000000, 2},
    };
    for (const TCas& c : cas) {
        // Reading starts at word 0, so the exclusive end index in Fin is also the count of words
        // used. A hyphen splits words without being one: "dix-sept" uses 2 and
        // "quatre-vingt-dix-neuf" 4.
        const auto nombre = LireNombre(Decouper(c.Texte), 0);
        // Stops before the optional is dereferenced below, which would be undefined if it were
        // empty.
        ASSERT_TRUE(nombre.has_value()) << c.Texte;
        EXPECT_EQ(nombre->Centiemes, c.Centiemes) << c.Texte;
        EXPECT_EQ(nombre->Fin, c.Mots) << c.Texte;
        EXPECT_FALSE(nombre->Ordinal) << c.Texte;
    }
}

TEST(LectureNombres, LesChiffresLesOrdinauxEtLesDemis) {
    // Digits split from the letters glued to them, so "1er" uses two words, while "7h30" stops
    // after its first and gives 700. The comma in "7,5" counts as a word, hence 3. In "une
    // demi-heure" the article joins the half: 50 over two words, not 100 over one.
    const TCas cas[] = {
        {"7", 700, 1},
        {"2019 et", 201900, 1},
        {"25 000 $", 2500000, 2},
        {"1 250 000", 125000000, 3},
        {"7,5 kg", 750, 3},
        {"7h30", 700, 1},
        {"1er", 100, 2, true},
        {"1re", 100, 2, true},
        {"2e", 200, 2, true},
        {"3ème", 300, 2, true},
        {"premier", 100, 1, true},
        {"Première", 100, 1, true},
        {"second", 200, 1, true},
        {"seconde", 200, 1, true},
        {"deuxième", 200, 1, true},
        {"cinquième", 500, 1, true},
        {"neuvième", 900, 1, true},
        {"quatrième", 400, 1, true},
        {"onzième", 1100, 1, true},
        {"vingtième", 2000, 1, true},
        {"vingt et unième", 2100, 3, true},
        {"trente-troisième", 3300, 2, true},
        {"demi", 50, 1},
        {"une demi-heure", 50, 2},
        {"un demi", 50, 2},
    };
    for (const TCas& c : cas) {
        const auto nombre = LireNombre(Decouper(c.Texte), 0);
        ASSERT_TRUE(nombre.has_value()) << c.Texte;
        EXPECT_EQ(nombre->Centiemes, c.Centiemes) << c.Texte;
        EXPECT_EQ(nombre->Fin, c.Mots) << c.Texte;
        EXPECT_EQ(nombre->Ordinal, c.Ordinal) << c.Texte;
    }
}

// Words that do not go together end the number where French would.
TEST(LectureNombres, UnNombreSArreteOuLaSuiteNeFaitPlusUnNombre) {
    // The word count shows where reading stops. "vingt et deux" uses one word, so the "et" is
    // given back when what follows cannot complete it. Spaced thousands need a short first group:
    // "25 000" is one number, but "2019 000" ends at 2019. "3, 5" stays 3 because a space follows
    // the comma.
    const TCas cas[] = {
        {"deux trois", 200, 1},
        {"vingt vingt", 2000, 1},
        {"cent cent", 10000, 1},
        {"mille mille", 100000, 1},
        {"vingt et deux", 2000, 1},
        {"quatre-vingt et un", 8000, 2},
        {"vingt-quatre-vingts", 2400, 2},
        {"dix-deux", 1000, 1},
        {"trente-onze", 3000, 1},
        {"zéro un", 0, 1},
        {"deux premiers", 200, 1},
        {"25 000€ et 12 000", 2500000, 2},
        {"2019 000", 201900, 1},
        {"25\u00A0000", 2500000, 2},
        {"25000", 2500000, 1},
        {"3, 5", 300, 1},
        {"deux et demi", 200, 1},
    };
    for (const TCas& c : cas) {
        const auto nombre = LireNombre(Decouper(c.Texte), 0);
        ASSERT_TRUE(nombre.has_value()) << c.Texte;
        EXPECT_EQ(nombre->Centiemes, c.Centiemes) << c.Texte;
        EXPECT_EQ(nombre->Fin, c.Mots) << c.Texte;
    }
    // Reading looks only at the word it is given and does not search ahead: "et un" yields nothing
    // although a number follows. The empty text has no word 0 at all, and must give an empty
    // result too.
    for (const std::string_view texte : {"enfant", "€", ",", "et un", ""}) {
        EXPECT_FALSE(LireNombre(Decouper(texte), 0).has_value()) << texte;
    }
}

TEST(LectureNombres, LeTexteSeLitDeGaucheADroiteSansChevauchement) {
    // The words are numbered from 0 with the comma as word 6: "7", "h" and "30" are 7 to 9, "et"
    // is 10, and "une demi" is 11 and 12. The spans expected below are these indices, with an
    // exclusive end.
    const std::vector<TMot> mots = Decouper("Les vingt-cinq ans de Zoé, 7h30 et une demi-heure");
    const std::vector<TNombre> nombres = NombresDuTexte(mots);
    ASSERT_EQ(nombres.size(), 4u);
    EXPECT_EQ(nombres[0], (TNombre{2500, 1, 3, false}));
    EXPECT_EQ(nombres[1], (TNombre{700, 7, 8, false}));
    // The "30" left over from "7h30" is read as a number of its own, and the "et" after it does
    // not join it to "une".
    EXPECT_EQ(nombres[2], (TNombre{3000, 9, 10, false}));
    EXPECT_EQ(nombres[3], (TNombre{50, 11, 13, false}));
}

}  // namespace
}  // namespace amarovelis::lecture
