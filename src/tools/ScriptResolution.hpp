// The "resoudre" line of play: "Résoudre pas à pas" on the notebook's ticked
// clues.
#pragma once

#include <ostream>

#include "AvisPartie.hpp"
#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

// A line with the script's line number and how many steps were applied, one
// line per step (its mark, then its sentence), then how it ended: solved, no
// step left, or the board contradicting the clues.
TResultatCommande JouerResolution(TPartie& partie, const TRegles& regles,
                                  const TInstruction& instruction, std::ostream& sortie);

// "Revenir avant l'erreur" on the notebook's ticked clues: a line with the
// script's line number and what the window says, then how many moves were
// undone when any.
TResultatCommande JouerRetour(TPartie& partie, const TInstruction& instruction,
                              std::ostream& sortie);

}  // namespace amarovelis::outil
