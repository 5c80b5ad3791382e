// Drawing a random solution and clues that hold in it.
#pragma once

#include <array>

#include "generateur/Hasard.hpp"
#include "indices/Indice.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::generateur {

// The kinds the generator draws, with the variants a person tells apart.
enum class TGenreTirage {
    Vrai,         // X is Y
    Faux,         // X is not Y
    Comparaison,  // X's value is smaller (greater) than Y, Y ordered
    Chrono,       // P before M before G, distances maybe known
    Ecart,        // a gap, its direction known or not
    OuBien        // X is A or B, not both
};
constexpr int kGenresTirage = 6;

// How often each kind is drawn, relative to the others.
using TPoidsGenres = std::array<int, kGenresTirage>;

// A random permutation of the shape's elements for each category but the
// first: category 1 element e goes with element Partenaire[r][e] of category r.
solveur::TSolution TirerSolution(THasard& hasard, TForme forme = kFormeGrd);

TGenreTirage TirerGenre(THasard& hasard, const TPoidsGenres& poids);

// A clue of that kind that holds in the solution, on its shape; ordonnee is
// the ordered category (1..k). Order clues never name the ordered category's own elements:
// « Léa vient avant 8 ans » reads badly and says no more than a true/false.
indices::TIndiceGrille TirerIndice(THasard& hasard, const solveur::TSolution& solution,
                                   int ordonnee, TGenreTirage genre);

}  // namespace amarovelis::generateur
