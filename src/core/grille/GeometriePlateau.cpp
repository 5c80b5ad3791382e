/*
 * Computes the board picture's layout from a shape and a cell side, and maps between cells and
 * pixels. A cell has three sets of coordinates: zone with row and column from 1, table row and
 * column from 0, and pixels. Drawing goes from the zone's origin to pixels; hit testing and
 * neighbour moves go through the table, where CelluleTable decides whether a cell exists there.
 */
#include "GeometriePlateau.hpp"

#include <algorithm>

namespace amarovelis {

namespace {

// Room right of the last zone column and below the table, as the 4 x 5
// picture has it.
constexpr int kMargeDroite = 15;
constexpr int kMargeTableauDroite = 17;
constexpr int kMargeBas = 14;

}  // namespace

// The clamp also keeps case_ above zero, which CelluleSousPoint needs to divide by it.
TGeometriePlateau::TGeometriePlateau(TForme forme, int tailleCase)
    : forme_(forme), case_(std::clamp(tailleCase, kTailleCaseMin, kTailleCaseMax)) {}

int TGeometriePlateau::FinZones() const {
    return Marge() + CoteZone() * (forme_.Rubriques() - 1);
}

TPoint TGeometriePlateau::OrigineZone(int zone) const {
    const TPositionZone position = PositionZone(forme_, zone);
    return {Marge() + CoteZone() * (position.BandeColonne - 1),
            Marge() + CoteZone() * (position.BandeLigne - 1)};
}

TPoint TGeometriePlateau::CoinCase(const TCellule& cellule) const {
    const TPoint origine = OrigineZone(cellule.Zone);
    return {origine.x + case_ * (cellule.Colonne - 1), origine.y + case_ * (cellule.Ligne - 1)};
}

// Centred across; down, no lower than leaves a 13-pixel letter above the next
// grid line.
int TGeometriePlateau::DecalageTexteX() const {
    return (case_ - 10) / 2;
}
int TGeometriePlateau::DecalageTexteY() const {
    // At 14 pixels this is min(2, 1) = 1; at 20 it is min(5, 7) = 5.
    return std::min((case_ - 10) / 2, case_ - 13);
}

TPoint TGeometriePlateau::PointAncrage(const TCellule& cellule) const {
    const TPoint coin = CoinCase(cellule);
    return {coin.x + DecalageTexteX(), coin.y + DecalageTexteY()};
}

std::optional<TCellule> TGeometriePlateau::CelluleSousPoint(TPoint point) const {
    // Tested before dividing: integer division rounds toward zero, so a point just left of the
    // zones would otherwise fall in column 0.
    if (point.x < Marge() || point.y < Marge()) {
        return std::nullopt;
    }
    return CelluleTable((point.y - Marge()) / case_, (point.x - Marge()) / case_);
}

int TGeometriePlateau::LigneTable(const TCellule& cellule) const {
    return (PositionZone(forme_, cellule.Zone).BandeLigne - 1) * forme_.Elements() + cellule.Ligne -
           1;
}

int TGeometriePlateau::ColonneTable(const TCellule& cellule) const {
    return (PositionZone(forme_, cellule.Zone).BandeColonne - 1) * forme_.Elements() +
           cellule.Colonne - 1;
}

std::optional<TCellule> TGeometriePlateau::CelluleTable(int ligne, int colonne) const {
    if (ligne < 0 || colonne < 0 || ligne >= CotesTable() || colonne >= CotesTable()) {
        return std::nullopt;
    }
    const int n = forme_.Elements();
    const int bandeLigne = ligne / n + 1;
    const int bandeColonne = colonne / n + 1;
    // Row band b meets the first k - b column bands.
    if (bandeColonne > ZonesDeBandeLigne(forme_, bandeLigne)) {
        return std::nullopt;
    }
    // Zones are numbered along each row band in turn. On a 4 x 5 grid, table row 7 and column 3
    // fall in row band 2 and column band 1: zone 1 + 3 = 4, cell row 3, column 4.
    int zone = bandeColonne;
    for (int dessus = 1; dessus < bandeLigne; ++dessus) {
        zone += ZonesDeBandeLigne(forme_, dessus);
    }
    return TCellule{zone, ligne % n + 1, colonne % n + 1};
}

TCellule TGeometriePlateau::CelluleVoisine(const TCellule& cellule, int dLigne,
                                           int dColonne) const {
    return CelluleTable(LigneTable(cellule) + dLigne, ColonneTable(cellule) + dColonne)
        .value_or(cellule);
}

int TGeometriePlateau::Largeur() const {
    // The table does not shrink with the cells: for 4 x 5 both widths are 545 at 20 pixels, but at
    // 14 the zones need 455 and the table still 545.
    return std::max(FinZones() + kMargeDroite,
                    ColonneTableauX(forme_.Rubriques()) + kMargeTableauDroite);
}

int TGeometriePlateau::Hauteur() const {
    return BasTableau() + kMargeBas;
}

char LettreLigne(int m) {
    // Row 26 is Z and row 27 is a; the largest shape has (6 - 1) * 8 = 40 rows, ending at n.
    return m <= 26 ? static_cast<char>('A' + m - 1) : static_cast<char>('a' + m - 27);
}

int TailleCaseAjustee(TForme forme, int largeur, int hauteur) {
    for (int taille = TGeometriePlateau::kTailleCaseMax; taille > TGeometriePlateau::kTailleCaseMin;
         --taille) {
        const TGeometriePlateau geometrie(forme, taille);
        if (geometrie.Largeur() <= largeur && geometrie.Hauteur() <= hauteur) {
            return taille;
        }
    }
    return TGeometriePlateau::kTailleCaseMin;
}

}  // namespace amarovelis
