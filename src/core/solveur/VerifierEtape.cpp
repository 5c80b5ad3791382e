// Its own search: a solution is a permutation per category read, against a
// reference category, placed element by element; the premises narrow each
// category's choices before it is placed, and each clue is read as soon as
// its elements are placed. The categories nothing reads are left free: any
// placement of the others extends to them; so are the elements of a category
// that nothing names (save in an ordered category a clue reads, whose every
// element is a rank), which makes the search of a large grid short.
#include "VerifierEtape.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <variant>

#include "Zones.hpp"

namespace amarovelis::solveur {

namespace {

using indices::TElementIndice;

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

unsigned Bit(int k) {
    return 1U << static_cast<unsigned>(k);
}

// Per row of the reference category, the elements a category may still take;
// or per element, the rows.
using TChoix = std::array<unsigned, kElementsStockes + 1>;
using TElements = std::array<int, kElementsStockes>;

// The two elements a cell pairs, read from the zones of the shape.
std::array<TElementIndice, 2> ElementsCase(TForme forme, const TCellule& c) {
    const TRubriquesZone z = RubriquesZone(forme, c.Zone);
    return {TElementIndice{z.Ligne, c.Ligne}, TElementIndice{z.Colonne, c.Colonne}};
}

bool ElementSur(TForme forme, const TElementIndice& x) {
    return x.Rubrique >= 1 && x.Rubrique <= forme.Rubriques() && x.Element >= 1 &&
           x.Element <= forme.Elements();
}

// Two elements that must go together, or must not.
struct TLien {
    TElementIndice X;
    TElementIndice Y;
    bool Ensemble = true;
};

enum class TEtat { Faux, Vrai, Indecis };

TEtat De(bool b) {
    return b ? TEtat::Vrai : TEtat::Faux;
}

int Pas(TDistance d) {
    return ValeurDistance(d);
}

// The categories a clue reads (bits 1..k), 0 when an element is out of range.
unsigned Rubriques(TForme forme, const indices::TIndiceGrille& indice) {
    const auto de = [forme](std::initializer_list<TElementIndice> xs, int ordonnee) {
        unsigned r = 0;
        for (const TElementIndice& x : xs) {
            if (!ElementSur(forme, x)) {
                return 0U;
            }
            r |= Bit(x.Rubrique);
        }
        if (ordonnee != 0) {
            if (ordonnee < 1 || ordonnee > forme.Rubriques()) {
                return 0U;
            }
            r |= Bit(ordonnee);
        }
        return r;
    };
    return std::visit(
        [&](const auto& c) -> unsigned {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, indices::TIndiceVraiFaux>) {
                const bool ordre =
                    c.Relation == TRelation::PlusPetit || c.Relation == TRelation::PlusGrand;
                return de({c.Premier, c.Second}, ordre ? c.Second.Rubrique : 0);
            } else if constexpr (std::is_same_v<T, indices::TIndiceChrono>) {
                return de({c.P, c.M, c.G}, c.Chrono);
            } else if constexpr (std::is_same_v<T, indices::TIndiceEcart>) {
                return de({c.Un, c.Deux}, c.Chrono);
            } else {
                return de({c.X, c.A, c.B}, 0);
            }
        },
        indice);
}

// The solutions of a few categories: part_[c][r] is the element of c that
// goes with element r of the reference category, inv_[c][v] the way back.
class TRecherche {
  public:
    TRecherche(TForme forme, const std::vector<const indices::TIndiceGrille*>& indices,
               const std::vector<TLien>& liens)
        : indices_(indices), liens_(liens), k_(forme.Rubriques()), e_(forme.Elements()) {
        std::array<int, kRubriquesStockees + 1> poids{};
        unsigned lues = 0;
        for (const TLien& l : liens_) {
            lues |= Bit(l.X.Rubrique) | Bit(l.Y.Rubrique);
            poids[I(l.X.Rubrique)] += 2;
            poids[I(l.Y.Rubrique)] += 2;
        }
        for (const auto* indice : indices_) {
            const unsigned r = Rubriques(forme, *indice);
            lues |= r;
            for (int k = 1; k <= k_; ++k) {
                poids[I(k)] += (r & Bit(k)) != 0 ? 1 : 0;
            }
        }
        // The most read categories first: their choices are narrowed soonest.
        for (int k = 1; k <= k_; ++k) {
            if ((lues & Bit(k)) != 0) {
                ordre_[I(n_++)] = k;
            }
        }
        std::stable_sort(ordre_.begin(), ordre_.begin() + n_,
                         [&](int a, int b) { return poids[I(a)] > poids[I(b)]; });
        const unsigned tous = (Bit(e_ + 1) - 1U) & ~1U;
        for (const TLien& l : liens_) {
            nommes_[I(l.X.Rubrique)] |= Bit(l.X.Element);
            nommes_[I(l.Y.Rubrique)] |= Bit(l.Y.Element);
        }
        for (const auto* indice : indices_) {
            Nommer(*indice, tous);
        }
        // The reference costs nothing to place: the category with the most
        // named elements (an ordered one a clue reads above all), the most
        // read of them, takes it; the others keep their order.
        if (n_ > 0) {
            const auto reference =
                std::max_element(ordre_.begin(), ordre_.begin() + n_, [&](int a, int b) {
                    return std::popcount(nommes_[I(a)]) < std::popcount(nommes_[I(b)]);
                });
            std::rotate(ordre_.begin(), reference, reference + 1);
        }
        for (std::size_t i = 0; i < indices_.size(); ++i) {
            const unsigned r = Rubriques(forme, *indices_[i]);
            for (int k = 1; k <= k_; ++k) {
                if ((r & Bit(k)) != 0) {
                    lecteurs_[I(k)].push_back(i);
                }
            }
        }
    }

