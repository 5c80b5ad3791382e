// The reader's words: folding, elisions, signs, and the spans that point back
// into the text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {
namespace {

std::string Textes(const std::vector<TMot>& mots) {
    std::string texte;
    for (const TMot& mot : mots) {
        // The bar shows where words are cut, so a wrong split such as "7h|30" cannot pass for
        // "7|h|30".
        texte += (texte.empty() ? "" : "|") + mot.Texte;
    }
    return texte;
}

TEST(LectureNormalisation, LesLettresDuRepertoireSontRepliees) {
    EXPECT_EQ(Replier("ÉÈÊËéèêë àâäÀÂÄ îïÎÏ ôöÔÖ ùûüÙÛÜ çÇ"),
              "eeeeeeee aaaaaa iiii oooo uuuuuu cc");
    // One letter may fold into two, as "œ" into "oe", so positions in folded text do not match
    // those in the source.
    EXPECT_EQ(Replier("Œuvre cœur Æ æ ÿ Ÿ ñ ß"), "oeuvre coeur ae ae y y n ss");
    EXPECT_EQ(Replier("Inès ZOÉ"), "ines zoe");
    // Outside the repertoire nothing is guessed.
    EXPECT_EQ(Replier("Ωμέγα"), "Ωμέγα");
}

TEST(LectureNormalisation, DecoupeEnMots) {
    struct TCas {
        std::string_view Texte;
        std::string_view Mots;
    };
    // An elided word is written out in full, with either apostrophe: "l'" gives "le" whatever the
    // gender, and "s'" gives "si" before "il" or "ils" but "se" before "appelle". "aujourd'hui"
    // stays whole. A hyphen inside a compound only separates, while one standing alone is a word.
    // The no-break space in the last case separates like a plain one.
    const TCas cas[] = {
        {"L'enfant au bonnet Vert.", "le|enfant|au|bonnet|vert|."},
        {"d'Inès", "de|ines"},
        {"qu\u2019il n\u2019aime pas", "que|il|ne|aime|pas"},
        {"C'est Jusqu'à l'été", "ce|est|jusque|a|le|ete"},
        {"aujourd'hui", "aujourd'hui"},
        {"S'il s'appelle, s'ils", "si|il|se|appelle|,|si|ils"},
        {"7h30", "7|h|30"},
        {"10€ et 25 000 $", "10|€|et|25|000|$"},
        {"vingt-cinq ans", "vingt|cinq|ans"},
        {"Saint-Malo", "saint|malo"},
        {"- Bruno, Zoé et « Lou »", "-|bruno|,|zoe|et|«|lou|»"},
        {"1. Paul", "1|.|paul"},
        {"  \t ", ""},
        {"l'", "le"},
        {"n\xC2\xA0\xC2\xB0 28", "n|°|28"},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(Textes(Decouper(c.Texte)), c.Mots) << c.Texte;
    }
}

TEST(LectureNormalisation, ChaqueMotGardeSaPlaceDansLeTexte) {
    const std::string texte = "L’été, Noé a 7h30 d'avance";
    const std::vector<TMot> mots = Decouper(texte);
    struct TAttendu {
        std::string_view Ecrit;
        TGenreMot Genre;
        bool Colle;
    };
    // Ecrit is the source spelling, apostrophe included, not the folded word. Colle is true when
    // nothing separates a word from the one before, so "7h30" gives false, true, true; the first
    // word has false.
    const TAttendu attendus[] = {
        {"L’", TGenreMot::Mot, false},       {"été", TGenreMot::Mot, true},
        {",", TGenreMot::Ponctuation, true}, {"Noé", TGenreMot::Mot, false},
        {"a", TGenreMot::Mot, false},        {"7", TGenreMot::Chiffres, false},
        {"h", TGenreMot::Mot, true},         {"30", TGenreMot::Chiffres, true},
        {"d'", TGenreMot::Mot, false},       {"avance", TGenreMot::Mot, true},
    };
    ASSERT_EQ(mots.size(), std::size(attendus));
    for (std::size_t k = 0; k < mots.size(); ++k) {
        EXPECT_EQ(texte.substr(mots[k].Debut, mots[k].Fin - mots[k].Debut), attendus[k].Ecrit) << k;
        EXPECT_EQ(mots[k].Genre, attendus[k].Genre) << k;
        EXPECT_EQ(mots[k].Colle, attendus[k].Colle) << k;
    }
}

TEST(LectureNormalisation, UnOctetInvalideResteDansSonMotSansDecalerLesSuivants) {
    // The literal is split because "\xFFc" would read the "c" as one more hex digit. 0xFF does not
    // occur in UTF-8, and the final 0xC3 announces a second byte that the text lacks.
    const std::string texte =
        "ab\xFF"
        "c d\xC3";
    const std::vector<TMot> mots = Decouper(texte);
    ASSERT_FALSE(mots.empty());
    // The number of words is left open; what counts is that the last one reaches the end of the
    // text, broken byte included, and that spans do not overlap.
    EXPECT_EQ(mots.back().Fin, texte.size());
    for (std::size_t k = 1; k < mots.size(); ++k) {
        EXPECT_LE(mots[k - 1].Fin, mots[k].Debut);
    }
}

}  // namespace
}  // namespace amarovelis::lecture
