// The deductions found on the board itself: the exclusion through a third
// category along its routes (twelve on four categories), then the closed
// pairs of every zone.
#pragma once

#include <vector>

#include "Forme.hpp"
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

// The twelve routes of four categories, in the order the search runs them.
extern const std::vector<TRoute> kRoutes;

// The routes of any shape, in the order the search runs them: three for each
// three categories, kRoutes on four.
std::vector<TRoute> RoutesDeForme(TForme forme);

// Whether row (or column) of a zone leaves two or three cells that are not
// "N" (two or three "N" on five elements).
bool LigneCandidate(const TDocGrille& doc, int zone, int ligne);
bool ColonneCandidate(const TDocGrille& doc, int zone, int colonne);
bool CaseNon(const TDocGrille& doc, int zone, int ligne, int colonne);

// One route: for X = 1..n then Z = 1..n, appends "X ‡ Z" when every open
// element of X's line against M is excluded from Z.
void ExclureParTiers(const TDocGrille& doc, const TRoute& route, std::vector<TTrouvaille>& liste);

// The closed pairs of every zone in turn, rows then columns of each.
void DetecterPaires(const TDocGrille& doc, std::vector<TTrouvaille>& liste);

// "Rechercher les déductions": the routes then the closed pairs; a cell found
// twice is listed twice.
std::vector<TTrouvaille> ChercherDeductions(const TDocGrille& doc);

}  // namespace amarovelis
