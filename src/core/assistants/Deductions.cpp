#include "Deductions.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"

namespace amarovelis {

const std::vector<TRoute> kRoutes = {
    {1, 3, 4, 4, 2, TDisposition::Lignes},   {1, 2, 6, 3, 2, TDisposition::Lignes},
    {2, 3, 5, 4, 3, TDisposition::Lignes},   {4, 5, 6, 3, 2, TDisposition::Lignes},
    {1, 4, 3, 4, 1, TDisposition::Colonnes}, {1, 6, 2, 3, 1, TDisposition::Colonnes},
    {2, 5, 3, 4, 1, TDisposition::Colonnes}, {4, 6, 5, 3, 4, TDisposition::Colonnes},
    {2, 6, 1, 2, 1, TDisposition::Croise},   {3, 4, 1, 2, 1, TDisposition::Croise},
    {3, 5, 2, 3, 1, TDisposition::Croise},   {5, 6, 4, 2, 4, TDisposition::Croise},
};

bool CaseNon(const TDocGrille& doc, int zone, int ligne, int colonne) {
    return doc.Case({zone, ligne, colonne}) == kNon;
}

namespace {

// Of two categories, the one that lies on the rows of their zone comes first:
// category 1, then k, k - 1, ... down to 2.
int Priorite(TForme forme, int rubrique) {
    return rubrique == 1 ? forme.Rubriques() + 1 : rubrique;
}

TRoute Route(TForme forme, int p, int m, int q, TDisposition disposition) {
    return {ZoneDesRubriques(forme, p, m),
            ZoneDesRubriques(forme, m, q),
            ZoneDesRubriques(forme, p, q),
            q,
            p,
            disposition};
}

}  // namespace

std::vector<TRoute> RoutesDeForme(TForme forme) {
    // Only the routes whose element X lies the same way (row or column) in
    // zones A and C: X comes first or last of the three categories in the
    // order of the rows. With a before b before c in that order: from c
    // through a to b (Lignes), from a through c to b (Colonnes), from a
    // through b to c (Croise). Each group in the order of its zones.
    std::vector<TRoute> lignes;
    std::vector<TRoute> colonnes;
    std::vector<TRoute> croises;
    const int k = forme.Rubriques();
    for (int r1 = 1; r1 <= k; ++r1) {
        for (int r2 = r1 + 1; r2 <= k; ++r2) {
            for (int r3 = r2 + 1; r3 <= k; ++r3) {
                std::array<int, 3> t = {r1, r2, r3};
                std::ranges::sort(
                    t, [&](int x, int y) { return Priorite(forme, x) > Priorite(forme, y); });
                const auto [a, b, c] = t;
                lignes.push_back(Route(forme, c, a, b, TDisposition::Lignes));
                colonnes.push_back(Route(forme, a, c, b, TDisposition::Colonnes));
                croises.push_back(Route(forme, a, b, c, TDisposition::Croise));
            }
        }
    }
    std::ranges::sort(lignes, {}, [](const TRoute& r) { return std::tuple(r.ZoneA, r.ZoneC); });
    std::ranges::sort(colonnes, {}, [](const TRoute& r) { return std::tuple(r.ZoneA, r.ZoneB); });
    std::ranges::sort(croises, {}, [](const TRoute& r) { return std::tuple(r.ZoneA, r.ZoneB); });
    std::vector<TRoute> routes = std::move(lignes);
    routes.insert(routes.end(), colonnes.begin(), colonnes.end());
    routes.insert(routes.end(), croises.begin(), croises.end());
    return routes;
}

namespace {

int CompterNon(const TDocGrille& doc, int zone, int rang, bool enLigne) {
    int n = 0;
    for (int k = 1; k <= doc.NombreElements(); ++k) {
        n += enLigne ? CaseNon(doc, zone, rang, k) : CaseNon(doc, zone, k, rang);
    }
    return n;
}

// The cells a route reads for X = element i of P: X against element j of M
// (zone A), element j of M against element t of Q (zone B), X against
// element t of Q (zone C).
struct TCasesRoute {
    const TRoute& r;
    int i;
    TCellule XM(int j) const {
        return r.Disposition == TDisposition::Lignes ? TCellule{r.ZoneA, j, i}
                                                     : TCellule{r.ZoneA, i, j};
    }
    TCellule MQ(int j, int t) const {
        return r.Disposition == TDisposition::Colonnes ? TCellule{r.ZoneB, t, j}
                                                       : TCellule{r.ZoneB, j, t};
    }
    TCellule XQ(int t) const {
        return r.Disposition == TDisposition::Lignes ? TCellule{r.ZoneC, t, i}
                                                     : TCellule{r.ZoneC, i, t};
    }
};

int RubriqueM(TForme forme, const TRoute& route) {
    const TRubriquesZone a = RubriquesZone(forme, route.ZoneA);
    return a.Ligne == route.RubriqueP ? a.Colonne : a.Ligne;
}

// One item of a route, with X's open cells against M and the "N" of each of
// them against Z as its premises.
TTrouvaille Exclusion(const TDocGrille& doc, const TRoute& route, const TCasesRoute& cases, int t) {
    const int m = RubriqueM(doc.Forme, route);
    const std::string_view x = doc.Element(route.RubriqueP, cases.i);
    const std::string_view z = doc.Element(route.RubriqueQ, t);
    TTrouvaille trouvaille;
    std::vector<std::string> ouverts;
    for (int j = 1; j <= doc.NombreElements(); ++j) {
        if (doc.Case(cases.XM(j)) == kBlanc) {
            trouvaille.Premisses.push_back(cases.XM(j));
            trouvaille.Premisses.push_back(cases.MQ(j, t));
            ouverts.push_back(NomAffiche(doc.Element(m, j)));
        }
    }
    // X first, whichever of X and Z stands on the rows of zone C.
    trouvaille.Premier = {route.RubriqueP, cases.i};
    trouvaille.Second = {route.RubriqueQ, t};
    trouvaille.Cellule = cases.XQ(t);
    trouvaille.Explication = NomAffiche(x) + " : " + Enumerer(ouverts) + " exclus par '" +
                             NomAffiche(z) + "' \u21D2 " + NomAffiche(x) + " n'a pas '" +
                             NomAffiche(z) + "'";
    return trouvaille;
}

}  // namespace

namespace {

// Two or three cells of the line are not "N": two or three "N" on five.
bool DeuxOuTroisOuvertes(const TDocGrille& doc, int nombreNon) {
    const int ouvertes = doc.NombreElements() - nombreNon;
    return ouvertes == 2 || ouvertes == 3;
}

}  // namespace

bool LigneCandidate(const TDocGrille& doc, int zone, int ligne) {
    return DeuxOuTroisOuvertes(doc, CompterNon(doc, zone, ligne, true));
}

bool ColonneCandidate(const TDocGrille& doc, int zone, int colonne) {
    return DeuxOuTroisOuvertes(doc, CompterNon(doc, zone, colonne, false));
}

void ExclureParTiers(const TDocGrille& doc, const TRoute& route, std::vector<TTrouvaille>& liste) {
    const int nombre = doc.NombreElements();
    for (int i = 1; i <= nombre; ++i) {
        const bool candidate = route.Disposition == TDisposition::Lignes
                                   ? ColonneCandidate(doc, route.ZoneA, i)
                                   : LigneCandidate(doc, route.ZoneA, i);
        if (!candidate) {
            continue;
        }
        const TCasesRoute cases{route, i};
        const int n = CompterNon(doc, route.ZoneA, i, route.Disposition != TDisposition::Lignes);
        std::array<int, kElementsStockes + 1> compteurs{};
        compteurs.fill(n);
        for (int j = 1; j <= nombre; ++j) {
            if (doc.Case(cases.XM(j)) != kBlanc) {
                continue;
            }
            for (int t = 1; t <= nombre; ++t) {
                compteurs[static_cast<std::size_t>(t)] += doc.Case(cases.MQ(j, t)) == kNon;
            }
        }
        for (int t = 1; t <= nombre; ++t) {
            const TCellule xq = cases.XQ(t);
            if (compteurs[static_cast<std::size_t>(t)] == nombre &&
                !CaseNon(doc, xq.Zone, xq.Ligne, xq.Colonne)) {
                liste.push_back(Exclusion(doc, route, cases, t));
            }
        }
    }
}

std::vector<TTrouvaille> ChercherDeductions(const TDocGrille& doc) {
    std::vector<TTrouvaille> liste;
    const std::vector<TRoute> routes = doc.Forme == kFormeGrd ? kRoutes : RoutesDeForme(doc.Forme);
    for (const TRoute& route : routes) {
        ExclureParTiers(doc, route, liste);
    }
    DetecterPaires(doc, liste);
    return liste;
}

}  // namespace amarovelis
