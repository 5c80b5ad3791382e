// The grid document of a generated puzzle, before its clues: title, statement,
// categories (the ordered one with the " >" that the design dialog appends),
// elements and Force, in Windows-1252; no clue, no move, a blank board.
#pragma once

#include <cstdint>
#include <string>

#include "DocGrille.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {

// Seeds drawn for a person number the titles from 1 to 999 999, short enough
// to read out and share; any 64-bit seed given is a seed too, shown as given.
constexpr std::uint64_t kGraineTireeMinimum = 1;
constexpr std::uint64_t kGraineTireeMaximum = 999'999;
// A seed of that range from the system's random source.
std::uint64_t TirerGraine();

// The theme's title followed by the seed, so that a puzzle can be found again.
std::string TitreGenere(const TTheme& theme, std::uint64_t graine);

// Force 1..7; a shape the theme gives (FormesTheme.hpp).
TDocGrille DocumentDuTheme(const TTheme& theme, TForme forme, std::uint64_t graine, int force);
// The same on a 4 x 5 grid.
TDocGrille DocumentDuTheme(const TTheme& theme, std::uint64_t graine, int force);

}  // namespace amarovelis::generateur
