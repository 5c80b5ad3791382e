// A reading's placements, kept for the next reading of the same clues: more
// marks only narrow the masks, so the placements a new search would find are
// those kept that the new masks allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "solveur/Modele.hpp"

namespace amarovelis::solveur {

bool TPlacements::TrouveesParmi(const std::array<std::uint32_t, 20>& non,
                                const std::array<std::uint32_t, 20>& oui) const {
    for (std::size_t ab = 0; ab < Non.size(); ++ab) {
        if (((Non[ab] & ~non[ab]) | (Oui[ab] & ~oui[ab])) != 0) {
            return false;
        }
    }
    return true;
}

void TModele::Lancer(TPlacements& placements) {
    // Found against no mark that this board lacks: the masks are these or wider.
    if (placements.Complets && placements.TrouveesParmi(nonMarques_, ouiMarques_)) {
        std::vector<std::uint16_t> gardees;
        const bool filtrees =
            !MemesMasques(placements.Permis) && Filtrer(placements.Lignes, gardees);
        if (filtrees) {
            placements.Lignes = std::move(gardees);
        } else {
            Reprendre(placements);
        }
        Garder(placements);
        return;
    }
    placements.Lignes.clear();
    Lancer(&placements.Lignes);
    placements.Complets = Complet();
    if (placements.Complets) {
        Garder(placements);
    } else {
        placements.Lignes = {};
    }
}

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
    // Each distinct row's pairs, worked out once: a few hundred rows make up
    // thousands of placements.
    struct TApport {
        std::array<std::uint32_t, 6> Ensemble{};
        std::array<std::uint32_t, 6> Exclus{};
    };
    const std::vector<std::pair<int, int>> paires = ouvertes_;
    const std::size_t n = paires.size();
    std::vector<std::int16_t> numeros(std::size_t{1} << 12U, -1);
    std::vector<TApport> apports;
    const auto apport = [&](std::uint16_t code) -> const TApport& {
        std::int16_t& numero = numeros[code];
        if (numero < 0) {
            numero = static_cast<std::int16_t>(apports.size());
            TCumul cumul;
            Cumuler(cumul, Deballer(code));
            TApport a;
            for (std::size_t k = 0; k < n; ++k) {
                a.Ensemble[k] = cumul.Ensemble[Paire(paires[k].first, paires[k].second)];
                a.Exclus[k] = cumul.Exclus[Paire(paires[k].first, paires[k].second)];
            }
            apports.push_back(a);
        }
        return apports[static_cast<std::size_t>(numero)];
    };
    TApport accord;
    accord.Ensemble.fill(~std::uint32_t{0});
    accord.Exclus.fill(~std::uint32_t{0});
    std::size_t i = 0;
    while (i < placements.size()) {
        const std::size_t debut = i;
        i += placements[i] + std::size_t{1};
        TApport feuille;
        for (std::size_t j = debut + 1; j < i; ++j) {
            const TApport& a = apport(placements[j]);
            for (std::size_t k = 0; k < n; ++k) {
                feuille.Ensemble[k] |= a.Ensemble[k];
                feuille.Exclus[k] |= a.Exclus[k];
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            accord.Ensemble[k] &= feuille.Ensemble[k];
            accord.Exclus[k] &= feuille.Exclus[k];
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        ensemble_[Paire(paires[k].first, paires[k].second)] &= accord.Ensemble[k];
        exclus_[Paire(paires[k].first, paires[k].second)] &= accord.Exclus[k];
    }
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
