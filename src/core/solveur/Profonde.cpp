// The hypothesis two levels deep: under a supposed mark, a second cell whose
// two marks both end in a contradiction.
#include <utility>
#include <vector>

#include "solveur/Hypothese.hpp"

namespace amarovelis::solveur {

namespace {

// The step from the two cases: the first marks the second cell "N"; the
// second case's links then read that mark and end in the contradiction.
std::optional<TEtape> Conclure(const TDocGrille& noms, const TMarques& marques,
                               const TCellule& cellule, TMarque supposee, const TPropagation& p,
                               const TCellule& second, const TPropagation& siOui,
                               const TPropagation& siNon,
                               const std::vector<indices::TIndiceGrille>& liste) {
    auto oui = Prouver(noms, p.Marques, second, kOui, siOui, liste);
    auto non = oui ? Prouver(noms, p.Marques, second, kNon, siNon, liste) : std::nullopt;
    if (!non) {
        return std::nullopt;
    }
    std::vector<TEtape> derniers{std::move(*oui)};
    for (TEtape& m : non->Chaine) {
        derniers.push_back(std::move(m));
    }
    return Chainer(noms, marques, cellule, supposee, p, std::move(derniers), liste,
                   TGenreEtape::Profonde);
}

}  // namespace

std::optional<TEtape> RefuterDeuxNiveaux(const TDocGrille& noms, const TMarques& marques,
                                         const TCellule& cellule, TMarque supposee,
                                         const std::vector<indices::TIndiceGrille>& liste,
                                         int& budget) {
    const TPropagation p = Supposer(noms, marques, cellule, supposee, liste);
    --budget;
    if (p.Contradiction) {
        return std::nullopt;  // one level is enough: Refuter says it more simply
    }
    const int n = noms.NombreElements();
    for (int z = 1; z <= noms.NombreZones() && budget > 0; ++z) {
        for (int l = 1; l <= n && budget > 0; ++l) {
            for (int k = 1; k <= n && budget > 0; ++k) {
                const TCellule second{z, l, k};
                if (Lire(p.Marques, second) == kOui || Lire(p.Marques, second) == kNon) {
                    continue;
                }
                // Both cases are followed before either is made a step.
                budget -= 1;
                const TPropagation siOui = Supposer(noms, p.Marques, second, kOui, liste);
                if (!siOui.Contradiction) {
                    continue;
                }
                budget -= 1;
                const TPropagation siNon = Supposer(noms, p.Marques, second, kNon, liste);
                if (!siNon.Contradiction) {
                    continue;
                }
                if (auto etape = Conclure(noms, marques, cellule, supposee, p, second, siOui, siNon,
                                          liste)) {
                    return etape;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace amarovelis::solveur
