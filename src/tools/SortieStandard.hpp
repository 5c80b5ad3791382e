// Standard output, written so that a failure (a full disk, a closed pipe) is
// an error rather than a silent loss.
#pragma once

#include <string_view>

namespace amarovelis::outil {

// The bytes as they are, whole, after what std::cout holds. Throws
// ErreurFichier when they cannot be written.
void EcrireSortieStandard(std::string_view octets);

// Text for a terminal: control characters and bytes that are not UTF-8 shown
// escaped. Throws ErreurFichier as EcrireSortieStandard does.
void Afficher(std::string_view utf8);

}  // namespace amarovelis::outil
