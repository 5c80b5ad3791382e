#include "Recherche.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "solveur/Evaluation.hpp"

namespace amarovelis::solveur {

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// Categories 2 to k one after the other, those that most clues read
// first (the ordered one, mostly), each element of category 1 given its
// partner in order; a clue is read again whenever a partner in one of its
// categories is placed, and cuts the branch as soon as it is false. A clue
// found true stays true below: it is not read again there.
class TRecherche {
  public:
    TRecherche(const TPermis& permis, const std::vector<indices::TIndiceGrille>& indices,
               const indices::TIndiceGrille* contraire,
               const std::function<bool(const TSolution&)>& visiter)
        : permis_(permis),
          indices_(indices),
          contraire_(contraire),
          visiter_(visiter),
          vrai_(indices.size(), 0),
          n_(permis.Forme.Elements()),
          etat_(n_) {
        trouves_.reserve(indices.size());
        if (contraire != nullptr) {
            contraireLues_ = RubriquesLues(*contraire);
        }
        const int k = permis.Forme.Rubriques();
        for (int r = 2; r <= k; ++r) {
            ordre_.push_back(r);
            libres_[I(r)] = Tous(n_);
        }
        std::array<int, kRubriquesStockees + 1> lecteurs{};
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const unsigned lues = RubriquesLues(indices[i]);
            for (int r = 2; r <= k; ++r) {
                if ((lues & (1U << static_cast<unsigned>(r))) != 0) {
                    parRubrique_[I(r)].push_back(i);
                    ++lecteurs[I(r)];
                }
            }
        }
        std::stable_sort(ordre_.begin(), ordre_.end(),
                         [&](int a, int b) { return lecteurs[I(a)] > lecteurs[I(b)]; });
    }

    void Lancer() {
        for (const auto& indice : indices_) {
            if (Evaluer(indice, etat_) == TVerite::Faux) {
                return;
            }
        }
        if (contraire_ != nullptr && Evaluer(*contraire_, etat_) == TVerite::Vrai) {
            return;
        }
        Descendre(0, 1);
    }

  private:
    // Reads the clues of category r not known true yet; those it finds true
    // are noted in trouves_, for the caller to forget on its way back.
    bool Coherent(int r) {
        for (const std::size_t i : parRubrique_[I(r)]) {
            if (vrai_[i]) {
                continue;
            }
            const TVerite v = Evaluer(indices_[i], etat_);
            if (v == TVerite::Faux) {
                return false;
            }
            if (v == TVerite::Vrai) {
                vrai_[i] = 1;
                trouves_.push_back(i);
            }
        }
        return contraire_ == nullptr || (contraireLues_ & (1U << static_cast<unsigned>(r))) == 0 ||
               Evaluer(*contraire_, etat_) != TVerite::Vrai;
    }

    void Descendre(std::size_t rang, int e) {
        if (arret_) {
            return;
        }
        if (rang == ordre_.size()) {
            TSolution solution;
            solution.Forme = permis_.Forme;
            solution.Partenaire = etat_.Part;
            arret_ = !visiter_(solution);
            return;
        }
        const int r = ordre_[rang];
        unsigned candidats = libres_[I(r)] & permis_.De(1, e, r);
        for (std::size_t k = 0; k < rang; ++k) {
            const int s = ordre_[k];
            candidats &= permis_.De(s, etat_.Part[I(s)][I(e)], r);
        }
        const std::size_t suivRang = e == n_ ? rang + 1 : rang;
        const int suivE = e == n_ ? 1 : e + 1;
        const std::size_t debut = trouves_.size();
        while (candidats != 0 && !arret_) {
            const int v = std::countr_zero(candidats);
            candidats &= candidats - 1;
            etat_.Placer(r, e, v);
            libres_[I(r)] &= ~(1U << static_cast<unsigned>(v));
            if (Coherent(r)) {
                Descendre(suivRang, suivE);
            }
            for (std::size_t k = debut; k < trouves_.size(); ++k) {
                vrai_[trouves_[k]] = 0;
            }
            trouves_.resize(debut);
            libres_[I(r)] |= 1U << static_cast<unsigned>(v);
            etat_.Retirer(r, e, v);
        }
    }

