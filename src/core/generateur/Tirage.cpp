/*
 * Draws a complete random solution, then clues read off it. The solution is a table of partners in
 * which one row gathers the elements that go together, and each clue is built by picking rows and
 * categories and copying elements out of that table, so it holds by construction. TirerGenre picks
 * a kind by weight and TirerIndice hands it to the matching draw. The draws share one THasard,
 * whose calls are kept in a fixed statement order.
 */
#include "generateur/Tirage.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "Chronologie.hpp"
#include "DocGrille.hpp"

namespace amarovelis::generateur {

namespace {

using indices::TElementIndice;
using solveur::TSolution;

// A row of the solution is one element of category 1 and its partners.
TElementIndice ElementDeLigne(const TSolution& solution, int ligne, int rubrique) {
    // Works for category 1 as well, because TirerSolution leaves its elements in order there. With
    // Partenaire[3][2] equal to 5, row 2 gives element 5 of category 3.
    return {
        rubrique,
        solution.Partenaire[static_cast<std::size_t>(rubrique)][static_cast<std::size_t>(ligne)]};
}

// The rank, in the ordered category, of the element of that row.
int Rang(const TSolution& solution, int ligne, int ordonnee) {
    // The ordered category lists its elements by increasing value, so the element number serves as
    // the rank.
    return ElementDeLigne(solution, ligne, ordonnee).Element;
}

int TirerRubrique(THasard& hasard, const TSolution& solution) {
    return hasard.Entre(1, solution.Forme.Rubriques());
}

// A category other than sauf.
int TirerRubriqueSauf(THasard& hasard, const TSolution& solution, int sauf) {
    // One draw over a range shorter by one, then a shift past sauf, so no retry is needed. With
    // four categories and sauf at 2, the draws 1, 2, 3 become 1, 3, 4.
    const int r = hasard.Entre(1, solution.Forme.Rubriques() - 1);
    return r >= sauf ? r + 1 : r;
}

int TirerLigne(THasard& hasard, const TSolution& solution) {
    return hasard.Entre(1, solution.Forme.Elements());
}

int TirerLigneSauf(THasard& hasard, const TSolution& solution, int sauf) {
    // The same shift, on rows: with five rows and sauf at 5, the draws 1 to 4 stay as they are.
    const int l = hasard.Entre(1, solution.Forme.Elements() - 1);
    return l >= sauf ? l + 1 : l;
}

// 1, 2… n.
std::vector<int> Lignes(int n) {
    std::vector<int> lignes(static_cast<std::size_t>(n));
    // The vector counts from 0 while its values start at 1, so element e sits at index e - 1.
    std::iota(lignes.begin(), lignes.end(), 1);
    return lignes;
}

// Rows drawn without repetition, sorted by their rank in the ordered category.
std::vector<int> LignesParRang(THasard& hasard, const TSolution& solution, int ordonnee,
                               std::size_t nombre) {
    std::vector<int> lignes = Lignes(solution.Forme.Elements());
    hasard.Melanger(lignes);
    // Cutting a shuffled list is what keeps the rows distinct. nombre must not exceed the number
    // of elements: resize would then pad with 0, which is no row.
    lignes.resize(nombre);
    // Each category holds an element once, so two rows never tie and later differences of rank are
    // at least 1.
    std::sort(lignes.begin(), lignes.end(), [&](int a, int b) {
        return Rang(solution, a, ordonnee) < Rang(solution, b, ordonnee);
    });
    return lignes;
}

// A distance is said only up to the largest the chronology dialog offers on
// the shape, and then one time in two.
TDistance DistanceDonnee(THasard& hasard, const TSolution& solution, int distance) {
    // The limit is tested first, so a distance that is too large uses up no draw.
    if (distance > DistanceMax(solution.Forme) || hasard.Chance(1, 2)) {
        return TDistance::Inconnue;
    }
    return DistanceDe(distance);
}

indices::TIndiceGrille TirerVraiFaux(THasard& hasard, const TSolution& solution, bool vrai) {
    const int ligne = TirerLigne(hasard, solution);
    const int premier = TirerRubrique(hasard, solution);
    const int second = TirerRubriqueSauf(hasard, solution, premier);
    // Two elements of the same row go together; elements of different rows never do, since each
    // category is a permutation. The choice of row alone therefore makes the statement true or
    // false.
    const int autre = vrai ? ligne : TirerLigneSauf(hasard, solution, ligne);
    return indices::TIndiceVraiFaux{ElementDeLigne(solution, ligne, premier),
                                    vrai ? TRelation::Vrai : TRelation::Faux,
                                    ElementDeLigne(solution, autre, second)};
}

indices::TIndiceGrille TirerComparaison(THasard& hasard, const TSolution& solution, int ordonnee) {
    const int ligne = TirerLigne(hasard, solution);
    const int autre = TirerLigneSauf(hasard, solution, ligne);
    // x comes from outside the ordered category, so the clue speaks of its value without naming
    // it.
    const TElementIndice x =
        ElementDeLigne(solution, ligne, TirerRubriqueSauf(hasard, solution, ordonnee));
    const TElementIndice y = ElementDeLigne(solution, autre, ordonnee);
    // The rows differ, so the ranks do too and the comparison is strict. If x's row has rank 2 and
    // y is element 4, the relation is PlusPetit.
    const bool plusPetit = Rang(solution, ligne, ordonnee) < y.Element;
    return indices::TIndiceVraiFaux{x, plusPetit ? TRelation::PlusPetit : TRelation::PlusGrand, y};
}

indices::TIndiceGrille TirerChrono(THasard& hasard, const TSolution& solution, int ordonnee) {
    // Sorted by rank, the three rows are P, M and G in that order. The shape needs at least three
    // elements.
    const std::vector<int> l = LignesParRang(hasard, solution, ordonnee, 3);
    indices::TIndiceChrono chrono;
    chrono.Chrono = ordonnee;
    // The category is drawn anew for each of the three, so they may share one or not; they remain
    // different elements because their rows differ.
    chrono.P = ElementDeLigne(solution, l[0], TirerRubriqueSauf(hasard, solution, ordonnee));
    chrono.M = ElementDeLigne(solution, l[1], TirerRubriqueSauf(hasard, solution, ordonnee));
    chrono.G = ElementDeLigne(solution, l[2], TirerRubriqueSauf(hasard, solution, ordonnee));
    // With ranks 1, 2 and 5 the distances are 1 and 3, and each is kept or withheld by its own
    // draw.
    chrono.Moins = DistanceDonnee(hasard, solution,
                                  Rang(solution, l[1], ordonnee) - Rang(solution, l[0], ordonnee));
    chrono.Plus = DistanceDonnee(hasard, solution,
                                 Rang(solution, l[2], ordonnee) - Rang(solution, l[1], ordonnee));
    return chrono;
}

// Three variants alike: the gap and its direction; only the direction (« avant
// »); only the gap.
indices::TIndiceGrille TirerEcart(THasard& hasard, const TSolution& solution, int ordonnee) {
    std::vector<int> l = LignesParRang(hasard, solution, ordonnee, 2);
    indices::TIndiceEcart ecart;
    ecart.Chrono = ordonnee;
    // Taken while l is still sorted, so the gap is positive whatever the swap below does.
    ecart.Ecart = Rang(solution, l[1], ordonnee) - Rang(solution, l[0], ordonnee);
    switch (hasard.Entre(0, 2)) {
        case 0:
            break;
        case 1:
            // A real gap is at least 1, which leaves 0 free to mean that no gap is given.
            ecart.Ecart = 0;
            break;
        default:
            ecart.SensConnu = false;
            if (hasard.Chance(1, 2)) {
                // Without this the first one named would always be the smaller, and the order
                // would give away the direction being withheld.
                std::swap(l[0], l[1]);
            }
            break;
    }
    ecart.Un = ElementDeLigne(solution, l[0], TirerRubriqueSauf(hasard, solution, ordonnee));
    ecart.Deux = ElementDeLigne(solution, l[1], TirerRubriqueSauf(hasard, solution, ordonnee));
    return ecart;
}

// A is X's partner, B an element that is not; which one is named first is
// drawn too.
indices::TIndiceGrille TirerOuBien(THasard& hasard, const TSolution& solution) {
    const int ligne = TirerLigne(hasard, solution);
    const int rx = TirerRubrique(hasard, solution);
    indices::TIndiceOuBien ouBien;
    ouBien.X = ElementDeLigne(solution, ligne, rx);
    // A and B each draw their category, different from X's but not necessarily from each other's.
    ouBien.A = ElementDeLigne(solution, ligne, TirerRubriqueSauf(hasard, solution, rx));
    // One draw a statement: the order in which a call's arguments are
    // evaluated is left to the compiler.
    const int autre = TirerLigneSauf(hasard, solution, ligne);
    ouBien.B = ElementDeLigne(solution, autre, TirerRubriqueSauf(hasard, solution, rx));
    if (hasard.Chance(1, 2)) {
        // Keeps the position from telling which of the two is the partner.
        std::swap(ouBien.A, ouBien.B);
    }
    return ouBien;
}

}  // namespace

TSolution TirerSolution(THasard& hasard, TForme forme) {
    TSolution solution;
    solution.Forme = forme;
    const auto n = static_cast<std::size_t>(forme.Elements());
    for (std::size_t r = 1; r <= static_cast<std::size_t>(forme.Rubriques()); ++r) {
        std::vector<int> elements = Lignes(forme.Elements());
        // Category 1 stays in the order 1 to n; this is what makes a row number the same as an
        // element of category 1.
        if (r > 1) {
            hasard.Melanger(elements);
        }
        for (std::size_t e = 1; e <= n; ++e) {
            solution.Partenaire[r][e] = elements[e - 1];
        }
    }
    return solution;
}

TGenreTirage TirerGenre(THasard& hasard, const TPoidsGenres& poids) {
    // The weights must not be negative and their sum must be at least 1, or the range drawn from
    // below is empty.
    const int total = std::accumulate(poids.begin(), poids.end(), 0);
    int tirage = hasard.Entre(0, total - 1);
    for (std::size_t k = 0; k < poids.size(); ++k) {
        // Walks the weights as adjoining intervals. With weights 3, 0, 2 and a draw of 3, the
        // first leaves 0, the second cannot take it, and index 2 is returned. A weight of 0 is
        // never chosen. The index becomes the kind, so the weights must follow the order of
        // TGenreTirage.
        if (tirage < poids[k]) {
            return static_cast<TGenreTirage>(k);
        }
        tirage -= poids[k];
    }
    return TGenreTirage::Vrai;
}

indices::TIndiceGrille TirerIndice(THasard& hasard, const TSolution& solution, int ordonnee,
                                   TGenreTirage genre) {
    switch (genre) {
        case TGenreTirage::Vrai:
            return TirerVraiFaux(hasard, solution, true);
        case TGenreTirage::Faux:
            return TirerVraiFaux(hasard, solution, false);
        case TGenreTirage::Comparaison:
            return TirerComparaison(hasard, solution, ordonnee);
        case TGenreTirage::Chrono:
            return TirerChrono(hasard, solution, ordonnee);
        case TGenreTirage::Ecart:
            return TirerEcart(hasard, solution, ordonnee);
        case TGenreTirage::OuBien:
            // Leaves the switch for the return below, so that every path ends with a clue.
            break;
    }
    return TirerOuBien(hasard, solution);
}

}  // namespace amarovelis::generateur