    bool Existe() {
        if (n_ == 0) {
            return true;
        }
        const int ref = ordre_[0];
        for (int e = 1; e <= e_; ++e) {
            part_[I(ref)][I(e)] = e;
            inv_[I(ref)][I(e)] = e;
        }
        for (const TLien& l : liens_) {
            if (l.X.Rubrique == l.Y.Rubrique && (l.X.Element == l.Y.Element) != l.Ensemble) {
                return false;
            }
        }
        for (const auto* indice : indices_) {
            if (Lire(*indice) == TEtat::Faux) {
                return false;
            }
        }
        return Categorie(1);
    }

  private:
    // The elements a clue names, and every element of the ordered category it
    // reads places in: their values are ranks.
    void Nommer(const indices::TIndiceGrille& indice, unsigned tous) {
        const auto nomme = [this, tous](std::initializer_list<TElementIndice> xs, int ordonnee) {
            for (const TElementIndice& x : xs) {
                nommes_[I(x.Rubrique)] |= Bit(x.Element);
            }
            if (ordonnee != 0) {
                nommes_[I(ordonnee)] = tous;
            }
        };
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, indices::TIndiceVraiFaux>) {
                    const bool ordre =
                        c.Relation == TRelation::PlusPetit || c.Relation == TRelation::PlusGrand;
                    nomme({c.Premier, c.Second}, ordre ? c.Second.Rubrique : 0);
                } else if constexpr (std::is_same_v<T, indices::TIndiceChrono>) {
                    nomme({c.P, c.M, c.G}, c.Chrono);
                } else if constexpr (std::is_same_v<T, indices::TIndiceEcart>) {
                    nomme({c.Un, c.Deux}, c.Chrono);
                } else {
                    nomme({c.X, c.A, c.B}, 0);
                }
            },
            indice);
    }

    bool Categorie(int i) {
        if (i == n_) {
            return true;
        }
        const int c = ordre_[I(i)];
        TChoix permis{};
        permis.fill((Bit(e_ + 1) - 1U) & ~1U);
        for (const TLien& l : liens_) {
            TElementIndice ici = l.X;
            TElementIndice la = l.Y;
            if (la.Rubrique == c) {
                std::swap(ici, la);
            }
            if (ici.Rubrique != c || la.Rubrique == c || !Place(la.Rubrique, i)) {
                continue;
            }
            const int r = inv_[I(la.Rubrique)][I(la.Element)];
            for (int s = 1; s <= e_; ++s) {
                if (s == r) {
                    permis[I(s)] &= l.Ensemble ? Bit(ici.Element) : ~Bit(ici.Element);
                } else if (l.Ensemble) {
                    permis[I(s)] &= ~Bit(ici.Element);
                }
            }
        }
        // Only the elements something names are placed: the others are
        // alike, and take the rows left in any order.
        TChoix lignes{};
        TElements nommes{};
        int m = 0;
        for (int v = 1; v <= e_; ++v) {
            if ((nommes_[I(c)] & Bit(v)) == 0) {
                continue;
            }
            nommes[I(m++)] = v;
            for (int r = 1; r <= e_; ++r) {
                lignes[I(v)] |= (permis[I(r)] & Bit(v)) != 0 ? Bit(r) : 0U;
            }
        }
        // The fewest rows first.
        std::stable_sort(nommes.begin(), nommes.begin() + m, [&](int a, int b) {
            return std::popcount(lignes[I(a)]) < std::popcount(lignes[I(b)]);
        });
        return Element(i, c, {nommes, m, lignes}, 0, 0U);
    }

    bool Place(int rubrique, int avant) const {
        for (int j = 0; j < avant; ++j) {
            if (ordre_[I(j)] == rubrique) {
                return true;
            }
        }
        return false;
    }

    // The named elements of the category being placed, and the rows each may
    // take.
    struct TAPlacer {
        const TElements& Nommes;
        int Nombre;
        const TChoix& Lignes;
    };

    bool Element(int i, int c, const TAPlacer& a, int j, unsigned prises) {
        if (j == a.Nombre) {
            return Categorie(i + 1);
        }
        const int v = a.Nommes[I(j)];
        const unsigned choix = a.Lignes[I(v)] & ~prises;
        for (int r = 1; r <= e_; ++r) {
            if ((choix & Bit(r)) == 0 || !Restants(a, j, prises | Bit(r))) {
                continue;
            }
            part_[I(c)][I(r)] = v;
            inv_[I(c)][I(v)] = r;
            bool possible = true;
            for (const std::size_t k : lecteurs_[I(c)]) {
                if (Lire(*indices_[k]) == TEtat::Faux) {
                    possible = false;
                    break;
                }
            }
            if (possible && Element(i, c, a, j + 1, prises | Bit(r))) {
                return true;
            }
            part_[I(c)][I(r)] = 0;
            inv_[I(c)][I(v)] = 0;
        }
        return false;
    }

    // The elements after the j-th can still each take a row of their own:
    // every one has a row left, and together they have as many as they are.
    static bool Restants(const TAPlacer& a, int j, unsigned prises) {
        unsigned ensemble = 0;
        for (int t = j + 1; t < a.Nombre; ++t) {
            const unsigned choix = a.Lignes[I(a.Nommes[I(t)])] & ~prises;
            if (choix == 0) {
                return false;
            }
            ensemble |= choix;
        }
        return std::popcount(ensemble) >= a.Nombre - j - 1;
    }

    // The element of category k that goes with x, 0 while not placed.
    int Position(const TElementIndice& x, int k) const {
        if (x.Rubrique == k) {
            return x.Element;
        }
        const int r = inv_[I(x.Rubrique)][I(x.Element)];
        return r == 0 ? 0 : part_[I(k)][I(r)];
    }

    TEtat Ensemble(const TElementIndice& x, const TElementIndice& y) const {
        if (x.Rubrique == y.Rubrique) {
            return De(x.Element == y.Element);
        }
        const int rx = inv_[I(x.Rubrique)][I(x.Element)];
        const int ry = inv_[I(y.Rubrique)][I(y.Element)];
        if (rx != 0 && ry != 0) {
            return De(rx == ry);
        }
        // One placed and its row already taken by another element of the other.
        if (rx != 0 && part_[I(y.Rubrique)][I(rx)] != 0) {
            return TEtat::Faux;
        }
        if (ry != 0 && part_[I(x.Rubrique)][I(ry)] != 0) {
            return TEtat::Faux;
        }
        return TEtat::Indecis;
    }

    TEtat Lire(const indices::TIndiceGrille& indice) const {
        return std::visit([this](const auto& c) { return LireIndice(c); }, indice);
    }

    TEtat LireIndice(const indices::TIndiceVraiFaux& c) const {
        if (c.Relation == TRelation::Vrai || c.Relation == TRelation::Faux) {
            const TEtat e = Ensemble(c.Premier, c.Second);
            if (e == TEtat::Indecis || c.Relation == TRelation::Vrai) {
                return e;
            }
            return De(e == TEtat::Faux);
        }
        if (c.Relation != TRelation::PlusPetit && c.Relation != TRelation::PlusGrand) {
            return TEtat::Faux;
        }
        const int p = Position(c.Premier, c.Second.Rubrique);
        if (p == 0) {
            return TEtat::Indecis;
        }
        return De(c.Relation == TRelation::PlusPetit ? p < c.Second.Element : p > c.Second.Element);
    }

    TEtat LireIndice(const indices::TIndiceChrono& c) const {
        const int p = Position(c.P, c.Chrono);
        const int m = Position(c.M, c.Chrono);
        const int g = Position(c.G, c.Chrono);
        const int moins = Pas(c.Moins);
        const int plus = Pas(c.Plus);
        const auto suit = [](int a, int b, int d) { return a < b && (d == 0 || b - a == d); };
        if (p != 0 && m != 0 && !suit(p, m, moins)) {
            return TEtat::Faux;
        }
        if (m != 0 && g != 0 && !suit(m, g, plus)) {
            return TEtat::Faux;
        }
        if (p != 0 && g != 0) {
            const int au = (moins == 0 ? 1 : moins) + (plus == 0 ? 1 : plus);
            if (moins != 0 && plus != 0 ? g - p != au : g - p < au) {
                return TEtat::Faux;
            }
        }
        return p != 0 && m != 0 && g != 0 ? TEtat::Vrai : TEtat::Indecis;
    }

    TEtat LireIndice(const indices::TIndiceEcart& c) const {
        const int a = Position(c.Un, c.Chrono);
        const int b = Position(c.Deux, c.Chrono);
        if (a == 0 || b == 0) {
            return TEtat::Indecis;
        }
        if (c.SensConnu) {
            return De(c.Ecart == 0 ? a < b : b - a == c.Ecart);
        }
        return De(c.Ecart == 0 ? a != b : std::abs(a - b) == c.Ecart);
    }

    TEtat LireIndice(const indices::TIndiceOuBien& c) const {
        const TEtat a = Ensemble(c.X, c.A);
        const TEtat b = Ensemble(c.X, c.B);
        if (a == TEtat::Vrai && b == TEtat::Vrai) {
            return TEtat::Faux;
        }
        if (a == TEtat::Indecis || b == TEtat::Indecis) {
            return TEtat::Indecis;
        }
        return De(a != b);
    }

    const std::vector<const indices::TIndiceGrille*>& indices_;
    const std::vector<TLien>& liens_;
    int k_;
    int e_;
    std::array<int, kRubriquesStockees> ordre_{};
    // Per category, the elements a link or a clue names (bits 1..n).
    std::array<unsigned, kRubriquesStockees + 1> nommes_{};
    int n_ = 0;
    std::array<std::vector<std::size_t>, kRubriquesStockees + 1> lecteurs_;
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> part_{};
    std::array<std::array<int, kElementsStockes + 1>, kRubriquesStockees + 1> inv_{};
};

