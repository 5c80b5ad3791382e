// What a clue's assistant needs beyond IContexteAssistant: placing the clue
// through the session, so that it joins the notebook and each move records it
// as its reason. The main window implements it; tests fake it.
#pragma once

#include "indices/Indice.hpp"

namespace amarovelis {

class IPlaceurIndices {
  public:
    virtual ~IPlaceurIndices() = default;
    // The clue's own proposals against the board, placed as one command with
    // the ticked rules.
    virtual void PlacerIndice(const indices::TIndiceGrille& indice) = 0;
};

}  // namespace amarovelis
