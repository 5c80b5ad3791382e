// A clue as its assistant dialog would be filled in: the lists' texts, the
// grid's names in Windows-1252.
#pragma once

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Ecarts.hpp"
#include "Indice.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

// The second category is taken by its name, as the dialog's list takes it.
TSaisieOuiNon SaisieVraiFaux(const TDocGrille& doc, const TIndiceVraiFaux& indice);
TSaisieChrono SaisieChrono(const TDocGrille& doc, const TIndiceChrono& indice);
TQuestionEcart QuestionEcart(const TIndiceEcart& indice);

}  // namespace amarovelis::indices
