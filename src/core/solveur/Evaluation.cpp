/*
 * Judges a clue as true, false or still undecided against a solution that is being built. Evaluer
 * picks the evaluator for the clue's kind; each one asks the state for positions, where 0 means
 * not known yet, and compares them. Links between two categories go through category 1: Inv leads
 * from an element to its category 1 partner, and Part leads from there to the other category.
 * Nothing here changes the state it is given, and RubriquesLues looks at the clue alone.
 */
#include "Evaluation.hpp"

#include <cstdlib>
#include <variant>

#include "DocGrille.hpp"

namespace amarovelis::solveur {

using indices::TElementIndice;

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

TVerite De(bool b) {
    return b ? TVerite::Vrai : TVerite::Faux;
}

int Distance(TDistance d) {
    return ValeurDistance(d);
}

// The steps from a to b: each a < b and, when the distance is known, equal to it.
bool Suit(int a, int b, int distance) {
    // With a = 2 and b = 5, a distance of 3 or 0 passes, while a distance of 2 fails.
    return a < b && (distance == 0 || b - a == distance);
}

TVerite EvaluerVraiFaux(const indices::TIndiceVraiFaux& c, const TEtatPartiel& etat) {
    switch (c.Relation) {
        case TRelation::Vrai:
            return Ensemble(etat, c.Premier, c.Second);
        case TRelation::Faux: {
            const TVerite v = Ensemble(etat, c.Premier, c.Second);
            // Only a settled answer can be turned round; undecided stays undecided.
            return v == TVerite::Indecis ? v : De(v == TVerite::Faux);
        }
        case TRelation::PlusPetit:
        case TRelation::PlusGrand: {
            // Second belongs to the ordered category, so its Element is already a position and
            // only Premier has to be placed. With p = 2 and Second.Element = 4, PlusPetit is true
            // and PlusGrand false.
            const int p = etat.Position(c.Premier, c.Second.Rubrique);
            if (p == 0) {
                return TVerite::Indecis;
            }
            return De(c.Relation == TRelation::PlusPetit ? p < c.Second.Element
                                                         : p > c.Second.Element);
        }
        default:
            return TVerite::Faux;
    }
}

// Each known pair is tested even while the third element is missing, so a false clue shows before
// all three are placed.
TVerite EvaluerChrono(const indices::TIndiceChrono& c, const TEtatPartiel& etat) {
    const int p = etat.Position(c.P, c.Chrono);
    const int m = etat.Position(c.M, c.Chrono);
    const int g = etat.Position(c.G, c.Chrono);
    const int moins = Distance(c.Moins);
    const int plus = Distance(c.Plus);
    if (p != 0 && m != 0 && !Suit(p, m, moins)) {
        return TVerite::Faux;
    }
    if (m != 0 && g != 0 && !Suit(m, g, plus)) {
        return TVerite::Faux;
    }
    if (p != 0 && g != 0) {
        // This bounds P to G while M may be unplaced. An unknown distance counts as 1, the least a
        // strict order allows: with moins = 2 and plus unknown, g - p must be at least 3; with 2
        // and 1 both known, exactly 3.
        const int ecart = (moins == 0 ? 1 : moins) + (plus == 0 ? 1 : plus);
        const bool exact = moins != 0 && plus != 0;
        if (exact ? g - p != ecart : g - p < ecart) {
            return TVerite::Faux;
        }
    }
    return p != 0 && m != 0 && g != 0 ? TVerite::Vrai : TVerite::Indecis;
}

TVerite EvaluerEcart(const indices::TIndiceEcart& c, const TEtatPartiel& etat) {
    const int a = etat.Position(c.Un, c.Chrono);
    const int b = etat.Position(c.Deux, c.Chrono);
    if (a == 0 || b == 0) {
        return TVerite::Indecis;
    }
    // An Ecart of 0 leaves the size open. With a = 5, b = 3 and Ecart = 2, the clue is false when
    // the direction is known and true when it is not.
    if (c.SensConnu) {
        return De(c.Ecart == 0 ? a < b : b - a == c.Ecart);
    }
    return De(c.Ecart == 0 ? a != b : std::abs(a - b) == c.Ecart);
}

TVerite EvaluerOuBien(const indices::TIndiceOuBien& c, const TEtatPartiel& etat) {
    const TVerite a = Ensemble(etat, c.X, c.A);
    const TVerite b = Ensemble(etat, c.X, c.B);
    if (a == TVerite::Indecis || b == TVerite::Indecis) {
        return TVerite::Indecis;
    }
    // Exactly one of the two must hold, so both true is as false as neither.
    return De(a != b);
}

}  // namespace

