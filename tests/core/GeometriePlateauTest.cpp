// The board's layout for every shape and cell side: each cell found back from
// its own pixels, no pixel of the zones outside a cell, the picture's size, the
// keyboard walk, and the 4 x 5 board at 20 pixels exactly as the record's.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "GeometriePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

struct TCasGeometrie {
    TForme Forme;
    int TailleCase;
    int Largeur;
    int Hauteur;
};

// Sizes worked out by hand: 230 pixels of names, the zones, 15 pixels right;
// the table 10 pixels under the zones, n + 1 rows of 20, 14 pixels under it;
// never narrower than the table's k columns of 127 from x = 20, plus 17.
const TCasGeometrie kCas[] = {
    {TForme(3, 3), 20, 418, 454}, {TForme(3, 4), 20, 418, 514}, {TForme(4, 4), 20, 545, 594},
    {TForme(4, 5), 20, 545, 674}, {TForme(5, 6), 20, 725, 874}, {TForme(6, 8), 20, 1045, 1234},
    {TForme(3, 3), 14, 418, 418}, {TForme(4, 5), 14, 545, 584}, {TForme(5, 6), 14, 672, 730},
    {TForme(6, 8), 14, 805, 994},
};

std::vector<TCellule> Cellules(TForme forme) {
    std::vector<TCellule> cellules;
    for (int z = 1; z <= NombreZones(forme); ++z) {
        for (int l = 1; l <= forme.Elements(); ++l) {
            for (int c = 1; c <= forme.Elements(); ++c) {
                cellules.push_back({z, l, c});
            }
        }
    }
    return cellules;
}

TEST(GeometriePlateau, TailleDeLImage) {
    for (const TCasGeometrie& cas : kCas) {
        const TGeometriePlateau g(cas.Forme, cas.TailleCase);
        EXPECT_EQ(g.Largeur(), cas.Largeur)
            << cas.Forme.Rubriques() << " x " << cas.Forme.Elements() << " @" << cas.TailleCase;
        EXPECT_EQ(g.Hauteur(), cas.Hauteur)
            << cas.Forme.Rubriques() << " x " << cas.Forme.Elements() << " @" << cas.TailleCase;
    }
}

// Every cell's corner, anchor and far corner lie in the cell; its place in the
// table leads back to it; the mark's anchor leaves a 10 x 13 letter inside
// the grid lines.
TEST(GeometriePlateau, ChaqueCaseSeRetrouveParSesPoints) {
    for (const TCasGeometrie& cas : kCas) {
        const TGeometriePlateau g(cas.Forme, cas.TailleCase);
        const int t = g.TailleCase();
        for (const TCellule& cellule : Cellules(cas.Forme)) {
            const TPoint coin = g.CoinCase(cellule);
            const TPoint a = g.PointAncrage(cellule);
            for (const TPoint p : {coin, a, TPoint{coin.x + t - 1, coin.y + t - 1}}) {
                const auto trouvee = g.CelluleSousPoint(p);
                ASSERT_TRUE(trouvee.has_value()) << NomZone(cas.Forme, cellule.Zone);
                EXPECT_EQ(*trouvee, cellule);
            }
            EXPECT_EQ(g.CelluleTable(g.LigneTable(cellule), g.ColonneTable(cellule)), cellule);
            EXPECT_GT(a.x, coin.x);
            EXPECT_LE(a.x + 10, coin.x + t);
            EXPECT_GT(a.y + 3, coin.y);
            EXPECT_LE(a.y + 12, coin.y + t);
            EXPECT_LT(coin.x + t, g.Largeur());
            EXPECT_LT(coin.y + t, g.HautTableau());
        }
    }
}

// Scanning the whole picture finds each cell on t x t pixels and nothing else.
TEST(GeometriePlateau, LesZonesPavent) {
    for (const TCasGeometrie& cas : kCas) {
        const TGeometriePlateau g(cas.Forme, cas.TailleCase);
        const int t = g.TailleCase();
        std::set<std::tuple<int, int, int>> vues;
        long pixels = 0;
        for (int y = 0; y < g.Hauteur(); ++y) {
            for (int x = 0; x < g.Largeur(); ++x) {
                if (const auto c = g.CelluleSousPoint({x, y})) {
                    ++pixels;
                    vues.insert({c->Zone, c->Ligne, c->Colonne});
                    const TPoint coin = g.CoinCase(*c);
                    ASSERT_TRUE(coin.x <= x && x < coin.x + t && coin.y <= y && y < coin.y + t);
                }
            }
        }
        const auto cellules = static_cast<long>(Cellules(cas.Forme).size());
        EXPECT_EQ(static_cast<long>(vues.size()), cellules);
        EXPECT_EQ(pixels, cellules * t * t);
    }
}

