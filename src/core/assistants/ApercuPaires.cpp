/*
 * Gathers the cells that a list of pairs addresses into one outline, looking each pair up by its
 * two elements.
 */
#include "ApercuPaires.hpp"

#include <algorithm>

#include "Homonymes.hpp"
#include "Paires.hpp"
#include "Zones.hpp"

namespace amarovelis {

TApercu ApercuPaires(const TDocGrille& doc, const std::vector<TPaireTypee>& paires,
                     std::optional<std::size_t> choisie) {
    TApercu apercu;
    for (std::size_t k = 0; k < paires.size(); ++k) {
        const std::vector<TCellule> cellules =
            CellulesHomonymes(doc, paires[k].Premier, paires[k].Second);
        // An empty choisie equals no k, so nothing is selected then.
        if (choisie == k && !cellules.empty()) {
            apercu.Selection = cellules.front();
        }
        for (const TCellule& cellule : cellules) {
            // Searching before adding keeps first-seen order when two pairs share a cell.
            if (std::ranges::find(apercu.Cibles, cellule) == apercu.Cibles.end()) {
                apercu.Cibles.push_back(cellule);
            }
        }
    }
    return apercu;
}

}  // namespace amarovelis