bool MarqueSure(TMarque m) {
    return m == kOui || m == kNon;
}

TLien LienDe(TForme forme, const TCellule& c, bool ensemble) {
    const auto x = ElementsCase(forme, c);
    return {x[0], x[1], ensemble};
}

// A step without a chain: its premises and clues leave no solution that
// marks its cell the other way (a contradiction: none at all).
bool Simple(TForme forme, const TEtape& etape, const std::vector<indices::TIndiceGrille>& liste) {
    std::vector<TLien> liens;
    for (const TPremisse& p : etape.Premisses) {
        if (!CelluleValide(forme, p.Cellule) || !MarqueSure(p.Marque)) {
            return false;
        }
        liens.push_back(LienDe(forme, p.Cellule, p.Marque == kOui));
    }
    if (!etape.Contradiction) {
        liens.push_back(LienDe(forme, etape.Proposition.Cellule, etape.Proposition.Marque != kOui));
    }
    std::vector<const indices::TIndiceGrille*> cites;
    for (const int k : etape.Indices) {
        if (Rubriques(forme, liste[I(k)]) == 0) {
            return false;
        }
        cites.push_back(&liste[I(k)]);
    }
    return !TRecherche(forme, cites, liens).Existe();
}

bool Parmi(const std::vector<TPremisse>& liste, const TPremisse& p) {
    return std::find(liste.begin(), liste.end(), p) != liste.end();
}

