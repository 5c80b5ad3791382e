/*
 * Turns the findings of a search into what the user sees: the item texts, the preview over the
 * board and the pieces of the French explanations. ItemsDe and ApercuListe walk the same list, and
 * the items keep its order, so the index of an item is also the index of its finding.
 */
#include "Trouvaille.hpp"

#include <algorithm>
#include <cstddef>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"
#include "Texte.hpp"

namespace amarovelis {

std::vector<std::string> ItemsDe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste) {
    std::vector<std::string> items;
    items.reserve(liste.size());
    for (const TTrouvaille& t : liste) {
        items.push_back(ItemPaire(doc, t.Premier, t.Second));
    }
    return items;
}

TApercu ApercuListe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste, int selection) {
    TApercu apercu;
    for (const TTrouvaille& t : liste) {
        for (const TCellule& cellule : CellulesHomonymes(doc, t.Premier, t.Second)) {
            // Two findings can lead to the same cell; it is kept once, at its first position.
            if (std::ranges::find(apercu.Cibles, cellule) == apercu.Cibles.end()) {
                apercu.Cibles.push_back(cellule);
            }
        }
    }
    // An index outside the list, such as -1, leaves Selection and Premisses as a new TApercu has
    // them.
    if (selection >= 0 && static_cast<std::size_t>(selection) < liste.size()) {
        const TTrouvaille& choisie = liste[static_cast<std::size_t>(selection)];
        apercu.Selection = choisie.Cellule;
        apercu.Premisses = choisie.Premisses;
    }
    return apercu;
}

std::string NomAffiche(std::string_view nom) {
    return Cp1252VersUtf8(Rogner(nom));
}

std::string Enumerer(const std::vector<std::string>& noms) {
    std::string texte;
    for (std::size_t k = 0; k < noms.size(); ++k) {
        if (k > 0) {
            // With three names, k = 1 adds a comma and k = 2, the last, adds " et ".
            texte += k + 1 == noms.size() ? " et " : ", ";
        }
        texte += noms[k];
    }
    return texte;
}

std::string ListerNoms(const std::vector<std::string>& noms) {
    std::vector<std::string> entre;
    for (const std::string& nom : noms) {
        entre.push_back("'" + nom + "'");
    }
    return Enumerer(entre);
}

}  // namespace amarovelis
