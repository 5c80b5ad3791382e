// A reading's placements, kept for the next reading of the same clues: more
// marks only narrow the masks, so the placements a new search would find are
// those kept that the new masks allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solveur/Modele.hpp"

namespace amarovelis::solveur {

namespace {

// Per distinct row code, a small number: a table when the codes are few
// (4 x 5 rows take 12 bits), a map beyond.
template <typename T>
class TParLigne {
  public:
    // Up to 16 bits, at most 65,536 slots are filled with vide at once; beyond that the table
    // stays empty, which sends operator[] to the map. The table is indexed unchecked, so every
    // code must fit in bits.
    TParLigne(unsigned bits, T vide) : vide_(vide) {
        if (bits <= 16) {
            table_.assign(std::size_t{1} << bits, vide);
        }
    }
    T& operator[](TLigneCodee code) {
        if (!table_.empty()) {
            return table_[code];
        }
        return carte_.try_emplace(code, vide_).first->second;
    }

  private:
    T vide_;
    std::vector<T> table_;
    std::unordered_map<TLigneCodee, T> carte_;
};

}  // namespace

bool TPlacements::TrouveesParmi(const TTablesPaires& non, const TTablesPaires& oui) const {
    for (std::size_t ab = 0; ab < Non.size(); ++ab) {
        // A kept mark missing from the new board leaves a bit: kept 0110 against 0111 gives 0, but
        // kept 1000 against 0111 gives 1000, and the list can't be reused.
        if (((Non[ab] & ~non[ab]) | (Oui[ab] & ~oui[ab])) != 0) {
            return false;
        }
    }
    return true;
}

void TModele::Lancer(TPlacements& placements) {
    // Found against no mark that this board lacks: the masks are these or wider.
    if (placements.Complets && placements.TrouveesParmi(nonMarques_, ouiMarques_)) {
        std::vector<TLigneCodee> gardees;
        // Filtrer runs only when the masks differ, and it has already updated this model's results
        // when it returns true.
        const bool filtrees =
            !MemesMasques(placements.Permis) && Filtrer(placements.Lignes, gardees);
        if (filtrees) {
            placements.Lignes = std::move(gardees);
        } else {
            // No placement was dropped, so the conclusions kept with the list still hold.
            Reprendre(placements);
        }
        // The kept marks and masks become this board's, so the next reading is compared with the
        // narrowed list's own board.
        Garder(placements);
        return;
    }
    placements.Lignes.clear();
    Lancer(&placements.Lignes);
    placements.Complets = Complet();
    if (placements.Complets) {
        Garder(placements);
    } else {
        // A partial list can't stand in for a search, so it is dropped; with Complets false, the
        // next call searches again.
        placements.Lignes = {};
    }
}

// The list is flat: a row count, then that many codes. In 2, a, b, 1, c the placements start at 0
// and 3. Returns false, leaving gardees and the results untouched, when every placement stays.
bool TModele::Filtrer(const std::vector<TLigneCodee>& anciennes,
                      std::vector<TLigneCodee>& gardees) {
    // Per row: 0 not seen yet, 1 allowed, 2 not.
    TParLigne<std::uint8_t> rangs(bits_ * static_cast<unsigned>(permis_.Forme.Rubriques()), 0);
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
                rang = Permise(Deballer(anciennes[j], bits_)) ? 1 : 2;
            }
            permise = rang == 1;
        }
        restantes += permise ? 1 : 0;
        if (!permise && !retirees) {
            // Copying starts at the first refusal, with everything before it; a list that loses
            // nothing is never copied.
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

void TModele::Relire(const std::vector<TLigneCodee>& placements) {
    // Each distinct row's pairs, worked out once: a few hundred rows make up
    // thousands of placements.
    constexpr std::size_t kPaires = kRubriquesStockees * (kRubriquesStockees - 1) / 2;
    struct TApport {
        std::array<TTablePaires, kPaires> Ensemble{};
        std::array<TTablePaires, kPaires> Exclus{};
    };
    const std::vector<std::pair<int, int>> paires = ouvertes_;
    const std::size_t n = paires.size();
    TParLigne<std::int32_t> numeros(bits_ * static_cast<unsigned>(permis_.Forme.Rubriques()), -1);
    std::vector<TApport> apports;
    // Numbers rather than references are kept per code, because apports may move its elements as
    // it grows.
    const auto apport = [&](TLigneCodee code) -> const TApport& {
        std::int32_t& numero = numeros[code];
        if (numero < 0) {
            numero = static_cast<std::int32_t>(apports.size());
            TCumul cumul;
            Cumuler(cumul, Deballer(code, bits_));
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
    // All ones is neutral for the AND below; with no placements, the members stay as they were.
    accord.Ensemble.fill(~TTablePaires{0});
    accord.Exclus.fill(~TTablePaires{0});
    std::size_t i = 0;
    while (i < placements.size()) {
        const std::size_t debut = i;
        i += placements[i] + std::size_t{1};
        TApport feuille;
        for (std::size_t j = debut + 1; j < i; ++j) {
            // This reference lasts only until the next call of apport, which may reallocate, so it
            // is used up within this pass.
            const TApport& a = apport(placements[j]);
            for (std::size_t k = 0; k < n; ++k) {
                feuille.Ensemble[k] |= a.Ensemble[k];
                feuille.Exclus[k] |= a.Exclus[k];
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            // OR joins the rows of one placement, AND keeps what all placements share: 0110 and
            // 0011 leave 0010.
            accord.Ensemble[k] &= feuille.Ensemble[k];
            accord.Exclus[k] &= feuille.Exclus[k];
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Only the pairs in ouvertes_ are narrowed; the others keep their value.
        ensemble_[Paire(paires[k].first, paires[k].second)] &= accord.Ensemble[k];
        exclus_[Paire(paires[k].first, paires[k].second)] &= accord.Exclus[k];
    }
}

bool TModele::MemesMasques(const TPermis& autre) const {
    for (const int s : rubs_) {
        for (const int r : rubs_) {
            for (int v = 1; v <= permis_.Forme.Elements(); ++v) {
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

// Lignes and Complets are left to the caller, which must have set them to match these results.
void TModele::Garder(TPlacements& p) const {
    p.Non = nonMarques_;
    p.Oui = ouiMarques_;
    p.Permis = permis_;
    p.Exclus = exclus_;
    p.Ensemble = ensemble_;
    p.Feuilles = feuilles_;
}

}  // namespace amarovelis::solveur
