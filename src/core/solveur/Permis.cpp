#include "Permis.hpp"

#include <array>
#include <cstddef>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis::solveur {

TPaire PaireDe(const TCellule& cellule) {
    const TRubriquesZone& z = ZonesRubriques[static_cast<std::size_t>(cellule.Zone)];
    return {z.Ligne, cellule.Ligne, z.Colonne, cellule.Colonne};
}

namespace {

// The zone of each pair of categories, either way round; 0 for none. Built
// once: the solver turns pairs into cells at every reading.
constexpr auto kZoneDesRubriques = [] {
    std::array<std::array<int, kNombreRubriques + 1>, kNombreRubriques + 1> t{};
    for (std::size_t z = 1; z <= kNombreZones; ++z) {
        const auto l = static_cast<std::size_t>(ZonesRubriques[z].Ligne);
        const auto c = static_cast<std::size_t>(ZonesRubriques[z].Colonne);
        t[l][c] = static_cast<int>(z);
        t[c][l] = static_cast<int>(z);
    }
    return t;
}();

}  // namespace

TCellule CelluleDe(int A, int a, int B, int b) {
    if (A < 1 || A > kNombreRubriques || B < 1 || B > kNombreRubriques) {
        return {0, 1, 1};
    }
    const int z = kZoneDesRubriques[static_cast<std::size_t>(A)][static_cast<std::size_t>(B)];
    if (z == 0) {
        return {0, 1, 1};
    }
    return ZonesRubriques[static_cast<std::size_t>(z)].Ligne == A ? TCellule{z, a, b}
                                                                  : TCellule{z, b, a};
}

TPermis PermisLibre() {
    TPermis permis;
    for (int A = 1; A <= kNombreRubriques; ++A) {
        for (int B = 1; B <= kNombreRubriques; ++B) {
            for (int a = 1; a <= kNombreElements; ++a) {
                permis.De(A, a, B) = A == B ? Singleton(a) : kTous;
            }
        }
    }
    return permis;
}

TPermis PermisDuPlateau(const TDocGrille& plateau) {
    return PermisDesMarques(plateau.Cases);
}

TPermis PermisDesMarques(const decltype(TDocGrille::Cases)& marques) {
    TPermis permis = PermisLibre();
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                const TCellule cellule{z, l, c};
                const TMarque marque =
                    marques[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                           [static_cast<std::size_t>(c)];
                if (marque != kOui && marque != kNon) {
                    continue;
                }
                const TPaire p = PaireDe(cellule);
                if (marque == kNon) {
                    permis.De(p.A, p.a, p.B) &= static_cast<TEnsemble>(~Singleton(p.b));
                    permis.De(p.B, p.b, p.A) &= static_cast<TEnsemble>(~Singleton(p.a));
                    continue;
                }
                permis.De(p.A, p.a, p.B) &= Singleton(p.b);
                permis.De(p.B, p.b, p.A) &= Singleton(p.a);
                for (int k = 1; k <= kNombreElements; ++k) {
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
