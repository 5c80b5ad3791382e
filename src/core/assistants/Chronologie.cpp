#include "Chronologie.hpp"

#include <array>
#include <cstddef>

#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Texte.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

// The three elements of the clue.
enum TRole { P = 0, M = 1, G = 2 };

// What a part of the clue leaves open to each of P, M and G: a position of the
// ordered category, from 1 to n, is open when some placing of the three, in
// order and at the distances of that part, puts the element there.
struct TOuvertes {
    std::array<std::array<bool, kElementsStockes + 1>, 3> Ouverte{};
};

TOuvertes Ouvertes(int n, int moins, int plus) {
    TOuvertes o;
    for (int p = 1; p <= n; ++p) {
        for (int m = p + 1; m <= n; ++m) {
            for (int g = m + 1; g <= n; ++g) {
                if ((moins == 0 || m - p == moins) && (plus == 0 || g - m == plus)) {
                    o.Ouverte[P][static_cast<std::size_t>(p)] = true;
                    o.Ouverte[M][static_cast<std::size_t>(m)] = true;
                    o.Ouverte[G][static_cast<std::size_t>(g)] = true;
                }
            }
        }
    }
    return o;
}

bool operator==(const TOuvertes& a, const TOuvertes& b) {
    return a.Ouverte == b.Ouverte;
}

// What each distance leaves open when taken alone, both kept.
TOuvertes Intersection(const TOuvertes& a, const TOuvertes& b) {
    TOuvertes o;
    for (std::size_t r = 0; r < o.Ouverte.size(); ++r) {
        for (std::size_t j = 0; j < o.Ouverte[r].size(); ++j) {
            o.Ouverte[r][j] = a.Ouverte[r][j] && b.Ouverte[r][j];
        }
    }
    return o;
}

// The parts of the clue in the order the list states them, each with the row
// of the list that its exclusions of P come under (M's and G's follow): the
// order alone, then the distance from M to G, then both distances, then the
// distance from P to M. Both distances make a part of their own only when
// together they rule out more than each does alone. On five elements with
// distances of 1 or 2 this is the list's table row by row; each later part
// adds only what the earlier ones left out.
struct TPartie {
    bool AvecMoins;
    bool AvecPlus;
    int PremiereRangee;
};

constexpr std::array<TPartie, 4> kParties = {{
    {false, false, 4},
    {false, true, 10},
    {true, true, 13},
    {true, false, 16},
}};

// The row of an exclusion by the order alone: rows 4 and 5 say that two places
// follow P, row 6 that one precedes M, row 7 that one follows it, rows 8 and 9
// that two precede G.
int RangeeDeLOrdre(TRole role, int rang, int n) {
    switch (role) {
        case P:
            return rang == n ? 5 : 4;
        case M:
            return rang == 1 ? 6 : 7;
        case G:
            return rang == 1 ? 8 : 9;
    }
    return 0;
}

const TElementIndice& Element(const indices::TIndiceChrono& indice, int role) {
    return role == P ? indice.P : role == M ? indice.M : indice.G;
}

bool Present(const std::vector<TNonChrono>& liste, const TElementIndice& x,
             const TElementIndice& y) {
    for (const TNonChrono& non : liste) {
        if ((non.Premier == x && non.Second == y) || (non.Premier == y && non.Second == x)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int DistanceMax(TForme forme) {
    // Three elements in order: P to M leaves at least one place for G.
    return forme == kFormeGrd ? 2 : forme.Elements() - 2;
}

bool SaisieComplete(const TSaisieChrono& s) {
    return !s.Chrono.empty() && !s.ElementP.empty() && !s.ElementM.empty() && !s.ElementG.empty();
}

bool AjouterNon(std::vector<TNonChrono>& liste, TForme forme, const TElementIndice& x,
                const TElementIndice& y, int rangee) {
    if (x.Rubrique == y.Rubrique) {
        return false;  // two elements of one category need no N
    }
    if (Present(liste, x, y)) {
        return false;
    }
    liste.push_back({x, y, rangee, CelluleDePaire(forme, x, y)});
    return true;
}

TRechercheChrono RechercherIndices(const TDocGrille& doc, const indices::TIndiceChrono& i) {
    if (i.P == i.M || i.P == i.G || i.M == i.G) {
        return {TIssueChrono::MemeElement, {}};
    }
    TRechercheChrono resultat;
    // Rows 1 to 3: the three are different things.
    AjouterNon(resultat.Non, doc.Forme, i.P, i.M, 1);
    AjouterNon(resultat.Non, doc.Forme, i.P, i.G, 2);
    AjouterNon(resultat.Non, doc.Forme, i.M, i.G, 3);
    const int n = doc.NombreElements();
    const int moins = ValeurDistance(i.Moins);
    const int plus = ValeurDistance(i.Plus);
    for (const TPartie& partie : kParties) {
        if ((partie.AvecMoins && moins == 0) || (partie.AvecPlus && plus == 0)) {
            continue;
        }
        const TOuvertes o = Ouvertes(n, partie.AvecMoins ? moins : 0, partie.AvecPlus ? plus : 0);
        if (partie.AvecMoins && partie.AvecPlus &&
            o == Intersection(Ouvertes(n, moins, 0), Ouvertes(n, 0, plus))) {
            continue;
        }
        for (const TRole role : {P, M, G}) {
            for (int rang = 1; rang <= n; ++rang) {
                if (o.Ouverte[role][static_cast<std::size_t>(rang)]) {
                    continue;
                }
                const int rangee = partie.PremiereRangee == 4 ? RangeeDeLOrdre(role, rang, n)
                                                              : partie.PremiereRangee + role;
                AjouterNon(resultat.Non, doc.Forme, Element(i, role), {i.Chrono, rang}, rangee);
            }
        }
    }
    return resultat;
}

std::string ExpliquerNon(const TDocGrille& doc, const indices::TIndiceChrono& s, int rangee) {
    const auto nom = [&doc](const TElementIndice& e) {
        return std::string(Rogner(doc.Element(e.Rubrique, e.Element).str()));
    };
    const std::string p = nom(s.P);
    const std::string m = nom(s.M);
    const std::string g = nom(s.G);
    const auto ecart = [](TDistance d) {
        return "\xE9"
               "cart de " +
               std::to_string(ValeurDistance(d)) + " entre ";
    };
    switch (rangee) {
        case 1:
            return p + " vient avant " + m;
        case 2:
            return p + " vient avant " + m + ", qui vient avant " + g;
        case 3:
            return m + " vient avant " + g;
        case 4:
        case 5:
            return "deux \xE9l\xE9ments suivent " + p;
        case 6:
            return "un \xE9l\xE9ment pr\xE9"
                   "c\xE8"
                   "de " +
                   m;
        case 7:
            return "un \xE9l\xE9ment suit " + m;
        case 8:
        case 9:
            return "deux \xE9l\xE9ments pr\xE9"
                   "c\xE8"
                   "dent " +
                   g;
        case 10:
        case 11:
        case 12:
            return ecart(s.Plus) + m + " et " + g;
        case 13:
        case 14:
        case 15:
            if (s.Moins == s.Plus) {
                return ecart(s.Moins) + p + " et " + m + " et entre " + m + " et " + g;
            }
            return ecart(s.Moins) + p + " et " + m + " et de " +
                   std::to_string(ValeurDistance(s.Plus)) + " entre " + m + " et " + g;
        case 16:
        case 17:
        case 18:
            return ecart(s.Moins) + p + " et " + m;
        default:
            return {};
    }
}

}  // namespace amarovelis