TEtatPartiel::TEtatPartiel(int elements) {
    // Category 1 maps to itself, which lets Position treat it like the others.
    for (int e = 1; e <= elements; ++e) {
        Part[1][I(e)] = e;
        Inv[1][I(e)] = e;
    }
}

int TEtatPartiel::Position(const TElementIndice& x, int k) const {
    if (x.Rubrique == k) {
        return x.Element;
    }
    const int e1 = Inv[I(x.Rubrique)][I(x.Element)];
    return e1 == 0 ? 0 : Part[I(k)][I(e1)];
}

TVerite Ensemble(const TEtatPartiel& etat, const TElementIndice& x, const TElementIndice& y) {
    if (x.Rubrique == y.Rubrique) {
        return De(x.Element == y.Element);
    }
    if (const int p = etat.Position(x, y.Rubrique); p != 0) {
        return De(p == y.Element);
    }
    if (const int p = etat.Position(y, x.Rubrique); p != 0) {
        return De(p == x.Element);
    }
    // Two elements tied to different category 1 elements cannot go together, even if neither
    // lookup above found a partner: ex = 2 and ey = 5 give false.
    const int ex = etat.Inv[I(x.Rubrique)][I(x.Element)];
    const int ey = etat.Inv[I(y.Rubrique)][I(y.Element)];
    if (ex != 0 && ey != 0) {
        return De(ex == ey);
    }
    return TVerite::Indecis;
}

TVerite Evaluer(const indices::TIndiceGrille& indice, const TEtatPartiel& etat) {
    return std::visit(
        [&etat](const auto& c) -> TVerite {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, indices::TIndiceVraiFaux>) {
                return EvaluerVraiFaux(c, etat);
            } else if constexpr (std::is_same_v<T, indices::TIndiceChrono>) {
                return EvaluerChrono(c, etat);
            } else if constexpr (std::is_same_v<T, indices::TIndiceEcart>) {
                return EvaluerEcart(c, etat);
            } else {
                // The last branch takes whatever kind remains, so a kind added to the variant
                // needs its own test before it.
                return EvaluerOuBien(c, etat);
            }
        },
        indice);
}

// Category r sets bit r, and a category read twice counts once: categories 2 and 4 give 4 | 16 =
// 20. An order relation needs no extra bit, as its ordered category is that of Second.
unsigned RubriquesLues(const indices::TIndiceGrille& indice) {
    const auto bit = [](int r) { return 1U << static_cast<unsigned>(r); };
    return std::visit(
        [&bit](const auto& c) -> unsigned {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, indices::TIndiceVraiFaux>) {
                return bit(c.Premier.Rubrique) | bit(c.Second.Rubrique);
            } else if constexpr (std::is_same_v<T, indices::TIndiceChrono>) {
                return bit(c.Chrono) | bit(c.P.Rubrique) | bit(c.M.Rubrique) | bit(c.G.Rubrique);
            } else if constexpr (std::is_same_v<T, indices::TIndiceEcart>) {
                return bit(c.Chrono) | bit(c.Un.Rubrique) | bit(c.Deux.Rubrique);
            } else {
                return bit(c.X.Rubrique) | bit(c.A.Rubrique) | bit(c.B.Rubrique);
            }
        },
        indice);
}

}  // namespace amarovelis::solveur
