// Which shapes a theme gives and what a grid of each takes from it: the first
// categories with the ordered one always among them, the first elements of
// each, and the statement that names only what the shape keeps. A 4 x 5 grid
// takes exactly the four categories and five elements it always had.
#pragma once

#include <string>
#include <vector>

#include "Forme.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {

// How many categories the theme lists, and how many elements its shortest
// list holds.
int RubriquesDuTheme(const TTheme& theme);
int ElementsDuTheme(const TTheme& theme);

bool ThemeOffre(const TTheme& theme, TForme forme);
// Row by row: 3 x 3, 3 x 4… up to the theme's largest.
std::vector<TForme> FormesDuTheme(const TTheme& theme);
// Whether some theme gives that shape.
bool FormeGeneree(TForme forme);

// The theme's categories (1-based numbers in its lists) that a grid of that
// shape takes, in order: the first k, and when they leave out the ordered one,
// the first k - 1 and the ordered one. The shape must be offered.
std::vector<int> RubriquesDeForme(const TTheme& theme, TForme forme);
// The ordered category's number in the grid, 1..k.
int OrdonneeDeForme(const TTheme& theme, TForme forme);

// The statement of a grid of that shape, UTF-8.
std::string EnonceDeForme(const TTheme& theme, TForme forme);

// "de 3 à 6 rubriques de 3 à 8 éléments": the shapes the theme gives, for
// messages.
std::string FormesEnClair(const TTheme& theme);

}  // namespace amarovelis::generateur
