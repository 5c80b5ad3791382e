#include "Trouvaille.hpp"

#include <algorithm>
#include <cstddef>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Texte.hpp"

namespace amarovelis {

std::vector<std::string> ItemsDe(const std::vector<TTrouvaille>& liste) {
    std::vector<std::string> items;
    items.reserve(liste.size());
    for (const TTrouvaille& t : liste) {
        items.push_back(t.Item);
    }
    return items;
}

std::vector<TPaireMarquee> PairesDe(const std::vector<TTrouvaille>& liste) {
    std::vector<TPaireMarquee> paires;
    for (const TTrouvaille& t : liste) {
        if (const auto noms = DecouperPaire(t.Item)) {
            paires.push_back({noms->Premier, noms->Second, kNon});
        }
    }
    return paires;
}

TApercu ApercuListe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste, int selection) {
    TApercu apercu;
    // The cells come from the very procedure that places the list, so the
    // preview cannot differ from what "Placer" does, duplicate names included.
    PlacerListePaires(doc, ItemsDe(liste), [&apercu](const TCellule& cellule, TMarque) {
        if (std::find(apercu.Cibles.begin(), apercu.Cibles.end(), cellule) == apercu.Cibles.end()) {
            apercu.Cibles.push_back(cellule);
        }
    });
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
