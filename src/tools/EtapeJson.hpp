// A step of the step finder as one line of JSON, for programs.
#pragma once

#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::outil {

// {"zone", "ligne", "colonne", "marque", "genre", "regle" or "indices",
// "premisses", "chaine" for a hypothesis, "phrase"} on one line, without its
// end of line. numeros[k] is the notebook's number of the clue at index k.
std::string EtapeEnJson(const TDocGrille& doc, const solveur::TEtape& etape,
                        const std::vector<int>& numeros);

}  // namespace amarovelis::outil
