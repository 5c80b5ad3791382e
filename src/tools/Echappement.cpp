#include "Echappement.hpp"

#include <cstdio>

namespace amarovelis::outil {

namespace {

void AjouterCode(std::string& sortie, unsigned code) {
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "\\u%04X", code);
    sortie += tampon;
}

// The length of the well-formed UTF-8 sequence at k, from 2 to 4 bytes; 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, past U+10FFFF, cut short).
std::size_t LongueurSequence(std::string_view texte, std::size_t k) {
    const auto octet = static_cast<unsigned char>(texte[k]);
    std::size_t longueur = 0;
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    if (octet >= 0xC2 && octet <= 0xDF) {
        longueur = 2;
    } else if (octet >= 0xE0 && octet <= 0xEF) {
        longueur = 3;
        bas = octet == 0xE0 ? 0xA0 : 0x80;
        haut = octet == 0xED ? 0x9F : 0xBF;
    } else if (octet >= 0xF0 && octet <= 0xF4) {
        longueur = 4;
        bas = octet == 0xF0 ? 0x90 : 0x80;
        haut = octet == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (k + longueur > texte.size()) {
        return 0;
    }
    for (std::size_t n = 1; n < longueur; ++n) {
        const auto suite = static_cast<unsigned char>(texte[k + n]);
        if (suite < (n == 1 ? bas : 0x80) || suite > (n == 1 ? haut : 0xBF)) {
            return 0;
        }
    }
    return longueur;
}

std::string Echapper(std::string_view utf8, bool finsDeLigne) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto octet = static_cast<unsigned char>(utf8[k]);
        const auto suivant = k + 1 < utf8.size() ? static_cast<unsigned char>(utf8[k + 1]) : 0u;
        if ((octet < 0x20 && octet != '\t' && (octet != '\n' || finsDeLigne)) || octet == 0x7F) {
            AjouterCode(sortie, octet);
        } else if (octet == 0xC2 && suivant >= 0x80 && suivant <= 0x9F) {
            // U+0080 to U+009F: some terminals obey these as escape sequences.
            AjouterCode(sortie, suivant);
            ++k;
        } else if (octet < 0x80) {
            sortie += static_cast<char>(octet);
        } else if (const std::size_t longueur = LongueurSequence(utf8, k)) {
            sortie.append(utf8.substr(k, longueur));
            k += longueur - 1;
        } else {
            // Not UTF-8: the byte itself, which no terminal can misread.
            char tampon[8];
            std::snprintf(tampon, sizeof tampon, "\\x%02X", static_cast<unsigned>(octet));
            sortie += tampon;
        }
    }
    return sortie;
}

}  // namespace

std::string EchapperControles(std::string_view utf8) {
    return Echapper(utf8, false);
}

std::string EchapperLigne(std::string_view utf8) {
    return Echapper(utf8, true);
}

}  // namespace amarovelis::outil
