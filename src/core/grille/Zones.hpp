// The six zones of the board: which categories they pair and where they lie.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace amarovelis {

constexpr int kNombreZones = 6;
constexpr int kTailleZone = 5;
constexpr int kTailleCase = 20;

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRubriquesZone {
    int Ligne;    // category on the rows
    int Colonne;  // category on the columns
};

// Indexed by zone number 1..6 (slot 0 unused).
constexpr std::array<TRubriquesZone, 7> ZonesRubriques = {{
    {0, 0},
    {1, 2},
    {1, 3},
    {1, 4},
    {4, 2},
    {4, 3},
    {3, 2},
}};

constexpr std::array<TPoint, 7> OrigineZones = {{
    {0, 0},
    {230, 230},
    {330, 230},
    {430, 230},
    {230, 330},
    {330, 330},
    {230, 430},
}};

// A cell of the board, 1-based; zone 0 means "outside every zone".
struct TCellule {
    int Zone = 0;
    int Ligne = 1;
    int Colonne = 1;
    friend bool operator==(const TCellule&, const TCellule&) = default;
};

// "Z1".."Z6" give 1..6; any other name gives 0.
int NumeroZone(std::string_view nom);
// "Z" followed by the digit; "HZ" for anything outside 1..6.
std::string NomZone(int zone);

bool CelluleValide(const TCellule& cellule);

// Where a cell's mark is written: 5 pixels inside its top-left corner.
TPoint PointAncrage(const TCellule& cellule);

// The cell under an image point, or nothing when the point lies outside the
// six zones. A grid line belongs to the cell right of it or below it.
std::optional<TCellule> CelluleSousPoint(TPoint point);

}  // namespace amarovelis
