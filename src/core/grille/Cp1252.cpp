/*
 * Converts texts between Windows-1252 and UTF-8 by way of code points. One table covers bytes 80
 * to 9F and is read in both directions; elsewhere byte and code point have the same value. Towards
 * UTF-8 every byte has a result, whereas the way back stops at the first sequence or character it
 * cannot take and returns nothing, never a partial text.
 */
#include "Cp1252.hpp"

#include <array>
#include <cstddef>

namespace amarovelis {

namespace {

// Code points of bytes 80 to 9F; the undefined ones map to their C1 control.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodeDeOctet(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) {
        return kPlage80[octet - 0x80u];
    }
    return octet;
}

void AjouterUtf8(std::string& sortie, char32_t code) {
    if (code < 0x80) {
        sortie.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (code >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // Three bytes are enough, as no code from a Windows-1252 byte goes beyond 0xFFFF. The euro
        // sign, 0x20AC, gives E2 82 AC.
        sortie.push_back(static_cast<char>(0xE0 | (code >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at position i; nothing on a malformed one.
std::optional<char32_t> LireUtf8(std::string_view texte, std::size_t& i) {
    // i must lie inside the text. It moves past the sequence only on success.
    const auto premier = static_cast<unsigned char>(texte[i]);
    std::size_t suite = 0;
    char32_t code = 0;
    if (premier < 0x80) {
        ++i;
        return premier;
    } else if ((premier & 0xE0) == 0xC0) {
        suite = 1;
        code = premier & 0x1Fu;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2;
        code = premier & 0x0Fu;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3;
        code = premier & 0x07u;
    } else {
        return std::nullopt;
    }
    // i + suite is the index of the last continuation byte, which must exist before the loop reads
    // it.
    if (i + suite >= texte.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= suite; ++k) {
        const auto octet = static_cast<unsigned char>(texte[i + k]);
        if ((octet & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (octet & 0x3Fu);
    }
    // The smallest code each length may carry, indexed by the number of continuation bytes. C0 80
    // decodes to 0, below 0x80, and is refused as overlong; surrogates are refused too.
    constexpr std::array<char32_t, 4> kMinimum = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[suite] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    i += suite + 1;
    return code;
}

}  // namespace

std::string Cp1252VersUtf8(std::string_view octets) {
    std::string sortie;
    // Only a first estimate; the string grows when accented letters need more.
    sortie.reserve(octets.size() + octets.size() / 4);
    for (char octet : octets) {
        AjouterUtf8(sortie, CodeDeOctet(static_cast<unsigned char>(octet)));
    }
    return sortie;
}

std::optional<char> CodeVersCp1252(char32_t code) {
    // Codes 0x80 to 0x9F are left to the table: 0x81 is found there, 0x80 is not and gives
    // nothing.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t k = 0; k < kPlage80.size(); ++k) {
        if (kPlage80[k] == code) {
            return static_cast<char>(0x80 + k);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Utf8VersCp1252(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto code = LireUtf8(utf8, i);
        if (!code) {
            return std::nullopt;
        }
        const auto octet = CodeVersCp1252(*code);
        if (!octet) {
            return std::nullopt;
        }
        sortie.push_back(*octet);
    }
    return sortie;
}

}  // namespace amarovelis
