// The generator's built-in themes: up to six categories of up to eight
// elements, in French, one category ordered by increasing value with a
// regular step. Texts are UTF-8 here and become the document's Windows-1252
// bytes when a grid is built. Which of them a shape uses: FormesTheme.hpp.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace amarovelis::generateur {

constexpr int kRubriquesTheme = 6;
constexpr int kElementsTheme = 8;

struct TTheme {
    // What the command line and the dialog call it: lower case, no accent.
    std::string_view Nom;
    std::string_view Titre;
    // The statement of a grid of four categories of five elements.
    std::string_view Enonce;
    // The statements for three, four, five and six categories, in that
    // order: "{N}" stands for the number of elements in letters with a
    // capital, "{n}" for the same in lower case.
    std::array<std::string_view, 4> Enonces;
    // Category names without the " >" of the ordered one; it is added when
    // the grid is built. The first four are those of a 4 x 5 grid; an empty
    // name ends the list.
    std::array<std::string_view, kRubriquesTheme> Rubriques;
    // The first five of each are those of a 4 x 5 grid; an empty name ends a
    // list.
    std::array<std::array<std::string_view, kElementsTheme>, kRubriquesTheme> Elements;
    // 1..4; its elements go from the smallest value to the greatest.
    int Ordonnee = 4;
};

std::span<const TTheme> Themes();

// The theme of that name; nullptr when none is.
const TTheme* ThemeNomme(std::string_view nom);

}  // namespace amarovelis::generateur
