/*
 * Folds single Windows-1252 bytes to small letters and compares texts byte by byte on that basis,
 * without using the locale.
 */
#include "CasseCp1252.hpp"

#include <algorithm>

namespace amarovelis {

char MinusculeCp1252(char c) {
    const auto octet = static_cast<unsigned char>(c);
    // Capitals here sit 0x20 below their small letters, so 0xC9 (É) becomes 0xE9 (é). 0xD7 is the
    // multiplication sign and has no small form.
    if ((octet >= 'A' && octet <= 'Z') || (octet >= 0xC0 && octet <= 0xDE && octet != 0xD7)) {
        return static_cast<char>(octet + 0x20);
    }
    switch (octet) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return static_cast<char>(octet + 0x10);
        case 0x9F:  // Ÿ
            return static_cast<char>(0xFF);
        default:
            return c;
    }
}

bool EgauxSansCasse(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](char x, char y) { return MinusculeCp1252(x) == MinusculeCp1252(y); });
}

}  // namespace amarovelis
