// The words of the commented solution: numbers in letters, several marks of
// one reading in one sentence, a hypothesis in brief, the rules' clause.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::solveur {

// "un", "huit", "vingt et un", "quatre-vingts" up to 99; digits beyond.
std::string NombreEnLettres(int n);

// "que" before a name, elided before a vowel: "qu'Inès", "que Bruno".
std::string Que(std::string_view nom);

// The marks of several steps in one sentence, without its final full stop:
// "Lyon, Lille et Nice ne vont pas avec Château", "Nantes ne va ni avec 2019
// ni avec 2020 ; Rennes va avec Car". Elements shared by several marks are
// named once, on whichever side shares the most.
std::string PhraseMarques(const TDocGrille& doc, const std::vector<const TEtape*>& etapes);

// What steps of one kind on the same clues rest on, as a sentence starts:
// "L'indice 4 : ", "L'indice 3, avec les marques du plateau : ", "Les
// indices 1 et 3 ensemble : ".
std::string DebutLecture(const TEtape& etape, bool plateau);

// "huit « N » et un « O »"; empty for none.
std::string MarquesEnLettres(int non, int oui);

// The rules' consequences as a clause: ", et les règles en tirent huit « N »
// et un « O »"; empty when there are none.
std::string ClauseRegles(int non, int oui);

// A hypothesis as a short paragraph, without the final full stop: the
// supposition, the links that are not the rules' "N" in the conditional,
// the contradiction, then "Donc" and the conclusion.
std::string ParagrapheHypothese(const TDocGrille& doc, const TEtape& etape);

}  // namespace amarovelis::solveur
