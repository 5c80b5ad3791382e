// The clues the solver and the step finder reason on: the notebook's ticked
// clues, in notebook order, with their numbers there.
#pragma once

#include <vector>

#include "Indice.hpp"

namespace amarovelis::indices {

class TCarnet;

struct TIndicesRetenus {
    std::vector<TIndiceGrille> Indices;
    // Numeros[k] is the notebook number (from 1) of Indices[k].
    std::vector<int> Numeros;
};

// Unticked clues and unreadable lines are left out; a foreign notebook gives
// nothing.
TIndicesRetenus IndicesRetenus(const TCarnet& carnet);

}  // namespace amarovelis::indices
