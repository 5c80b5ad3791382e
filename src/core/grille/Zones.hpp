// The zones of the board for any shape: which two categories each one pairs,
// where it lies in the staircase and how its cells address element pairs.
// The six zones of the 4 x 5 board and their place on its picture follow.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Forme.hpp"

namespace amarovelis {

// One zone for each pair of categories.
constexpr int NombreZones(TForme forme) {
    return forme.Rubriques() * (forme.Rubriques() - 1) / 2;
}

struct TRubriquesZone {
    int Ligne;    // category on the rows
    int Colonne;  // category on the columns
    friend bool operator==(const TRubriquesZone&, const TRubriquesZone&) = default;
};

// Where a zone lies: its band of rows counted from the top and its band of
// columns counted from the left, from 1.
struct TPositionZone {
    int BandeLigne;
    int BandeColonne;
    friend bool operator==(const TPositionZone&, const TPositionZone&) = default;
};

// The staircase. The column bands hold categories 2 to k, left to right; the
// row bands hold category 1, then k, k - 1, ... down to 3. Each row band meets
// the column bands of the categories it has not met in the bands above it:
// row band b meets the first k - b column bands. The zones are numbered row
// band by row band, left to right.
constexpr int RubriqueBandeLigne(TForme forme, int bande) {
    return bande == 1 ? 1 : forme.Rubriques() + 2 - bande;
}
constexpr int RubriqueBandeColonne(int bande) {
    return bande + 1;
}
constexpr int ZonesDeBandeLigne(TForme forme, int bande) {
    return forme.Rubriques() - bande;
}

// {0, 0} for a zone outside the shape.
constexpr TPositionZone PositionZone(TForme forme, int zone) {
    if (zone < 1) {
        return {0, 0};
    }
    int premiere = 1;
    for (int bande = 1; bande < forme.Rubriques(); ++bande) {
        const int nombre = ZonesDeBandeLigne(forme, bande);
        if (zone < premiere + nombre) {
            return {bande, zone - premiere + 1};
        }
        premiere += nombre;
    }
    return {0, 0};
}

// {0, 0} for a zone outside the shape.
constexpr TRubriquesZone RubriquesZone(TForme forme, int zone) {
    const TPositionZone position = PositionZone(forme, zone);
    if (position.BandeLigne == 0) {
        return {0, 0};
    }
    return {RubriqueBandeLigne(forme, position.BandeLigne),
            RubriqueBandeColonne(position.BandeColonne)};
}

// The zone where categories a and b meet, either way round; 0 unless they are
// two different categories of the shape. Of two categories, the one whose row
// band comes first lies on the rows: category 1, else the higher one.
constexpr int ZoneDesRubriques(TForme forme, int a, int b) {
    const int k = forme.Rubriques();
    if (a < 1 || a > k || b < 1 || b > k || a == b) {
        return 0;
    }
    const int ligne = a == 1 || b == 1 ? 1 : (a > b ? a : b);
    const int colonne = a == ligne ? b : a;
    const int bande = ligne == 1 ? 1 : k + 2 - ligne;
    int avant = 0;
    for (int dessus = 1; dessus < bande; ++dessus) {
        avant += ZonesDeBandeLigne(forme, dessus);
    }
    return avant + colonne - 1;
}

// A cell of the board, 1-based; zone 0 means "outside every zone".
struct TCellule {
    int Zone = 0;
    int Ligne = 1;
    int Colonne = 1;
    friend bool operator==(const TCellule&, const TCellule&) = default;
};

constexpr bool CelluleValide(TForme forme, const TCellule& cellule) {
    const int n = forme.Elements();
    return cellule.Zone >= 1 && cellule.Zone <= NombreZones(forme) && cellule.Ligne >= 1 &&
           cellule.Ligne <= n && cellule.Colonne >= 1 && cellule.Colonne <= n;
}

// The two elements a cell pairs: element a of category A on its row, element b
// of category B on its column.
struct TPaireElements {
    int A = 1;
    int a = 1;
    int B = 2;
    int b = 1;
    friend bool operator==(const TPaireElements&, const TPaireElements&) = default;
};

// For a cell of the shape.
constexpr TPaireElements PaireDeCellule(TForme forme, const TCellule& cellule) {
    const TRubriquesZone rubriques = RubriquesZone(forme, cellule.Zone);
    return {rubriques.Ligne, cellule.Ligne, rubriques.Colonne, cellule.Colonne};
}

// The cell that pairs element a of category A with element b of category B,
// whichever of the two lies on the rows; zone 0 unless A and B are two
// different categories of the shape.
constexpr TCellule CelluleDePaire(TForme forme, const TPaireElements& paire) {
    const int zone = ZoneDesRubriques(forme, paire.A, paire.B);
    if (zone == 0) {
        return {0, 1, 1};
    }
    return RubriquesZone(forme, zone).Ligne == paire.A ? TCellule{zone, paire.a, paire.b}
                                                       : TCellule{zone, paire.b, paire.a};
}

// The 4 x 5 board of the ".GRD" record.
constexpr int kNombreZones = NombreZones(kFormeGrd);
constexpr int kTailleZone = kFormeGrd.Elements();
constexpr int kTailleCase = 20;
// The room left of and above the zones, where the names are written.
constexpr int kMargeZones = 230;

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Indexed by zone number 1..6 (slot 0 unused).
constexpr std::array<TRubriquesZone, kNombreZones + 1> ZonesRubriques = [] {
    std::array<TRubriquesZone, kNombreZones + 1> table{};
    for (int zone = 1; zone <= kNombreZones; ++zone) {
        table[static_cast<std::size_t>(zone)] = RubriquesZone(kFormeGrd, zone);
    }
    return table;
}();

constexpr std::array<TPoint, kNombreZones + 1> OrigineZones = [] {
    constexpr int cote = kTailleCase * kTailleZone;
    std::array<TPoint, kNombreZones + 1> table{};
    for (int zone = 1; zone <= kNombreZones; ++zone) {
        const TPositionZone position = PositionZone(kFormeGrd, zone);
        table[static_cast<std::size_t>(zone)] = {kMargeZones + cote * (position.BandeColonne - 1),
                                                 kMargeZones + cote * (position.BandeLigne - 1)};
    }
    return table;
}();

// "Z1".."Z6" give 1..6; any other name gives 0.
int NumeroZone(std::string_view nom);
// "Z" followed by the digit; "HZ" for anything outside 1..6.
std::string NomZone(int zone);
// The same for any shape: "Z1" up to "Z15" on six categories.
int NumeroZone(TForme forme, std::string_view nom);
std::string NomZone(TForme forme, int zone);

// A cell of the 4 x 5 board.
bool CelluleValide(const TCellule& cellule);

// Where a cell's mark is written: 5 pixels inside its top-left corner.
TPoint PointAncrage(const TCellule& cellule);

// The cell under an image point, or nothing when the point lies outside the
// six zones. A grid line belongs to the cell right of it or below it.
std::optional<TCellule> CelluleSousPoint(TPoint point);

}  // namespace amarovelis
