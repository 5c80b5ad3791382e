// Running the "vraifaux" and "chrono" lines of a play script exactly as the
// two assistant dialogs would run the same choices.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "AssistantOuiNon.hpp"
#include "AvisPartie.hpp"
#include "Chronologie.hpp"
#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TDocGrille;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

// The dialogs' choices for a line, the second category of "vraifaux" taken by
// its name as the dialog's list takes it.
TSaisieOuiNon SaisieVraiFaux(const TDocGrille& doc, const TLigneVraiFaux& ligne);
TSaisieChrono SaisieChrono(const TDocGrille& doc, const TLigneChrono& ligne);

// The first assistant line that its dialog could not express on this grid:
// a category that is not ordered where one must be, one category twice, an
// element without a name.
std::optional<TErreurScript> VerifierIndices(const TDocGrille& doc,
                                             const std::vector<TInstruction>& instructions);

// Places what the line's dialog would place, as one command of the session.
// A chrono line prints its line number and count, then its list, on sortie;
// a warning of the dialog goes to erreurs with the line number, and the line
// places nothing.
TResultatCommande JouerIndice(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, std::ostream& sortie,
                              std::ostream& erreurs);

}  // namespace amarovelis::outil
