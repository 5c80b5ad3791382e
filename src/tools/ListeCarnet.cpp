/*
 * Builds the notebook's listing in one pass, numbering entries by their place, from 1.
 */
#include "ListeCarnet.hpp"

#include <cstddef>

#include "DocGrille.hpp"
#include "indices/Carnet.hpp"
#include "indices/Phrase.hpp"

namespace amarovelis::outil {

std::string ListerCarnet(const indices::TCarnet& carnet, const TDocGrille& doc) {
    std::string texte;
    const auto& entrees = carnet.Entrees();
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        const indices::TEntreeCarnet& e = entrees[k];
        texte += "  " + std::to_string(k + 1) + ". ";
        // Without a clue there is no sentence to form, so the raw line is shown; it still takes a
        // number, which keeps later ones in step.
        if (!e.Indice) {
            texte += "illisible (ligne " + std::to_string(e.NumeroLigne) + ") : " + e.Ligne;
        } else {
            texte += (e.Coche ? "" : "(écarté) ") + indices::Phrase(*e.Indice, doc);
        }
        texte += '\n';
    }
    return texte;
}

}  // namespace amarovelis::outil
