// The generator's built-in themes: four categories of five elements, in
// French, one category ordered by increasing value. Texts are UTF-8 here and
// become the document's Windows-1252 bytes when a grid is built.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace amarovelis::generateur {

struct TTheme {
    // What the command line and the dialog call it: lower case, no accent.
    std::string_view Nom;
    std::string_view Titre;
    std::string_view Enonce;
    // Category names without the " >" of the ordered one; it is added when
    // the grid is built.
    std::array<std::string_view, 4> Rubriques;
    std::array<std::array<std::string_view, 5>, 4> Elements;
    // 1..4; its elements go from the smallest value to the greatest.
    int Ordonnee = 4;
};

std::span<const TTheme> Themes();

// The theme of that name; nullptr when none is.
const TTheme* ThemeNomme(std::string_view nom);

}  // namespace amarovelis::generateur
