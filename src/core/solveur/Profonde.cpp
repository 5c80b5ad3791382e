// The hypothesis two levels deep: under a supposed mark, a second cell whose
// two marks both end in a contradiction.
#include <algorithm>
#include <string>

#include "solveur/Hypothese.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

std::optional<TConclusion> RefuterDeuxNiveaux(const TDocGrille& noms, const TMarques& marques,
                                              const TCellule& cellule, TMarque supposee,
                                              const std::vector<indices::TIndiceGrille>& liste,
                                              int& budget) {
    TMarques depart = marques;
    Ecrire(depart, cellule) = supposee;
    const TPropagation p = Propager(noms, depart, liste);
    --budget;
    if (p.Contradiction) {
        return std::nullopt;  // one level is enough: Refuter says it more simply
    }
    for (int z = 1; z <= kNombreZones && budget > 0; ++z) {
        for (int l = 1; l <= kTailleZone && budget > 0; ++l) {
            for (int k = 1; k <= kTailleZone && budget > 0; ++k) {
                const TCellule second{z, l, k};
                if (Lire(p.Marques, second) == kOui || Lire(p.Marques, second) == kNon) {
                    continue;
                }
                budget -= 1;
                const auto siOui = Refuter(noms, p.Marques, second, kOui, liste);
                if (!siOui) {
                    continue;
                }
                budget -= 1;
                const auto siNon = Refuter(noms, p.Marques, second, kNon, liste);
                if (!siNon) {
                    continue;
                }
                TConclusion etape;
                etape.Cellule = cellule;
                etape.Marque = supposee == kOui ? kNon : kOui;
                etape.Genre = TGenreEtape::Profonde;
                etape.Source = "hypoth\u00e8se sur deux niveaux";
                etape.Explication = PhraseSupposee(noms, cellule, supposee) + ", deux cas pour " +
                                    PhraseCase(noms, second, kOui) + ". " + siOui->Explication +
                                    " " + siNon->Explication +
                                    " Les deux cas se contredisent. Donc " +
                                    PhraseCase(noms, cellule, etape.Marque) + ".";
                for (const TConclusion* cas : {&*siOui, &*siNon}) {
                    for (const TCellule& c : cas->Premisses) {
                        const TMarque m = Lire(marques, c);
                        if ((m == kOui || m == kNon) &&
                            std::find(etape.Premisses.begin(), etape.Premisses.end(), c) ==
                                etape.Premisses.end()) {
                            etape.Premisses.push_back(c);
                        }
                    }
                    etape.Indices.insert(etape.Indices.end(), cas->Indices.begin(),
                                         cas->Indices.end());
                }
                std::sort(etape.Indices.begin(), etape.Indices.end());
                etape.Indices.erase(std::unique(etape.Indices.begin(), etape.Indices.end()),
                                    etape.Indices.end());
                return etape;
            }
        }
    }
    return std::nullopt;
}

}  // namespace amarovelis::solveur
