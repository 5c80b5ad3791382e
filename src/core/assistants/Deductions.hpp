// The deductions found on the board itself: the exclusion through a third
// category along twelve routes, then the closed pairs of every zone.
#pragma once

#include <vector>

#include "Trouvaille.hpp"

namespace amarovelis {

struct TDocGrille;

// How a route lays X's line and the cells it reads out in its three zones.
enum class TDisposition { Lignes, Colonnes, Croise };

struct TRoute {
    int ZoneA;  // pairs P and M
    int ZoneB;  // pairs M and Q
    int ZoneC;  // pairs P and Q
    int RubriqueQ;
    int RubriqueP;
    TDisposition Disposition;
};

// The twelve routes, in the order the search runs them.
extern const std::vector<TRoute> kRoutes;

// Whether row (or column) of a zone holds two or three "N".
bool LigneCandidate(const TDocGrille& doc, int zone, int ligne);
bool ColonneCandidate(const TDocGrille& doc, int zone, int colonne);
bool CaseNon(const TDocGrille& doc, int zone, int ligne, int colonne);

// One route: for X = 1..5 then Z = 1..5, appends "X ‡ Z" when every open
// element of X's line against M is excluded from Z.
void ExclureParTiers(const TDocGrille& doc, const TRoute& route, std::vector<TTrouvaille>& liste);

// The closed pairs of zones 1 to 6, rows then columns of each.
void DetecterPaires(const TDocGrille& doc, std::vector<TTrouvaille>& liste);

// "Rechercher les déductions": the routes then the closed pairs; a cell found
// twice is listed twice.
std::vector<TTrouvaille> ChercherDeductions(const TDocGrille& doc);

}  // namespace amarovelis