TEST(GeometriePlateau, QuatreParCinqCommeLEnregistrement) {
    const TGeometriePlateau g(kFormeGrd);
    for (int zone = 1; zone <= kNombreZones; ++zone) {
        EXPECT_EQ(g.OrigineZone(zone), OrigineZones[static_cast<std::size_t>(zone)]);
    }
    for (const TCellule& cellule : Cellules(kFormeGrd)) {
        EXPECT_EQ(g.PointAncrage(cellule), PointAncrage(cellule));
    }
    for (int y = 0; y < g.Hauteur(); ++y) {
        for (int x = 0; x < g.Largeur(); ++x) {
            ASSERT_EQ(g.CelluleSousPoint({x, y}), CelluleSousPoint({x, y})) << x << ", " << y;
        }
    }
    EXPECT_EQ(g.FinZones(), 530);
    EXPECT_EQ(g.HautTableau(), 540);
    EXPECT_EQ(g.BasTableau(), 660);
    EXPECT_EQ(g.ColonneTableauX(4), 528);
}

// The walk crosses from zone to zone along board rows and columns, and stays
// put at the staircase's edges.
TEST(GeometriePlateau, MarcheAuClavier) {
    const TGeometriePlateau g(TForme(5, 6));
    EXPECT_EQ(g.CelluleVoisine({1, 1, 6}, 0, 1), (TCellule{2, 1, 1}));
    EXPECT_EQ(g.CelluleVoisine({1, 6, 1}, 1, 0), (TCellule{5, 1, 1}));
    EXPECT_EQ(g.CelluleVoisine({1, 1, 1}, -1, 0), (TCellule{1, 1, 1}));
    EXPECT_EQ(g.CelluleVoisine({1, 1, 1}, 0, -1), (TCellule{1, 1, 1}));
    // Z4 is the last zone of the top band: nothing right of it.
    EXPECT_EQ(g.CelluleVoisine({4, 3, 6}, 0, 1), (TCellule{4, 3, 6}));
    // Z4 has nothing under it; Z10, the bottom band, nothing under it either.
    EXPECT_EQ(g.CelluleVoisine({4, 6, 2}, 1, 0), (TCellule{4, 6, 2}));
    EXPECT_EQ(g.CelluleVoisine({10, 6, 6}, 1, 0), (TCellule{10, 6, 6}));
    for (const TCasGeometrie& cas : kCas) {
        const TGeometriePlateau h(cas.Forme, cas.TailleCase);
        for (const TCellule& c : Cellules(cas.Forme)) {
            for (const auto& [dl, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const TCellule v = h.CelluleVoisine(c, dl, dc);
                if (v != c) {
                    EXPECT_EQ(h.CelluleVoisine(v, -dl, -dc), c);
                }
            }
        }
    }
}

TEST(GeometriePlateau, LettresDesLignes) {
    EXPECT_EQ(LettreLigne(1), 'A');
    EXPECT_EQ(LettreLigne(26), 'Z');
    EXPECT_EQ(LettreLigne(27), 'a');
    EXPECT_EQ(LettreLigne(40), 'n');
}

// The largest cells whose board fits, never under 14 pixels.
TEST(GeometriePlateau, TailleDesCasesPourUnPanneau) {
    struct TCas {
        TForme Forme;
        int Largeur;
        int Hauteur;
        int Taille;
    };
    const TCas cas[] = {
        {TForme(4, 5), 545, 674, 20}, {TForme(3, 3), 545, 674, 20}, {TForme(4, 6), 545, 674, 15},
        {TForme(5, 6), 545, 674, 14}, {TForme(6, 8), 545, 674, 14}, {TForme(5, 6), 800, 900, 20},
        {TForme(4, 5), 545, 673, 19},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(TailleCaseAjustee(c.Forme, c.Largeur, c.Hauteur), c.Taille)
            << c.Forme.Rubriques() << " x " << c.Forme.Elements();
    }
    EXPECT_EQ(TGeometriePlateau(kFormeGrd, 9).TailleCase(), 14);
    EXPECT_EQ(TGeometriePlateau(kFormeGrd, 30).TailleCase(), 20);
}

}  // namespace
}  // namespace amarovelis
