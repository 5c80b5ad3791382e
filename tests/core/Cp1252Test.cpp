// Windows-1252 texts of the document against the UTF-8 of the toolkit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "Cp1252.hpp"

namespace amarovelis {
namespace {

TEST(Cp1252, LesDeuxCentCinquanteSixOctetsFontLAllerRetour) {
    std::string octets;
    for (int b = 0; b < 256; ++b) {
        octets.push_back(static_cast<char>(b));
    }
    const std::string utf8 = Cp1252VersUtf8(octets);
    EXPECT_EQ(Utf8VersCp1252(utf8), octets);
    for (int b = 0; b < 256; ++b) {
        const std::string un(1, static_cast<char>(b));
        EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(un)), un) << "octet " << b;
    }
}

TEST(Cp1252, CaracteresConnus) {
    const std::pair<const char*, const char*> cas[] = {
        {"\xE2\x82\xAC", "\x80"},  // €
        {"\xE2\x80\xA1", "\x87"},  // ‡, the dagger of pair items
        {"\xC3\xA9", "\xE9"},      // é
        {"\xC5\x93", "\x9C"},      // œ
        {"\xC5\xB8", "\x9F"},      // Ÿ
        {"\xC2\xA0", "\xA0"},      // no-break space
        {"\xC3\xBF", "\xFF"},      // ÿ
        {"\xC2\x81", "\x81"},      // one of the five undefined bytes
        {"Enonc\xC3\xA9 : ", "Enonc\xE9 : "},
    };
    for (const auto& [utf8, octets] : cas) {
        EXPECT_EQ(Utf8VersCp1252(utf8), octets) << utf8;
        EXPECT_EQ(Cp1252VersUtf8(octets), utf8) << utf8;
    }
}

TEST(Cp1252, RefuseCeQuIlNePeutStocker) {
    const char* cas[] = {
        "\xC4\x80",          // Ā, U+0100
        "a\xE2\x82\xAD",     // ₭ after a letter
        "\xF0\x9F\x98\x80",  // an emoji
        "\xC2\x80",          // U+0080: the byte 80 is the euro sign
        "\xC3",              // cut short
        "\xE2\x82",          // cut short
        "\xC0\x80",          // overlong
        "\xED\xA0\x80",      // surrogate
        "\xFF",              // not UTF-8
        "\x80",              // continuation byte alone
    };
    for (const char* texte : cas) {
        EXPECT_EQ(Utf8VersCp1252(texte), std::nullopt) << testing::PrintToString(texte);
    }
    EXPECT_EQ(CodeVersCp1252(0x20AC), '\x80');
    EXPECT_EQ(CodeVersCp1252(0x100), std::nullopt);
}

}  // namespace
}  // namespace amarovelis
