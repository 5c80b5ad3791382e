// Large notebooks for the solver's benchmarks and property tests: many clues
// true in one solution, one that is not, and the notebook's text, drawn with
// the generator's random source so that a seed gives the same clues on every
// machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::essais {

struct TIndicesNombreux {
    solveur::TSolution Solution;
    // Every one true in Solution, kinds drawn alike; the same clue may come
    // twice.
    std::vector<indices::TIndiceGrille> Vrais;
};

// nombre clues true in a solution drawn from graine; category 4 is the
// ordered one, as in GrilleNommee.
TIndicesNombreux TirerIndicesVrais(std::uint64_t graine, int nombre);

// A clue false in the solution, drawn from graine.
indices::TIndiceGrille TirerIndiceFaux(std::uint64_t graine, const solveur::TSolution& solution);

// The notebook file of the grid with these clues, in this order, each ticked
// (the same clue written as often as it comes).
std::string TexteCarnet(const TDocGrille& doc, const std::vector<indices::TIndiceGrille>& liste);

}  // namespace amarovelis::essais
