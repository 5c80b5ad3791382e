// Names at the edge. The assistants' engines reason on typed elements; the
// dialogs, though, show pair items by name and address the board by name, so
// two elements that share a name are one to them: an item that reads as one
// already listed (either way round, letter case aside) is not listed again,
// two categories of one name count as one, and placing an item marks every
// cell that pairs elements so named. Only the front ends (the dialogs, the
// companion's play lines, a clue's proposals that stand for its dialog) call
// these. On a grid whose names all differ they change nothing.
#pragma once

#include <string>
#include <vector>

#include "Chronologie.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace indices {
struct TIndiceChrono;
}  // namespace indices

// The pair item "A ‡ B" that a list shows for two elements, names as stored.
std::string ItemPaire(const TDocGrille& doc, const TElementIndice& a, const TElementIndice& b);

// Every cell that pairs an element named as a with an element named as b
// (names trimmed, compared exactly), in the order placing marks them: the
// one function that marks every cell of a name.
std::vector<TCellule> CellulesHomonymes(const TDocGrille& doc, const TElementIndice& a,
                                        const TElementIndice& b);

// Whether the list shows the item of a and b after the items shown before:
// not when both categories bear one name, nor when it reads as one of them,
// either way round, letter case aside.
bool ItemMontre(const TDocGrille& doc, const std::vector<std::string>& montres,
                const TElementIndice& a, const TElementIndice& b);

// The items of a list as its dialog shows them, in order (items with
// elements Premier and Second).
template <typename TItem>
std::vector<TItem> ItemsMontres(const TDocGrille& doc, const std::vector<TItem>& liste) {
    std::vector<TItem> montres;
    std::vector<std::string> textes;
    for (const TItem& item : liste) {
        if (ItemMontre(doc, textes, item.Premier, item.Second)) {
            textes.push_back(ItemPaire(doc, item.Premier, item.Second));
            montres.push_back(item);
        }
    }
    return montres;
}

// "Rechercher les Indices" of the chronology dialog on a clue: Incomplet when
// the chronology or one of the three elements has no name, MemeElement when
// two of the three bear one name, else the list as the dialog shows it.
TRechercheChrono RechercherIndicesMontres(const TDocGrille& doc,
                                          const indices::TIndiceChrono& indice);

}  // namespace amarovelis
