/*
 * Splits packed version words into display text.
 */
#include "VersionFichier.hpp"

namespace amarovelis {

std::string TexteVersion(const TMotsVersion& mots) {
    // Words 0x00010000 and 0x00020000 give "1", ".", "0", "2".
    return std::to_string(mots[0] >> 16) + '.' + std::to_string(mots[0] & 0xFFFFu) +
           std::to_string(mots[1] >> 16);
}

std::string VersionFichier(const std::string& chemin) {
    const std::optional<TMotsVersion> mots = LireMotsVersion(chemin);
    return mots ? TexteVersion(*mots) : std::string();
}

}  // namespace amarovelis
