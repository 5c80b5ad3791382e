// Which reasoning engines work on a grid of a given shape. Marking, the
// rules, undo, files and the board work on every shape; an engine that still
// reasons on 4 x 5 only is offered on that shape alone, and its commands say
// why they are unavailable elsewhere.
#pragma once

#include <optional>
#include <string>

#include "Forme.hpp"

namespace amarovelis {

enum class TMoteur {
    Assistants,  // the true/false, chronology, gaps, "ou bien" and deductions assistants
    Indices,     // the notebook's typed clues and their proposals
    Solveur,     // checking, the step finder, solving and the commented solution
    Generateur,  // generated grids
};

bool MoteurDisponible(TMoteur moteur, TForme forme);

// Nothing when the engine works on the shape; else why not, in French.
std::optional<std::string> MoteurIndisponible(TMoteur moteur, TForme forme);

}  // namespace amarovelis
