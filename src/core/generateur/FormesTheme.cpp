/*
 * Measures a theme's lists and picks from them what a grid of a given shape uses. An empty text
 * ends a list, and the two counting functions stop at the first one. ThemeOffre compares a shape
 * with those counts, and the functions that list or check shapes rely on it. RubriquesDeForme
 * alone decides which categories are taken, and OrdonneeDeForme searches its result, so the two
 * cannot disagree.
 */
#include "generateur/FormesTheme.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "solveur/PhrasesCommentees.hpp"

namespace amarovelis::generateur {

namespace {

// "six", or "Six" at the start of a sentence.
std::string EnLettres(int n, bool majuscule) {
    std::string mot = solveur::NombreEnLettres(n);
    // Only a plain a to z first letter is raised; an empty word or any other first byte is
    // returned unchanged.
    if (majuscule && !mot.empty() && mot.front() >= 'a' && mot.front() <= 'z') {
        mot.front() = static_cast<char>(mot.front() - 'a' + 'A');
    }
    return mot;
}

std::string Remplacer(std::string texte, std::string_view cle, const std::string& mot) {
    for (std::size_t k = texte.find(cle); k != std::string::npos; k = texte.find(cle, k)) {
        texte.replace(k, cle.size(), mot);
        // Searching resumes after the inserted word, so a word that contained the key would not be
        // replaced again without end.
        k += mot.size();
    }
    return texte;
}

}  // namespace

int RubriquesDuTheme(const TTheme& theme) {
    // When no entry is empty, find returns the end and the whole list counts.
    const auto fin = std::find(theme.Rubriques.begin(), theme.Rubriques.end(), std::string_view());
    return static_cast<int>(fin - theme.Rubriques.begin());
}

int ElementsDuTheme(const TTheme& theme) {
    int plus = kElementsTheme;
    for (int r = 0; r < RubriquesDuTheme(theme); ++r) {
        const auto& liste = theme.Elements[static_cast<std::size_t>(r)];
        const auto fin = std::find(liste.begin(), liste.end(), std::string_view());
        // The shortest list sets the limit, even if a small grid would leave that category out:
        // lists of 8, 8 and 6 give 6.
        plus = std::min(plus, static_cast<int>(fin - liste.begin()));
    }
    return plus;
}

bool ThemeOffre(const TTheme& theme, TForme forme) {
    return forme.Rubriques() <= RubriquesDuTheme(theme) &&
           forme.Elements() <= ElementsDuTheme(theme);
}

std::vector<TForme> FormesDuTheme(const TTheme& theme) {
    std::vector<TForme> formes;
    for (int k = TForme::kRubriquesMin; k <= TForme::kRubriquesMax; ++k) {
        for (int n = TForme::kElementsMin; n <= TForme::kElementsMax; ++n) {
            if (ThemeOffre(theme, TForme(k, n))) {
                formes.emplace_back(k, n);
            }
        }
    }
    return formes;
}

bool FormeGeneree(TForme forme) {
    const auto themes = Themes();
    return std::any_of(themes.begin(), themes.end(),
                       [forme](const TTheme& theme) { return ThemeOffre(theme, forme); });
}

std::vector<int> RubriquesDeForme(const TTheme& theme, TForme forme) {
    assert(ThemeOffre(theme, forme));
    const int k = forme.Rubriques();
    std::vector<int> rubriques;
    for (int r = 1; r <= k; ++r) {
        rubriques.push_back(r);
    }
    // With k = 4 and category 5 ordered, 1, 2, 3, 4 becomes 1, 2, 3, 5. The replacement is larger
    // than the rest, so the numbers stay in ascending order.
    if (theme.Ordonnee > k) {
        rubriques.back() = theme.Ordonnee;
    }
    return rubriques;
}

int OrdonneeDeForme(const TTheme& theme, TForme forme) {
    const std::vector<int> rubriques = RubriquesDeForme(theme, forme);
    // For 1, 2, 3, 5 with category 5 ordered, the index found is 3 and the result 4.
    const auto place = std::find(rubriques.begin(), rubriques.end(), theme.Ordonnee);
    return static_cast<int>(place - rubriques.begin()) + 1;
}

std::string EnonceDeForme(const TTheme& theme, TForme forme) {
    assert(ThemeOffre(theme, forme));
    // There is one statement per number of categories, the smallest number at index 0.
    const std::string_view modele =
        theme.Enonces[static_cast<std::size_t>(forme.Rubriques() - TForme::kRubriquesMin)];
    const int n = forme.Elements();
    // The search is case-sensitive, so the capitalised {N} and the lower-case {n} take separate
    // passes.
    return Remplacer(Remplacer(std::string(modele), "{N}", EnLettres(n, true)), "{n}",
                     EnLettres(n, false));
}

std::string FormesEnClair(const TTheme& theme) {
    // Two ranges are enough to describe the shapes, since the limit on elements is the same
    // whatever the number of categories.
    return "de " + std::to_string(TForme::kRubriquesMin) + " à " +
           std::to_string(RubriquesDuTheme(theme)) + " rubriques de " +
           std::to_string(TForme::kElementsMin) + " à " + std::to_string(ElementsDuTheme(theme)) +
           " éléments";
}

}  // namespace amarovelis::generateur
