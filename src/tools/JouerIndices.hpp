// Running the clue lines of a play script ("vraifaux", "chrono", "ecart",
// "oubien") exactly as their assistant dialogs would run the same choices;
// each clue joins the grid's notebook.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "AvisPartie.hpp"
#include "LectureScript.hpp"

namespace amarovelis {
class TPartie;
struct TDocGrille;
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::indices {
class TCarnet;
}  // namespace amarovelis::indices

namespace amarovelis::outil {

// The first clue line that this grid cannot express: a category that is not
// ordered where one must be, one category twice, an element without a name.
std::optional<TErreurScript> VerifierIndices(const TDocGrille& doc,
                                             const std::vector<TInstruction>& instructions);

// The first clue or hypothesis line when the notebook is left alone (another
// grid's, unread, too large): the clue, its reasons or the save point would
// be kept nowhere.
std::optional<TErreurScript> VerifierCarnet(const indices::TCarnet& carnet,
                                            const std::vector<TInstruction>& instructions);

// Places what the line's dialog would place, as one command of the session.
// A chrono line prints its line number and count, then its list, on sortie;
// a warning of the dialog goes to erreurs with the line number, and the line
// places nothing. An ecart line prints its line number, count and list, and
// after placing, the warning of the search that follows when it lists
// anything. An oubien line prints its line number, count, and each proposal's
// reason.
TResultatCommande JouerIndice(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, std::ostream& sortie,
                              std::ostream& erreurs);

}  // namespace amarovelis::outil