    const TPermis& permis_;
    const std::vector<indices::TIndiceGrille>& indices_;
    const indices::TIndiceGrille* contraire_;
    unsigned contraireLues_ = 0;
    const std::function<bool(const TSolution&)>& visiter_;
    std::array<std::vector<std::size_t>, kRubriquesStockees + 1> parRubrique_;
    std::vector<int> ordre_;
    // Per clue, found true above this node; those found at each level, in
    // the order found (one vector for the whole search, not one per node).
    std::vector<std::uint8_t> vrai_;
    std::vector<std::size_t> trouves_;
    int n_;
    std::array<unsigned, kRubriquesStockees + 1> libres_{};
    TEtatPartiel etat_;
    bool arret_ = false;
};

}  // namespace

void ParcourirSolutions(const TPermis& permis, const std::vector<indices::TIndiceGrille>& indices,
                        const std::function<bool(const TSolution&)>& visiter) {
    TRecherche recherche(permis, indices, nullptr, visiter);
    recherche.Lancer();
}

void ParcourirSolutionsSauf(const TPermis& permis,
                            const std::vector<indices::TIndiceGrille>& indices,
                            const indices::TIndiceGrille& contraire,
                            const std::function<bool(const TSolution&)>& visiter) {
    TRecherche recherche(permis, indices, &contraire, visiter);
    recherche.Lancer();
}

namespace {

// Per zone, the cells a solution marks "O", as a 64-bit set (bit
// 8 * (row - 1) + column - 1).
using TOuiZones = std::array<std::uint64_t, kZonesStockees + 1>;

std::uint64_t Bit(int l, int c) {
    return std::uint64_t{1} << static_cast<unsigned>(8 * (l - 1) + c - 1);
}

TOuiZones OuiDe(const TSolution& s) {
    TOuiZones oui{};
    for (int z = 1; z <= NombreZones(s.Forme); ++z) {
        const TRubriquesZone rz = RubriquesZone(s.Forme, z);
        for (int e = 1; e <= s.Forme.Elements(); ++e) {
            const int l = s.Partenaire[I(rz.Ligne)][I(e)];
            const int c = s.Partenaire[I(rz.Colonne)][I(e)];
            oui[I(z)] |= Bit(l, c);
        }
    }
    return oui;
}

TAccord Accord(TForme forme, int nombre, const TOuiZones& partout, const TOuiZones& quelquePart) {
    TAccord accord;
    accord.Nombre = nombre;
    if (nombre == 0) {
        return accord;
    }
    const int n = forme.Elements();
    for (int z = 1; z <= NombreZones(forme); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const std::uint64_t bit = Bit(l, c);
                TMarque& a = accord.Cases[I(z)][I(l)][I(c)];
                a = (partout[I(z)] & bit) != 0       ? kOui
                    : (quelquePart[I(z)] & bit) == 0 ? kNon
                                                     : kBlanc;
            }
        }
    }
    return accord;
}

}  // namespace

TAccord AccordDesSolutions(const TPermis& permis,
                           const std::vector<indices::TIndiceGrille>& indices) {
    // The cells marked "O" by every solution and by at least one.
    TOuiZones partout{};
    TOuiZones quelquePart{};
    partout.fill(~std::uint64_t{0});
    int nombre = 0;
    const int zones = NombreZones(permis.Forme);
    ParcourirSolutions(permis, indices, [&](const TSolution& s) {
        const TOuiZones oui = OuiDe(s);
        for (int z = 1; z <= zones; ++z) {
            partout[I(z)] &= oui[I(z)];
            quelquePart[I(z)] |= oui[I(z)];
        }
        ++nombre;
        return true;
    });
    return Accord(permis.Forme, nombre, partout, quelquePart);
}

TAccord AccordDeLaSolution(const TSolution& solution) {
    const TOuiZones oui = OuiDe(solution);
    return Accord(solution.Forme, 1, oui, oui);
}

}  // namespace amarovelis::solveur
