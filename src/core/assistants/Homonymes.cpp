/*
 * Applies the dialogs' view, where a name stands for an element, around the typed chronological
 * search. RechercherIndicesMontres checks the names, runs RechercherIndices, then passes its items
 * to ItemsMontres, which asks ItemMontre about each one against the texts kept so far.
 */
#include "Homonymes.hpp"

#include <algorithm>

#include "AssistantOuiNon.hpp"
#include "Casse.hpp"
#include "Texte.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

const std::string& Nom(const TDocGrille& doc, const TElementIndice& e) {
    return doc.Element(e.Rubrique, e.Element).str();
}

}  // namespace

std::string ItemPaire(const TDocGrille& doc, const TElementIndice& a, const TElementIndice& b) {
    return FormerPaire(Nom(doc, a), Nom(doc, b));
}

std::vector<TCellule> CellulesHomonymes(const TDocGrille& doc, const TElementIndice& a,
                                        const TElementIndice& b) {
    std::vector<TCellule> cellules;
    // PlacerParNoms gets the board as const here, and the callback collects the cells it would
    // mark; the mark passed to it is ignored.
    PlacerParNoms(doc, Rogner(Nom(doc, a)), Rogner(Nom(doc, b)), kNon,
                  [&cellules](const TCellule& cellule, TMarque) { cellules.push_back(cellule); });
    return cellules;
}

bool ItemMontre(const TDocGrille& doc, const std::vector<std::string>& montres,
                const TElementIndice& a, const TElementIndice& b) {
    // Category names are compared exactly, whereas the items below ignore letter case.
    if (doc.Rubrique(a.Rubrique).str() == doc.Rubrique(b.Rubrique).str()) {
        return false;
    }
    const std::string ab = ItemPaire(doc, a, b);
    const std::string ba = ItemPaire(doc, b, a);
    return std::ranges::none_of(montres, [&](const std::string& item) {
        return MemeTexteSansCasse(item, ba) || MemeTexteSansCasse(item, ab);
    });
}

TRechercheChrono RechercherIndicesMontres(const TDocGrille& doc,
                                          const indices::TIndiceChrono& clue) {
    // The dialog's list takes the chronology by its name.
    indices::TIndiceChrono indice = clue;
    indice.Chrono = RubriqueNommee(doc, doc.Rubrique(clue.Chrono).str());
    const std::string& p = Nom(doc, indice.P);
    const std::string& m = Nom(doc, indice.M);
    const std::string& g = Nom(doc, indice.G);
    // Tested before equality, so two nameless elements give Incomplet and not MemeElement.
    if (doc.Rubrique(indice.Chrono).str().empty() || p.empty() || m.empty() || g.empty()) {
        return {TIssueChrono::Incomplet, {}};
    }
    // Names are compared as stored, so a trailing space or another letter case makes them differ.
    if (p == m || p == g || m == g) {
        return {TIssueChrono::MemeElement, {}};
    }
    TRechercheChrono recherche = RechercherIndices(doc, indice);
    // The search tells items apart by element; this keeps the first of those that read alike.
    recherche.Non = ItemsMontres(doc, recherche.Non);
    return recherche;
}

}  // namespace amarovelis
