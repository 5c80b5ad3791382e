// The texts that the main window derives from the document: the clue panel's
// lines and the window caption.
#pragma once

#include <string>
#include <vector>

namespace amarovelis {

struct TDocGrille;

// The lines of the clue panel, in Windows-1252. A line may hold the line
// breaks of a multi-line statement or clue; the panel shows them as such.
std::vector<std::string> LignesPanneauIndices(const TDocGrille& doc);

// Clues 1 to 3 are always listed; later ones only when they hold more than
// blanks and line breaks.
bool IndiceAffiche(const TDocGrille& doc, int indice);

// "Amarovelis - <title> - Force : <difficulty>", in Windows-1252.
std::string LegendeGrille(const TDocGrille& doc);

}  // namespace amarovelis
