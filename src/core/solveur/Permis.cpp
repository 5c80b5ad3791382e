/*
 * Turns the board's "O" and "N" marks into, for each element, the set of elements it may still go
 * with in another category, and translates between a cell and the pair of elements it stands for.
 * The translation rests on tables computed at compile time, indexed by the number of categories.
 * The masks start with nothing excluded and marks only ever remove bits from them, so the order in
 * which cells are read does not change the result.
 */
#include "Permis.hpp"

#include <array>
#include <cstddef>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis::solveur {

namespace {

constexpr std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// For each number of categories, the zone of each pair of categories either
// way round (0 for none) and each zone's two categories. Built once: the
// solver turns pairs into cells and back at every reading.
struct TTablesZones {
    std::array<std::array<std::array<int, kRubriquesStockees + 1>, kRubriquesStockees + 1>,
               kRubriquesStockees + 1>
        Zone{};
    std::array<std::array<TRubriquesZone, kZonesStockees + 1>, kRubriquesStockees + 1> Rubriques{};
};

constexpr TTablesZones kTables = [] {
    TTablesZones t;
    for (int k = TForme::kRubriquesMin; k <= TForme::kRubriquesMax; ++k) {
        // The tables have no index for the number of elements, so the smallest size stands for
        // all; this relies on zone numbering depending on the categories alone.
        const TForme forme(k, TForme::kElementsMin);
        for (int a = 1; a <= k; ++a) {
            for (int b = 1; b <= k; ++b) {
                t.Zone[I(k)][I(a)][I(b)] = ZoneDesRubriques(forme, a, b);
            }
        }
        for (int z = 1; z <= NombreZones(forme); ++z) {
            t.Rubriques[I(k)][I(z)] = RubriquesZone(forme, z);
        }
    }
    return t;
}();

}  // namespace

TPaire PaireDe(TForme forme, const TCellule& cellule) {
    const TRubriquesZone& z = kTables.Rubriques[I(forme.Rubriques())][I(cellule.Zone)];
    return {z.Ligne, cellule.Ligne, z.Colonne, cellule.Colonne};
}

TCellule CelluleDe(TForme forme, int A, int a, int B, int b) {
    const int k = forme.Rubriques();
    // Checked before the lookup, since A and B index the table directly. The elements a and b are
    // passed through unchecked.
    if (A < 1 || A > k || B < 1 || B > k) {
        return {0, 1, 1};
    }
    const int z = kTables.Zone[I(k)][I(A)][I(B)];
    if (z == 0) {
        return {0, 1, 1};
    }
    // A cell's first coordinate belongs to the category on the zone's rows. When that is B rather
    // than A, the two elements swap places, so callers may name the categories in either order.
    return kTables.Rubriques[I(k)][I(z)].Ligne == A ? TCellule{z, a, b} : TCellule{z, b, a};
}

TPaire PaireDe(const TCellule& cellule) {
    return PaireDe(kFormeGrd, cellule);
}

TCellule CelluleDe(int A, int a, int B, int b) {
    return CelluleDe(kFormeGrd, A, a, B, b);
}

TPermis PermisLibre(TForme forme) {
    TPermis permis;
    permis.Forme = forme;
    const int k = forme.Rubriques();
    const int n = forme.Elements();
    for (int A = 1; A <= k; ++A) {
        for (int B = 1; B <= k; ++B) {
            for (int a = 1; a <= n; ++a) {
                // An element goes with itself alone inside its own category. For n = 5 the other
                // masks are 62, bits 1 to 5.
                permis.De(A, a, B) = A == B ? Singleton(a) : Tous(n);
            }
        }
    }
    return permis;
}

TPermis PermisDuPlateau(const TDocGrille& plateau) {
    return PermisDesMarques(plateau.Cases, plateau.Forme);
}

TPermis PermisDesMarques(const decltype(TDocGrille::Cases)& marques, TForme forme) {
    TPermis permis = PermisLibre(forme);
    const int n = forme.Elements();
    for (int z = 1; z <= NombreZones(forme); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TCellule cellule{z, l, c};
                const TMarque marque =
                    marques[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                           [static_cast<std::size_t>(c)];
                if (marque != kOui && marque != kNon) {
                    continue;
                }
                const TPaire p = PaireDe(forme, cellule);
                // Each pair is held in both directions, and both must be narrowed together or the
                // two views would disagree. With n = 5, an "N" on b = 2 turns a mask of 62 into
                // 58.
                if (marque == kNon) {
                    permis.De(p.A, p.a, p.B) &= static_cast<TEnsemble>(~Singleton(p.b));
                    permis.De(p.B, p.b, p.A) &= static_cast<TEnsemble>(~Singleton(p.a));
                    continue;
                }
                // Intersecting rather than assigning keeps earlier exclusions: a second "O" giving
                // the same element another partner leaves the empty set, 4 & 8 = 0, which shows
                // the marks contradict each other.
                permis.De(p.A, p.a, p.B) &= Singleton(p.b);
                permis.De(p.B, p.b, p.A) &= Singleton(p.a);
                // No other element of A may keep p.b, and no other element of B may keep p.a. The
                // two exceptions spare the pair just marked.
                for (int k = 1; k <= n; ++k) {
                    if (k != p.a) {
                        permis.De(p.A, k, p.B) &= static_cast<TEnsemble>(~Singleton(p.b));
                    }
                    if (k != p.b) {
                        permis.De(p.B, k, p.A) &= static_cast<TEnsemble>(~Singleton(p.a));
                    }
                }
            }
        }
    }
    return permis;
}

}  // namespace amarovelis::solveur
