#include "generateur/Ensemble.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <numeric>
#include <optional>
#include <utility>

#include "generateur/Consequences.hpp"
#include "solveur/MarquesSures.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Recherche.hpp"

namespace amarovelis::generateur {

namespace {

using TIndices = std::vector<indices::TIndiceGrille>;

// What the search starts from: the marks each clue gives alone. Past the
// 4 x 5 grid the search space grows by orders of magnitude, and the rules and
// each clue read to a fixed point first pay for themselves many times; either
// way the solutions found are the same, so the clues kept are too. Nothing
// when the marks clash: then there is no solution.
std::optional<solveur::TPermis> Permis(const TDocGrille& plateau, const TIndices& indices) {
    const TDocGrille marque = PlateauDesIndices(plateau, indices);
    if (plateau.Forme == kFormeGrd) {
        return solveur::PermisDuPlateau(marque);
    }
    const std::optional<solveur::TMarques> sures = solveur::MarquesSures(marque, indices);
    if (!sures) {
        return std::nullopt;
    }
    return solveur::PermisDesMarques(*sures, plateau.Forme);
}

// Up to two solutions, by the solver's own search from the clues' marks.
// CompterSolutions would first run the rules and each clue to a fixed point:
// worth it for one count, not for the hundreds a puzzle's draw makes.
solveur::TComptage Compter(const TDocGrille& plateau, const TIndices& indices) {
    solveur::TComptage comptage;
    const std::optional<solveur::TPermis> permis = Permis(plateau, indices);
    if (!permis) {
        return comptage;
    }
    solveur::ParcourirSolutions(*permis, indices, [&comptage](const solveur::TSolution& s) {
        comptage.Solutions.push_back(s);
        return ++comptage.Nombre < 2;
    });
    return comptage;
}

bool SatisfaitTous(const TIndices& indices, const solveur::TSolution& solution) {
    return std::all_of(indices.begin(), indices.end(), [&](const indices::TIndiceGrille& i) {
        return solveur::Satisfait(i, solution);
    });
}

}  // namespace

TIndices AjouterJusquAUnique(THasard& hasard, const TDocGrille& plateau,
                             const solveur::TSolution& solution, int ordonnee,
                             const TPoidsGenres& poids, std::vector<solveur::TSolution>* temoins,
                             const TInutile& inutile) {
    TIndices indices;
    for (;;) {
        if (inutile && inutile()) {
            return indices;
        }
        const solveur::TComptage comptage = Compter(plateau, indices);
        assert(comptage.Nombre >= 1);
        if (comptage.Nombre == 1) {
            return indices;
        }
        const solveur::TSolution& autre =
            comptage.Solutions[0] == solution ? comptage.Solutions[1] : comptage.Solutions[0];
        if (temoins != nullptr) {
            temoins->push_back(autre);
        }
        for (;;) {
            const indices::TIndiceGrille indice =
                TirerIndice(hasard, solution, ordonnee, TirerGenre(hasard, poids));
            assert(solveur::Satisfait(indice, solution));
            // The other solution satisfies every clue so far: a clue it
            // breaks is new.
            if (!solveur::Satisfait(indice, autre)) {
                indices.push_back(indice);
                break;
            }
        }
    }
}

void RendreMinimal(THasard& hasard, const TDocGrille& plateau, TIndices& indices,
                   std::vector<solveur::TSolution>& temoins, const TInutile& inutile) {
    std::vector<std::size_t> ordre(indices.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    hasard.Melanger(ordre);
    std::vector<bool> garde(indices.size(), true);
    // Other solutions met on the way: one that satisfies every clue kept but
    // the one tried shows, without a search, that this clue must stay.
    for (const std::size_t k : ordre) {
        if (inutile && inutile()) {
            return;
        }
        garde[k] = false;
        TIndices essai;
        for (std::size_t j = 0; j < indices.size(); ++j) {
            if (garde[j]) {
                essai.push_back(indices[j]);
            }
        }
        const bool temoin = std::any_of(temoins.begin(), temoins.end(),
                                        [&](const auto& s) { return SatisfaitTous(essai, s); });
        if (temoin) {
            garde[k] = true;
            continue;
        }
        // The clues kept fix one solution, which satisfies the one tried: it
        // can go unless the others allow a solution that breaks it.
        std::optional<solveur::TSolution> autre;
        if (const std::optional<solveur::TPermis> permis = Permis(plateau, essai)) {
            solveur::ParcourirSolutionsSauf(*permis, essai, indices[k],
                                            [&autre](const solveur::TSolution& s) {
                                                autre = s;
                                                return false;
                                            });
        }
        garde[k] = autre.has_value();
        if (autre) {
            temoins.push_back(*autre);
        }
    }
    TIndices restants;
    for (std::size_t j = 0; j < indices.size(); ++j) {
        if (garde[j]) {
            restants.push_back(indices[j]);
        }
    }
    indices = std::move(restants);
}

}  // namespace amarovelis::generateur