bool Verifier(TForme forme, const TEtape& etape, const std::vector<indices::TIndiceGrille>& liste);

// Each link reads only what the hypothesis, earlier links and the step's own
// premises give, cites only the step's clues, and holds; the last one alone
// is a contradiction, and each clue the step cites is used by a link.
bool Hypothese(TForme forme, const TEtape& etape,
               const std::vector<indices::TIndiceGrille>& liste) {
    if (etape.Chaine.empty() || !etape.Chaine.back().Contradiction || etape.Regle != 0) {
        return false;
    }
    std::vector<TPremisse> lisibles = etape.Premisses;
    lisibles.push_back({etape.Proposition.Cellule, etape.Proposition.Marque == kOui ? kNon : kOui});
    std::vector<bool> servi(etape.Indices.size(), false);
    for (std::size_t k = 0; k < etape.Chaine.size(); ++k) {
        const TEtape& maillon = etape.Chaine[k];
        if (maillon.Contradiction != (k + 1 == etape.Chaine.size())) {
            return false;
        }
        for (const TPremisse& p : maillon.Premisses) {
            if (!Parmi(lisibles, p)) {
                return false;
            }
        }
        for (const int i : maillon.Indices) {
            const auto it = std::find(etape.Indices.begin(), etape.Indices.end(), i);
            if (it == etape.Indices.end()) {
                return false;
            }
            servi[I(static_cast<int>(it - etape.Indices.begin()))] = true;
        }
        if (!Verifier(forme, maillon, liste)) {
            return false;
        }
        if (!maillon.Contradiction) {
            lisibles.push_back({maillon.Proposition.Cellule, maillon.Proposition.Marque});
        }
    }
    return std::all_of(servi.begin(), servi.end(), [](bool b) { return b; });
}

