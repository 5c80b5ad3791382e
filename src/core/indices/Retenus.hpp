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
// nothing. A clue already there, written the same or only with its
// interchangeable elements the other way round, is read once: the first one
// stays, with its number.
TIndicesRetenus IndicesRetenus(const TCarnet& carnet);

// The same clue with its interchangeable elements in one order: the two
// sides of "is" and "is not", the two elements of a gap whose direction is
// unknown, the two of an "ou bien". Two clues that say the same thing so are
// equal in this form.
TIndiceGrille FormeCanonique(const TIndiceGrille& indice);

}  // namespace amarovelis::indices
