// The grid document of a generated puzzle, before its clues: title, statement,
// categories (the ordered one with the " >" that the design dialog appends),
// elements and Force, in Windows-1252; no clue, no move, a blank board.
#pragma once

#include <cstdint>
#include <string>

#include "DocGrille.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {

// The theme's title followed by the seed, so that a puzzle can be found again.
std::string TitreGenere(const TTheme& theme, std::uint64_t graine);

// Force 1..7.
TDocGrille DocumentDuTheme(const TTheme& theme, std::uint64_t graine, int force);

}  // namespace amarovelis::generateur
