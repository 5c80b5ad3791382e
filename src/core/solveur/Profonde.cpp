// The hypothesis two levels deep: under a supposed mark, a second cell whose
// two marks both end in a contradiction.
#include <utility>
#include <vector>

#include "solveur/Hypothese.hpp"

namespace amarovelis::solveur {

std::optional<TEtape> RefuterDeuxNiveaux(const TDocGrille& noms, const TMarques& marques,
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
                auto siOui = Refuter(noms, p.Marques, second, kOui, liste);
                if (!siOui) {
                    continue;
                }
                budget -= 1;
                auto siNon = Refuter(noms, p.Marques, second, kNon, liste);
                if (!siNon) {
                    continue;
                }
                // The first case marks the second cell "N"; the second case's
                // links then read that mark and end in the contradiction.
                std::vector<TEtape> derniers{std::move(*siOui)};
                for (TEtape& m : siNon->Chaine) {
                    derniers.push_back(std::move(m));
                }
                if (auto etape = Chainer(noms, marques, cellule, supposee, p, std::move(derniers),
                                         liste, TGenreEtape::Profonde)) {
                    return etape;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace amarovelis::solveur
