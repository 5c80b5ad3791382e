// A clue said in French, in the grid's names (UTF-8), as a person would
// write it down.
#pragma once

#include <string>

#include "Indice.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

// True, false, less and greater: the true/false dialog's own sentence, such
// as « Animal de "Bruno" est "Lion". ». Chronology: « Dans Âge >, Bruno vient
// avant Zèbre, et Zèbre deux places avant Vert. ». Gap: « Dans Âge >, Bruno
// vient deux places avant Zèbre. ». Ou bien: « Bruno va avec Zèbre ou avec
// Vert, pas avec les deux. ». A clue that the grid cannot express (see
// VerifierIndice) is said with whatever names the grid has.
std::string Phrase(const TIndiceGrille& indice, const TDocGrille& doc);

// An element's name as sentences show it: trimmed, UTF-8.
std::string NomElement(const TDocGrille& doc, const TElementIndice& element);

}  // namespace amarovelis::indices
