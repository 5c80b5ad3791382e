#include "Permis.hpp"

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis::solveur {

TPaire PaireDe(const TCellule& cellule) {
    const TRubriquesZone& z = ZonesRubriques[static_cast<std::size_t>(cellule.Zone)];
    return {z.Ligne, cellule.Ligne, z.Colonne, cellule.Colonne};
}

TCellule CelluleDe(int A, int a, int B, int b) {
    for (int z = 1; z <= kNombreZones; ++z) {
        const TRubriquesZone& rz = ZonesRubriques[static_cast<std::size_t>(z)];
        if (rz.Ligne == A && rz.Colonne == B) {
            return {z, a, b};
        }
        if (rz.Ligne == B && rz.Colonne == A) {
            return {z, b, a};
        }
    }
    return {0, 1, 1};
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
