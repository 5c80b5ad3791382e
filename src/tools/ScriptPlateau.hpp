// The "deductions" and "reappliquer" lines of play: the board's own search,
// and the notebook's clues, placed as the window places them.
#pragma once

#include <ostream>

#include "AvisPartie.hpp"
#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

// The deductions search, its list on the output after a line with the
// script's line number and the count, then, if it listed anything, one
// placement and the search that follows it, whose warning is printed when it
// lists something. Its new items are not placed.
TResultatCommande JouerDeductions(TPartie& partie, const TRegles& regles,
                                  const TInstruction& instruction, std::ostream& sortie);

// "Réappliquer les indices": a line with the script's line number, how many
// marks and from how many clues, then one line per mark: its move number, its
// cell and mark, and why it was placed.
TResultatCommande JouerReapplication(TPartie& partie, const TRegles& regles,
                                     const TInstruction& instruction, std::ostream& sortie);

}  // namespace amarovelis::outil
