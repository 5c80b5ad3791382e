// Why a step's clues and premises force its mark, in the few words a puzzle
// fan follows: the elements that share some values among them (a Hall set),
// or the values the concluded element can still take, or the one it has left.
#pragma once

#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::solveur {

// An either-or clue read for its own elements: « si 8 ans allait avec Rouge,
// Panda irait avec les deux ou avec aucun »; an ordered one for two elements
// it puts apart: « Panda et Noir n'ont pas le même âge ». Else, for a "N"
// step citing clues: « Zèbre, Panda et Girafe vont avec 8 ans, 9 ans et
// 10 ans dans un ordre ou un autre » (the concluded element outside them),
// « Zèbre va avec 9 ans ou 10 ans » (the concluded element itself). For an
// "O" step: « Bruno ne peut aller qu'avec 9 ans ». Read from the placements
// that the cited clues and the premises alone allow (from the premises alone
// for a step that cites no clue), or through a third category; with nothing
// shorter, the other mark leaves the clues' elements no place (« Noir avec
// Jaune ne laisserait aucune place à Panda et Zèbre »), or the board's marks
// no possibility. Empty when the one clue cited says the step in so many
// words.
std::string Pourquoi(const TDocGrille& doc, const TEtape& etape,
                     const std::vector<indices::TIndiceGrille>& liste);

}  // namespace amarovelis::solveur
