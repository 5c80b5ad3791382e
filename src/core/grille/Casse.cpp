/*
 * Folds case by arithmetic on single Windows-1252 bytes, so texts of different lengths can be told
 * apart before any letter is read.
 */
#include "Casse.hpp"

#include <cstddef>

namespace amarovelis {

char MinusculeCp1252(char octet) {
    const auto c = static_cast<unsigned char>(octet);
    // Lower case sits 0x20 higher: É, 0xC9, gives 0xE9. 0xD7 is the multiplication sign.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<char>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return static_cast<char>(c + 0x10);
        // Its lower case does not follow the 0x10 step of the three above.
        case 0x9F:  // Ÿ
            return static_cast<char>(0xFF);
        default:
            return octet;
    }
}

bool MemeTexteSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (MinusculeCp1252(a[k]) != MinusculeCp1252(b[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace amarovelis
