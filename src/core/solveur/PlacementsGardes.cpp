// A reading's placements, kept for the next reading of the same clues: more
// marks only narrow the masks, so the placements a new search would find are
// those kept that the new masks allow.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solveur/Modele.hpp"

namespace amarovelis::solveur {

bool TModele::Filtrer(const std::vector<std::uint16_t>& anciennes,
                      std::vector<std::uint16_t>& gardees) {
    // Per row: 0 not seen yet, 1 allowed, 2 not.
    std::vector<std::uint8_t> rangs(std::size_t{1} << 12U, 0);
    bool retirees = false;
    long restantes = 0;
    std::size_t i = 0;
    while (i < anciennes.size()) {
        const std::size_t debut = i;
        i += anciennes[i] + std::size_t{1};
        bool permise = true;
        for (std::size_t j = debut + 1; permise && j < i; ++j) {
            std::uint8_t& rang = rangs[anciennes[j]];
            if (rang == 0) {
                rang = Permise(Deballer(anciennes[j])) ? 1 : 2;
            }
            permise = rang == 1;
        }
        restantes += permise ? 1 : 0;
        if (!permise && !retirees) {
            gardees.assign(anciennes.begin(),
                           anciennes.begin() + static_cast<std::ptrdiff_t>(debut));
            retirees = true;
        } else if (permise && retirees) {
            gardees.insert(gardees.end(), anciennes.begin() + static_cast<std::ptrdiff_t>(debut),
                           anciennes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (retirees) {
        Relire(gardees);
        feuilles_ = restantes;
    }
    return retirees;
}

void TModele::Relire(const std::vector<std::uint16_t>& placements) {
    std::size_t i = 0;
    while (i < placements.size() && !ouvertes_.empty()) {
        const std::size_t debut = i;
        i += placements[i] + std::size_t{1};
        TCumul cumul;
        for (std::size_t j = debut + 1; j < i; ++j) {
            Cumuler(cumul, Deballer(placements[j]));
        }
        Retenir(cumul);
    }
}

bool TModele::Suit(const TPlacements& p) const {
    if (!p.Complets) {
        return false;
    }
    for (const int a : rubs_) {
        for (const int b : rubs_) {
            const std::size_t ab = Paire(a, b);
            if (a < b && ((p.Non[ab] & ~nonMarques_[ab]) | (p.Oui[ab] & ~ouiMarques_[ab])) != 0) {
                return false;
            }
        }
    }
    return true;
}

bool TModele::MemesMasques(const TPermis& autre) const {
    for (const int s : rubs_) {
        for (const int r : rubs_) {
            for (int v = 1; v <= kNombreElements; ++v) {
                if (s != r && permis_.De(s, v, r) != autre.De(s, v, r)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void TModele::Reprendre(const TPlacements& p) {
    exclus_ = p.Exclus;
    ensemble_ = p.Ensemble;
    feuilles_ = p.Feuilles;
}

void TModele::Garder(TPlacements& p) const {
    p.Non = nonMarques_;
    p.Oui = ouiMarques_;
    p.Permis = permis_;
    p.Exclus = exclus_;
    p.Ensemble = ensemble_;
    p.Feuilles = feuilles_;
}

}  // namespace amarovelis::solveur
