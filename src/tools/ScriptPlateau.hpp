// The "ecart" and "deductions" lines of play: the gap and deductions
// assistants, composed, searched and placed as their dialogs do.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "AvisPartie.hpp"
#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TDocGrille;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

// The instruction of an "ecart" or "deductions" line, or the message of its
// error; nothing when the line is another command.
std::optional<std::variant<TInstruction, std::string>> LireLignePlateau(
    const std::vector<std::string_view>& champs);

// The first line that the gap dialog could not express on this grid: an
// ordered category that is not ordered, an element without a name.
std::optional<TErreurScript> VerifierLignesPlateau(const TDocGrille& doc,
                                                   const std::vector<TInstruction>& instructions);

// Runs one such line: the search, its list on the output after a line with
// the script's line number and the count, then, if it listed anything, one
// placement and the search that follows it, whose warning is printed when it
// lists something. Its new items are not placed.
// The placement is one command of the session, as the dialog's button gives.
TResultatCommande JouerLignePlateau(TPartie& partie, const TRegles& regles,
                                    const TInstruction& instruction, std::ostream& sortie);

}  // namespace amarovelis::outil
