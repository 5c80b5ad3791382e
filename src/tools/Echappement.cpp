#include "Echappement.hpp"

#include <cstdio>

namespace amarovelis::outil {

namespace {

void AjouterCode(std::string& sortie, unsigned code) {
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "\\u%04X", code);
    sortie += tampon;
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
        } else {
            sortie += static_cast<char>(octet);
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