bool Verifier(TForme forme, const TEtape& etape, const std::vector<indices::TIndiceGrille>& liste) {
    if (!etape.Contradiction && (!CelluleValide(forme, etape.Proposition.Cellule) ||
                                 !MarqueSure(etape.Proposition.Marque))) {
        return false;
    }
    if (etape.Regle != 0 && !etape.Indices.empty()) {
        return false;
    }
    for (std::size_t k = 0; k < etape.Indices.size(); ++k) {
        const int i = etape.Indices[k];
        if (i < 0 || I(i) >= liste.size() ||
            std::find(etape.Indices.begin(), etape.Indices.begin() + static_cast<long>(k), i) !=
                etape.Indices.begin() + static_cast<long>(k)) {
            return false;
        }
    }
    if (etape.Chaine.empty()) {
        return Simple(forme, etape, liste);
    }
    return !etape.Contradiction && Hypothese(forme, etape, liste);
}

}  // namespace

bool VerifierEtape(TForme forme, const TEtape& etape,
                   const std::vector<indices::TIndiceGrille>& indices) {
    return !etape.Contradiction && Verifier(forme, etape, indices);
}

bool VerifierMaillon(TForme forme, const TEtape& maillon,
                     const std::vector<indices::TIndiceGrille>& indices) {
    return Verifier(forme, maillon, indices);
}

bool VerifierEtape(const TEtape& etape, const std::vector<indices::TIndiceGrille>& indices,
                   const TDocGrille& plateau) {
    for (const TPremisse& p : etape.Premisses) {
        if (!plateau.CelluleValide(p.Cellule) || plateau.Case(p.Cellule) != p.Marque) {
            return false;
        }
    }
    return VerifierEtape(plateau.Forme, etape, indices);
}

}  // namespace amarovelis::solveur
