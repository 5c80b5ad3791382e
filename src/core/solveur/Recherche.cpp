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

// Categories 2, 3 and 4 one after the other, those that most clues read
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
          vrai_(indices.size(), 0) {
        trouves_.reserve(indices.size());
        if (contraire != nullptr) {
            contraireLues_ = RubriquesLues(*contraire);
        }
        std::array<int, 5> lecteurs{};
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const unsigned lues = RubriquesLues(indices[i]);
            for (int r = 2; r <= kNombreRubriques; ++r) {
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
        const std::size_t suivRang = e == kNombreElements ? rang + 1 : rang;
        const int suivE = e == kNombreElements ? 1 : e + 1;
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
    std::array<std::vector<std::size_t>, 5> parRubrique_;
    std::array<int, 3> ordre_{2, 3, 4};
    // Per clue, found true above this node; those found at each level, in
    // the order found (one vector for the whole search, not one per node).
    std::vector<std::uint8_t> vrai_;
    std::vector<std::size_t> trouves_;
    std::array<unsigned, 5> libres_{0, kTous, kTous, kTous, kTous};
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

// Per zone, the cells a solution marks "O", as a 25-bit set (bit
// 5 * (row - 1) + column - 1).
std::array<std::uint32_t, kNombreZones + 1> OuiDe(const TSolution& s) {
    std::array<std::uint32_t, kNombreZones + 1> oui{};
    for (int z = 1; z <= kNombreZones; ++z) {
        const TRubriquesZone& rz = ZonesRubriques[I(z)];
        for (int e = 1; e <= kNombreElements; ++e) {
            const int l = s.Partenaire[I(rz.Ligne)][I(e)];
            const int c = s.Partenaire[I(rz.Colonne)][I(e)];
            oui[I(z)] |= 1U << static_cast<unsigned>(5 * (l - 1) + c - 1);
        }
    }
    return oui;
}

TAccord Accord(int nombre, const std::array<std::uint32_t, kNombreZones + 1>& partout,
               const std::array<std::uint32_t, kNombreZones + 1>& quelquePart) {
    TAccord accord;
    accord.Nombre = nombre;
    if (nombre == 0) {
        return accord;
    }
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                const std::uint32_t bit = 1U << static_cast<unsigned>(5 * (l - 1) + c - 1);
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
    std::array<std::uint32_t, kNombreZones + 1> partout{};
    std::array<std::uint32_t, kNombreZones + 1> quelquePart{};
    partout.fill(0x1FFFFFF);
    int nombre = 0;
    ParcourirSolutions(permis, indices, [&](const TSolution& s) {
        const auto oui = OuiDe(s);
        for (int z = 1; z <= kNombreZones; ++z) {
            partout[I(z)] &= oui[I(z)];
            quelquePart[I(z)] |= oui[I(z)];
        }
        ++nombre;
        return true;
    });
    return Accord(nombre, partout, quelquePart);
}

TAccord AccordDeLaSolution(const TSolution& solution) {
    const auto oui = OuiDe(solution);
    return Accord(1, oui, oui);
}

}  // namespace amarovelis::solveur
