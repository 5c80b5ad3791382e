// The shape of a grid and the staircase of zones computed from it: the zone
// tables of every shape, the addressing of their cells, and the 4 x 5 board
// that the ".GRD" record and its picture fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Forme.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

TEST(Forme, BornesDesRubriquesEtDesElements) {
    struct TCas {
        int Rubriques;
        int Elements;
        bool Valide;
    };
    const TCas cas[] = {{3, 3, true},  {6, 8, true},  {4, 5, true},  {2, 5, false}, {7, 5, false},
                        {4, 2, false}, {4, 9, false}, {0, 0, false}, {-4, 5, false}};
    for (const TCas& c : cas) {
        const auto forme = TForme::Creer(c.Rubriques, c.Elements);
        EXPECT_EQ(forme.has_value(), c.Valide) << c.Rubriques << " x " << c.Elements;
        if (c.Valide) {
            EXPECT_EQ(forme->Rubriques(), c.Rubriques);
            EXPECT_EQ(forme->Elements(), c.Elements);
            EXPECT_EQ(*forme, TForme(c.Rubriques, c.Elements));
        } else {
            EXPECT_THROW(TForme(c.Rubriques, c.Elements), std::invalid_argument);
        }
    }
    EXPECT_EQ(kFormeGrd, TForme(4, 5));
    EXPECT_NE(TForme(4, 5), TForme(5, 4));
    EXPECT_NE(TForme(4, 5), TForme(4, 6));
}

// Each zone's row and column categories, from Z1 on, written out by hand from
// the staircase: row bands 1, k, k - 1, ..., 3 over column bands 2 to k.
struct TEscalier {
    TForme Forme;
    std::vector<TRubriquesZone> Zones;
};

const TEscalier kEscaliers[] = {
    {TForme(3, 3), {{1, 2}, {1, 3}, {3, 2}}},
    {TForme(3, 4), {{1, 2}, {1, 3}, {3, 2}}},
    {TForme(4, 4), {{1, 2}, {1, 3}, {1, 4}, {4, 2}, {4, 3}, {3, 2}}},
    {TForme(4, 5), {{1, 2}, {1, 3}, {1, 4}, {4, 2}, {4, 3}, {3, 2}}},
    {TForme(5, 6),
     {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 3}, {3, 2}}},
    {TForme(6, 8),
     {{1, 2},
      {1, 3},
      {1, 4},
      {1, 5},
      {1, 6},
      {6, 2},
      {6, 3},
      {6, 4},
      {6, 5},
      {5, 2},
      {5, 3},
      {5, 4},
      {4, 2},
      {4, 3},
      {3, 2}}},
};

// The zone's two categories, lower first.
std::pair<int, int> Rencontre(TForme forme, int zone) {
    const TRubriquesZone r = RubriquesZone(forme, zone);
    return {std::min(r.Ligne, r.Colonne), std::max(r.Ligne, r.Colonne)};
}

TEST(Zones, RubriquesDeChaqueZone) {
    for (const TEscalier& e : kEscaliers) {
        const TForme f = e.Forme;
        SCOPED_TRACE(testing::Message() << f.Rubriques() << " x " << f.Elements());
        const int k = f.Rubriques();
        ASSERT_EQ(NombreZones(f), static_cast<int>(e.Zones.size()));
        EXPECT_EQ(NombreZones(f), k * (k - 1) / 2);
        for (int z = 1; z <= NombreZones(f); ++z) {
            EXPECT_EQ(RubriquesZone(f, z), e.Zones[static_cast<std::size_t>(z - 1)]) << "Z" << z;
        }
        for (const int z : {0, -1, NombreZones(f) + 1}) {
            EXPECT_EQ(RubriquesZone(f, z), (TRubriquesZone{0, 0})) << "Z" << z;
            EXPECT_EQ(PositionZone(f, z), (TPositionZone{0, 0})) << "Z" << z;
        }
    }
}

// Row band by row band, left to right, each band starting at the left edge
// and one zone shorter than the band above it; each band's zones share its
// row category and each column band its column category.
TEST(Zones, PositionsEnEscalier) {
    for (const TEscalier& e : kEscaliers) {
        const TForme f = e.Forme;
        SCOPED_TRACE(testing::Message() << f.Rubriques() << " x " << f.Elements());
        const int k = f.Rubriques();
        int z = 1;
        for (int bande = 1; bande <= k - 1; ++bande) {
            for (int colonne = 1; colonne <= k - bande; ++colonne, ++z) {
                EXPECT_EQ(PositionZone(f, z), (TPositionZone{bande, colonne})) << "Z" << z;
                EXPECT_EQ(RubriquesZone(f, z).Ligne, RubriqueBandeLigne(f, bande)) << "Z" << z;
                EXPECT_EQ(RubriquesZone(f, z).Colonne, RubriqueBandeColonne(colonne)) << "Z" << z;
            }
        }
        EXPECT_EQ(z, NombreZones(f) + 1);
    }
}

