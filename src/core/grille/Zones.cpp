/*
 * Converts between zone numbers and names, and between cells and image points. The forms without a
 * shape work on the 4 x 5 board.
 */
#include "Zones.hpp"

#include <cstddef>

namespace amarovelis {

int NumeroZone(std::string_view nom) {
    return NumeroZone(kFormeGrd, nom);
}

std::string NomZone(int zone) {
    return NomZone(kFormeGrd, zone);
}

int NumeroZone(TForme forme, std::string_view nom) {
    // One or two digits with no leading zero: "Z01" gives 0, and the number cannot pass 99.
    if (nom.size() < 2 || nom.size() > 3 || nom[0] != 'Z' || nom[1] == '0') {
        return 0;
    }
    int zone = 0;
    for (const char c : nom.substr(1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        zone = zone * 10 + (c - '0');
    }
    return zone <= NombreZones(forme) ? zone : 0;
}

std::string NomZone(TForme forme, int zone) {
    if (zone < 1 || zone > NombreZones(forme)) {
        return "HZ";
    }
    return "Z" + std::to_string(zone);
}

bool CelluleValide(const TCellule& cellule) {
    return CelluleValide(kFormeGrd, cellule);
}

TPoint PointAncrage(const TCellule& cellule) {
    const TPoint origine = OrigineZones[static_cast<std::size_t>(cellule.Zone)];
    // The zone indexes the table directly, so the cell must be on the board. Zone 1 starts at
    // (230, 230): row 1, column 2 gives (255, 235).
    return {origine.x + kTailleCase * (cellule.Colonne - 1) + 5,
            origine.y + kTailleCase * (cellule.Ligne - 1) + 5};
}

std::optional<TCellule> CelluleSousPoint(TPoint point) {
    constexpr int cote = kTailleCase * kTailleZone;
    for (int zone = 1; zone <= kNombreZones; ++zone) {
        const TPoint o = OrigineZones[static_cast<std::size_t>(zone)];
        // The far edges are excluded, so a point on the border of two zones belongs to one only.
        if (o.x <= point.x && point.x < o.x + cote && o.y <= point.y && point.y < o.y + cote) {
            return TCellule{zone, (point.y - o.y) / kTailleCase + 1,
                            (point.x - o.x) / kTailleCase + 1};
        }
    }
    return std::nullopt;
}

}  // namespace amarovelis
