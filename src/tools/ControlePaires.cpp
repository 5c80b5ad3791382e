/*
 * Tries each "paire" instruction of a script on the grid without playing it, and returns a message
 * for those that reach no cell. The addressing is run with a callback that just counts; Raison is
 * asked for an explanation when the count stays at zero.
 */
#include "ControlePaires.hpp"

#include "Bornes.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "LectureScript.hpp"
#include "Paires.hpp"
#include "Texte.hpp"

namespace amarovelis::outil {

namespace {

// Compared as the pair addressing compares them: stored names trimmed.
bool NommeUnElement(const TDocGrille& doc, const std::string& nom) {
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            if (Rogner(doc.Element(r, e).str()) == nom) {
                return true;
            }
        }
    }
    return false;
}

std::string Cite(const std::string& cp1252) {
    return "« " + Extrait(Cp1252VersUtf8(cp1252)) + " »";
}

// Meant for a pair already known to reach no cell: once both names are found, the same category is
// concluded by elimination, not tested. When both names are unknown, the first alone is told.
std::string Raison(const TDocGrille& doc, const TInstruction& paire) {
    for (const std::string* nom : {&paire.Nom1, &paire.Nom2}) {
        if (!NommeUnElement(doc, *nom)) {
            return Cite(*nom) + " n'est le nom d'aucun élément";
        }
    }
    return Cite(paire.Nom1) + " et " + Cite(paire.Nom2) +
           " sont de la même rubrique, aucune case ne les associe";
}

}  // namespace

std::vector<std::string> AvertissementsPaires(const TDocGrille& doc,
                                              const std::vector<TInstruction>& instructions) {
    std::vector<std::string> avertissements;
    for (const TInstruction& instruction : instructions) {
        if (instruction.Ordre != TOrdre::Paire) {
            continue;
        }
        // The very addressing that the play runs: what it finds is what counts.
        int cases = 0;
        // The callback counts and places nothing, so the grid stays as it was and every line is
        // judged on the names alone, whatever the lines before it would mark.
        PlacerParNoms(doc, instruction.Nom1, instruction.Nom2, instruction.Marque,
                      [&cases](const TCellule&, TMarque) { ++cases; });
        if (cases == 0) {
            avertissements.push_back("ligne " + std::to_string(instruction.NumeroLigne) +
                                     " : paire : " + Raison(doc, instruction) +
                                     " ; la ligne ne fait rien.");
        }
    }
    return avertissements;
}

}  // namespace amarovelis::outil
