#include "Deductions.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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

int CompterNon(const TDocGrille& doc, int zone, int rang, bool enLigne) {
    int n = 0;
    for (int k = 1; k <= kTailleZone; ++k) {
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

int RubriqueM(const TRoute& route) {
    const TRubriquesZone& a = ZonesRubriques[static_cast<std::size_t>(route.ZoneA)];
    return a.Ligne == route.RubriqueP ? a.Colonne : a.Ligne;
}

// One item of a route, with X's open cells against M and the "N" of each of
// them against Z as its premises.
TTrouvaille Exclusion(const TDocGrille& doc, const TRoute& route, const TCasesRoute& cases, int t) {
    const int m = RubriqueM(route);
    const std::string_view x = doc.Element(route.RubriqueP, cases.i);
    const std::string_view z = doc.Element(route.RubriqueQ, t);
    TTrouvaille trouvaille;
    std::vector<std::string> ouverts;
    for (int j = 1; j <= kNombreElements; ++j) {
        if (doc.Case(cases.XM(j)) == kBlanc) {
            trouvaille.Premisses.push_back(cases.XM(j));
            trouvaille.Premisses.push_back(cases.MQ(j, t));
            ouverts.push_back(NomAffiche(doc.Element(m, j)));
        }
    }
    // X first, whichever of X and Z stands on the rows of zone C.
    trouvaille.Item = FormerPaire(x, z);
    trouvaille.Cellule = cases.XQ(t);
    trouvaille.Explication = NomAffiche(x) + " : " + Enumerer(ouverts) + " exclus par '" +
                             NomAffiche(z) + "' \u21D2 " + NomAffiche(x) + " n'a pas '" +
                             NomAffiche(z) + "'";
    return trouvaille;
}

}  // namespace

bool LigneCandidate(const TDocGrille& doc, int zone, int ligne) {
    const int n = CompterNon(doc, zone, ligne, true);
    return n == 2 || n == 3;
}

bool ColonneCandidate(const TDocGrille& doc, int zone, int colonne) {
    const int n = CompterNon(doc, zone, colonne, false);
    return n == 2 || n == 3;
}

void ExclureParTiers(const TDocGrille& doc, const TRoute& route, std::vector<TTrouvaille>& liste) {
    for (int i = 1; i <= kNombreElements; ++i) {
        const bool candidate = route.Disposition == TDisposition::Lignes
                                   ? ColonneCandidate(doc, route.ZoneA, i)
                                   : LigneCandidate(doc, route.ZoneA, i);
        if (!candidate) {
            continue;
        }
        const TCasesRoute cases{route, i};
        const int n = CompterNon(doc, route.ZoneA, i, route.Disposition != TDisposition::Lignes);
        std::array<int, kNombreElements + 1> compteurs{};
        compteurs.fill(n);
        for (int j = 1; j <= kNombreElements; ++j) {
            if (doc.Case(cases.XM(j)) != kBlanc) {
                continue;
            }
            for (int t = 1; t <= kNombreElements; ++t) {
                compteurs[static_cast<std::size_t>(t)] += doc.Case(cases.MQ(j, t)) == kNon;
            }
        }
        for (int t = 1; t <= kNombreElements; ++t) {
            const TCellule xq = cases.XQ(t);
            if (compteurs[static_cast<std::size_t>(t)] == kNombreElements &&
                !CaseNon(doc, xq.Zone, xq.Ligne, xq.Colonne)) {
                liste.push_back(Exclusion(doc, route, cases, t));
            }
        }
    }
}

std::vector<TTrouvaille> ChercherDeductions(const TDocGrille& doc) {
    std::vector<TTrouvaille> liste;
    for (const TRoute& route : kRoutes) {
        ExclureParTiers(doc, route, liste);
    }
    DetecterPaires(doc, liste);
    return liste;
}

}  // namespace amarovelis