TEST(Zones, ChaquePaireDeRubriquesSeRencontreUneFois) {
    for (const TEscalier& e : kEscaliers) {
        const TForme f = e.Forme;
        SCOPED_TRACE(testing::Message() << f.Rubriques() << " x " << f.Elements());
        const int k = f.Rubriques();
        std::set<std::pair<int, int>> vues;
        for (int z = 1; z <= NombreZones(f); ++z) {
            const TRubriquesZone r = RubriquesZone(f, z);
            EXPECT_NE(r.Ligne, r.Colonne);
            EXPECT_NE(r.Colonne, 1) << "category 1 lies on the rows only";
            EXPECT_NE(r.Ligne, 2) << "category 2 lies on the columns only";
            EXPECT_TRUE(vues.insert(Rencontre(f, z)).second) << "Z" << z;
        }
        for (int a = 1; a <= k; ++a) {
            EXPECT_EQ(ZoneDesRubriques(f, a, a), 0);
            for (int b = a + 1; b <= k; ++b) {
                EXPECT_TRUE(vues.count({a, b})) << a << ", " << b;
                const int z = ZoneDesRubriques(f, a, b);
                EXPECT_EQ(ZoneDesRubriques(f, b, a), z);
                EXPECT_EQ(Rencontre(f, z), std::make_pair(a, b));
            }
        }
        EXPECT_EQ(ZoneDesRubriques(f, 0, 2), 0);
        EXPECT_EQ(ZoneDesRubriques(f, 1, k + 1), 0);
    }
}

TEST(Zones, AdressageDeChaqueCellule) {
    for (const TEscalier& e : kEscaliers) {
        const TForme f = e.Forme;
        SCOPED_TRACE(testing::Message() << f.Rubriques() << " x " << f.Elements());
        const int n = f.Elements();
        std::set<std::array<int, 4>> paires;
        for (int z = 1; z <= NombreZones(f); ++z) {
            for (int l = 1; l <= n; ++l) {
                for (int c = 1; c <= n; ++c) {
                    const TCellule cellule{z, l, c};
                    ASSERT_TRUE(CelluleValide(f, cellule));
                    const TPaireElements p = PaireDeCellule(f, cellule);
                    EXPECT_EQ(p, (TPaireElements{RubriquesZone(f, z).Ligne, l,
                                                 RubriquesZone(f, z).Colonne, c}));
                    EXPECT_EQ(CelluleDePaire(f, p), cellule);
                    EXPECT_EQ(CelluleDePaire(f, {p.B, p.b, p.A, p.a}), cellule);
                    paires.insert(p.A < p.B ? std::array{p.A, p.a, p.B, p.b}
                                            : std::array{p.B, p.b, p.A, p.a});
                }
            }
        }
        // Every element pair of two categories has its cell, and one only.
        const auto k = static_cast<std::size_t>(f.Rubriques());
        EXPECT_EQ(paires.size(), k * (k - 1) / 2 * static_cast<std::size_t>(n * n));
        for (const TCellule dehors :
             {TCellule{0, 1, 1}, TCellule{NombreZones(f) + 1, 1, 1}, TCellule{1, 0, 1},
              TCellule{1, n + 1, 1}, TCellule{1, 1, 0}, TCellule{1, 1, n + 1}}) {
            EXPECT_FALSE(CelluleValide(f, dehors))
                << dehors.Zone << " " << dehors.Ligne << " " << dehors.Colonne;
        }
        EXPECT_EQ(CelluleDePaire(f, {2, 1, 2, 3}).Zone, 0);
        EXPECT_EQ(CelluleDePaire(f, {1, 1, f.Rubriques() + 1, 3}).Zone, 0);
    }
}

// The board that the record and its picture fix, as its tables have always
// read; they are computed from the shape now, so this pins them.
TEST(Zones, PlateauQuatreParCinq) {
    EXPECT_EQ(kNombreZones, 6);
    EXPECT_EQ(kTailleZone, 5);
    const std::array<TRubriquesZone, 7> rubriques = {
        {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {4, 2}, {4, 3}, {3, 2}}};
    EXPECT_EQ(ZonesRubriques, rubriques);
    const std::array<TPoint, 7> origines = {
        {{0, 0}, {230, 230}, {330, 230}, {430, 230}, {230, 330}, {330, 330}, {230, 430}}};
    EXPECT_EQ(OrigineZones, origines);
}

}  // namespace
}  // namespace amarovelis
