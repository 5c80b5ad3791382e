// The assistants on the shapes 3 x 3 to 6 x 8: their lists hold the shape's
// categories and elements, and each reasoning reads lines of n cells, zones of
// k categories and gaps up to n - 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "FormesEssais.hpp"
#include "MoteursDisponibles.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/LigneJeu.hpp"

namespace amarovelis {
namespace {

using essais::GrilleOrdonnee;
using essais::kFormesEssai;
using essais::NomForme;

std::string Nom(const TDocGrille& doc, int r, int e) {
    return doc.Element(r, e).str();
}

TCellule Case(const TDocGrille& doc, int ra, int ea, int rb, int eb) {
    return CelluleDePaire(doc.Forme, {ra, ea, rb, eb});
}

TEST(AssistantsFormes, OffertsSurChaqueForme) {
    for (const TForme forme : kFormesEssai) {
        EXPECT_TRUE(MoteurDisponible(TMoteur::Assistants, forme)) << NomForme(forme);
        EXPECT_FALSE(MoteurIndisponible(TMoteur::Assistants, forme)) << NomForme(forme);
    }
}

TEST(AssistantsFormes, ListesDuVraiFaux) {
    for (const TForme forme : kFormesEssai) {
        const TDocGrille doc = GrilleOrdonnee(forme);
        const int k = forme.Rubriques();
        const int n = forme.Elements();
        EXPECT_EQ(RubriquesSecondes(doc, doc.Rubrique(1).str(), TRelation::Vrai).size(),
                  static_cast<std::size_t>(k - 1))
            << NomForme(forme);
        EXPECT_EQ(RubriquesSecondes(doc, doc.Rubrique(1).str(), TRelation::PlusPetit),
                  (k >= 4 ? std::vector<std::string>{doc.Rubrique(2).str(), doc.Rubrique(k).str()}
                          : std::vector<std::string>{doc.Rubrique(k).str()}))
            << NomForme(forme);
        EXPECT_EQ(RubriqueNommee(doc, doc.Rubrique(k).str()), k);
        ASSERT_EQ(ElementsRubrique(doc, k).size(), static_cast<std::size_t>(n));
        EXPECT_EQ(ElementsRubrique(doc, k).back(), Nom(doc, k, n));

        // Less than the second element: N from it to the last, in order.
        const indices::TIndiceVraiFaux s{{1, 1}, TRelation::PlusPetit, {k, 2}};
        std::vector<TPaireTypee> attendues;
        for (int e = 2; e <= n; ++e) {
            attendues.push_back({{1, 1}, {k, e}, kNon, Case(doc, 1, 1, k, e)});
        }
        EXPECT_EQ(PairesOuiNon(doc, s), attendues) << NomForme(forme);
    }
}

// The places of the ordered category that the list rules out for each element.
// Each item's cell pairs its two elements.
std::map<TElementIndice, std::set<int>> RangsExclus(const TDocGrille& doc, int chrono,
                                                    const std::vector<TNonChrono>& liste) {
    std::map<TElementIndice, std::set<int>> exclus;
    for (const TNonChrono& non : liste) {
        EXPECT_EQ(non.Cellule, CelluleDePaire(doc.Forme, non.Premier, non.Second));
        if (non.Second.Rubrique == chrono) {
            exclus[non.Premier].insert(non.Second.Element);
        }
    }
    return exclus;
}

std::set<int> SaufRangs(int n, std::set<int> gardes) {
    std::set<int> rangs;
    for (int j = 1; j <= n; ++j) {
        if (!gardes.contains(j)) {
            rangs.insert(j);
        }
    }
    return rangs;
}

TEST(AssistantsFormes, ChronologieSurChaqueForme) {
    for (const TForme forme : kFormesEssai) {
        const TDocGrille doc = GrilleOrdonnee(forme);
        const int k = forme.Rubriques();
        const int n = forme.Elements();
        // P and M in category 1, G in category 2, the chronology the last one.
        indices::TIndiceChrono s{k,     {1, 1}, TDistance::Inconnue, {1, 2}, TDistance::Inconnue,
                                 {2, 1}};

        // The order alone: two places follow P, one precedes and one follows
        // M, two precede G; P and M share a category and need no N.
        std::vector<TNonChrono> liste = RechercherIndices(doc, s).Non;
        ASSERT_EQ(liste.size(), 8U) << NomForme(forme);
        EXPECT_EQ(liste[0].Premier, s.P);
        EXPECT_EQ(liste[0].Second, s.G);
        std::map<TElementIndice, std::set<int>> exclus = RangsExclus(doc, k, liste);
        EXPECT_EQ(exclus[s.P], (std::set<int>{n - 1, n})) << NomForme(forme);
        EXPECT_EQ(exclus[s.M], (std::set<int>{1, n})) << NomForme(forme);
        EXPECT_EQ(exclus[s.G], (std::set<int>{1, 2})) << NomForme(forme);

        // The largest distance offered from M to G and what is left from P to
        // M place P first and G last: every other place of each is ruled out.
        const int plus = DistanceMax(forme);
        const int moins = n - 1 - plus;
        s.Moins = DistanceDe(moins);
        s.Plus = DistanceDe(plus);
        liste = RechercherIndices(doc, s).Non;
        exclus = RangsExclus(doc, k, liste);
        EXPECT_EQ(exclus[s.P], SaufRangs(n, {1})) << NomForme(forme);
        EXPECT_EQ(exclus[s.M], SaufRangs(n, {1 + moins})) << NomForme(forme);
        EXPECT_EQ(exclus[s.G], SaufRangs(n, {n})) << NomForme(forme);
        EXPECT_EQ(liste.size(), 2 + 3 * static_cast<std::size_t>(n - 1)) << NomForme(forme);
        for (const TNonChrono& non : liste) {
            EXPECT_FALSE(ExpliquerNon(doc, s, non.Rangee).empty());
        }
    }
}

TEST(AssistantsFormes, DistancesOffertes) {
    const std::pair<TForme, int> cas[] = {{TForme(3, 3), 1}, {TForme(3, 4), 2}, {TForme(4, 4), 2},
                                          {TForme(4, 5), 2}, {TForme(4, 6), 4}, {TForme(5, 6), 4},
                                          {TForme(6, 8), 6}};
    for (const auto& [forme, max] : cas) {
        EXPECT_EQ(DistanceMax(forme), max) << NomForme(forme);
    }
}

// A clue kept in the notebook keeps its distances, as far as the shape offers.
TEST(AssistantsFormes, DistancesDuCarnet) {
    const TForme forme(6, 8);
    const indices::TIndiceChrono chrono{6, {1, 1}, TDistance::Un, {1, 2}, DistanceDe(6), {2, 1}};
    const std::string ligne = indices::LigneJeu(chrono);
    EXPECT_EQ(ligne, "chrono\t6\t1.1\t1\t1.2\t6\t2.1");
    const indices::TLectureIndice relue = indices::LireLigneJeu(ligne, forme);
    ASSERT_TRUE(std::holds_alternative<indices::TIndiceGrille>(relue));
    EXPECT_EQ(std::get<indices::TIndiceGrille>(relue), indices::TIndiceGrille(chrono));
    EXPECT_EQ(std::get<std::string>(indices::LireLigneJeu("chrono\t4\t1.1\t3\t1.2\t?\t2.1")),
              "distance « 3 » : ?, 1 ou 2 attendu.");
    EXPECT_EQ(std::get<std::string>(indices::LireLigneJeu("chrono\t6\t1.1\t7\t1.2\t?\t2.1", forme)),
              "distance « 7 » : ? ou 1 à 6 attendu.");
}

// The gap search with (1) = element 1 of category 1 and (2) = element 1 of
// category 2, the ordered category the last one; lines written "BOBB...".
std::vector<std::string> Ecart(TForme forme, int ecart, bool sensConnu, const std::string& ligne1,
                               const std::string& ligne2) {
    TDocGrille doc = GrilleOrdonnee(forme);
    const int k = forme.Rubriques();
    for (int j = 1; j <= forme.Elements(); ++j) {
        doc.Case(Case(doc, 1, 1, k, j)) = ligne1[static_cast<std::size_t>(j - 1)];
        doc.Case(Case(doc, 2, 1, k, j)) = ligne2[static_cast<std::size_t>(j - 1)];
    }
    const indices::TIndiceEcart q{ecart, k, {1, 1}, {2, 1}, sensConnu};
    TEtatEcart etat;
    std::vector<TTrouvaille> liste;
    ChercherEcart(doc, q, etat, liste);
    std::vector<std::string> items;
    for (const TTrouvaille& t : liste) {
        // "1:5" for element (1) and the fifth ordered element.
        EXPECT_EQ(t.Second.Rubrique, k);
        items.push_back((t.Premier == q.Un ? "1:" : "2:") + std::to_string(t.Second.Element));
        EXPECT_EQ(t.Cellule, Case(doc, t.Premier == q.Un ? 1 : 2, 1, k, t.Second.Element));
    }
    return items;
}

TEST(AssistantsFormes, EcartsSurChaqueForme) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        const std::string blanc(static_cast<std::size_t>(n), kBlanc);
        const std::string dernier = std::to_string(n);
        std::string ligne = blanc;

        // (1) at the second place, a gap of 1 upwards: (2) is at the third.
        ligne[1] = kOui;
        std::vector<std::string> attendus = {"1:" + dernier, "2:1", "2:2"};
        for (int j = 4; j <= n; ++j) {
            attendus.push_back("2:" + std::to_string(j));
        }
        EXPECT_EQ(Ecart(forme, 1, true, ligne, blanc), attendus) << NomForme(forme);

        // (1) below (2), (1) kept from 1 to n - 2: (2) stands at the last place.
        ligne = blanc;
        attendus = {"1:" + dernier, "2:1"};
        for (int m = 1; m <= n - 2; ++m) {
            ligne[static_cast<std::size_t>(m - 1)] = kNon;
            attendus.push_back("2:" + std::to_string(m + 1));
        }
        EXPECT_EQ(Ecart(forme, 0, true, ligne, blanc), attendus) << NomForme(forme);

        // n - 1 apart either way, (1) not first: (2) is not last.
        ligne = blanc;
        ligne[0] = kNon;
        EXPECT_EQ(Ecart(forme, n - 1, false, ligne, blanc),
                  (std::vector<std::string>{"2:" + dernier}))
            << NomForme(forme);
    }
}

// Every three categories give three routes, and each unordered pair of
// categories meets every third category in exactly one of them; on four
// categories they are the twelve routes, in their order.
TEST(AssistantsFormes, RoutesDeChaqueForme) {
    EXPECT_EQ(RoutesDeForme(kFormeGrd).size(), kRoutes.size());
    const std::vector<TRoute> routesGrd = RoutesDeForme(kFormeGrd);
    for (std::size_t r = 0; r < kRoutes.size(); ++r) {
        const TRoute& a = routesGrd[r];
        const TRoute& b = kRoutes[r];
        EXPECT_EQ(std::tuple(a.ZoneA, a.ZoneB, a.ZoneC, a.RubriqueQ, a.RubriqueP, a.Disposition),
                  std::tuple(b.ZoneA, b.ZoneB, b.ZoneC, b.RubriqueQ, b.RubriqueP, b.Disposition))
            << "route " << r + 1;
    }
    for (const TForme forme : kFormesEssai) {
        const int k = forme.Rubriques();
        const std::vector<TRoute> routes = RoutesDeForme(forme);
        EXPECT_EQ(routes.size(), static_cast<std::size_t>(k * (k - 1) * (k - 2) / 2));
        std::set<std::tuple<int, int, int>> vues;
        for (const TRoute& r : routes) {
            const TRubriquesZone a = RubriquesZone(forme, r.ZoneA);
            const int m = a.Ligne == r.RubriqueP ? a.Colonne : a.Ligne;
            EXPECT_EQ(r.ZoneB, ZoneDesRubriques(forme, m, r.RubriqueQ));
            EXPECT_EQ(r.ZoneC, ZoneDesRubriques(forme, r.RubriqueP, r.RubriqueQ));
            const int p = std::min(r.RubriqueP, r.RubriqueQ);
            const int q = std::max(r.RubriqueP, r.RubriqueQ);
            EXPECT_TRUE(vues.insert({p, q, m}).second) << NomForme(forme);
        }
    }
}

// On each route, X (element 1 of P) open only to the last two elements of M,
// both excluded from Z (element 2 of Q): one item, X ‡ Z, on its cell.
TEST(AssistantsFormes, ChaqueRouteConclutSurSaZone) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        for (const TRoute& r : RoutesDeForme(forme)) {
            TDocGrille doc = GrilleOrdonnee(forme);
            const TRubriquesZone a = RubriquesZone(forme, r.ZoneA);
            const int m = a.Ligne == r.RubriqueP ? a.Colonne : a.Ligne;
            for (int j = 1; j <= n - 2; ++j) {
                doc.Case(Case(doc, r.RubriqueP, 1, m, j)) = kNon;
            }
            doc.Case(Case(doc, m, n - 1, r.RubriqueQ, 2)) = kNon;
            doc.Case(Case(doc, m, n, r.RubriqueQ, 2)) = kNon;
            const std::vector<TTrouvaille> liste = ChercherDeductions(doc);
            const std::string route = NomForme(forme) + " " + std::to_string(r.RubriqueP) +
                                      std::to_string(m) + std::to_string(r.RubriqueQ);
            // On three elements the two "N" against Z also close a pair of
            // zone B, listed after the routes.
            ASSERT_EQ(liste.size(), n == 3 ? 3U : 1U) << route;
            for (std::size_t k = 1; k < liste.size(); ++k) {
                EXPECT_EQ(liste[k].Cellule.Zone, r.ZoneB) << route;
            }
            EXPECT_EQ(liste[0].Premier, (TElementIndice{r.RubriqueP, 1})) << route;
            EXPECT_EQ(liste[0].Second, (TElementIndice{r.RubriqueQ, 2})) << route;
            EXPECT_EQ(liste[0].Cellule, Case(doc, r.RubriqueP, 1, r.RubriqueQ, 2));
        }
    }
}

// In the last zone, rows 1 and 2 open only in columns 1 and 2: every other
// row is excluded from both columns, column 1 first.
TEST(AssistantsFormes, PaireFermeeDeLaDerniereZone) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        TDocGrille doc = GrilleOrdonnee(forme);
        const int z = NombreZones(forme);
        for (int l = 1; l <= 2; ++l) {
            for (int c = 3; c <= n; ++c) {
                doc.Case({z, l, c}) = kNon;
            }
        }
        std::vector<TCellule> attendues;
        for (int c = 1; c <= 2; ++c) {
            for (int l = 3; l <= n; ++l) {
                attendues.push_back({z, l, c});
            }
        }
        if (n == 4) {
            // Columns 3 and 4 are then open only in rows 3 and 4: the same
            // cells again, found by the columns.
            const std::vector<TCellule> lignes = attendues;
            attendues.insert(attendues.end(), lignes.begin(), lignes.end());
        }
        std::vector<TCellule> trouvees;
        for (const TTrouvaille& t : ChercherDeductions(doc)) {
            trouvees.push_back(t.Cellule);
            EXPECT_EQ(t.Explication.substr(0, NomZone(forme, z).size() + 1),
                      NomZone(forme, z) + " ");
        }
        EXPECT_EQ(trouvees, attendues) << NomForme(forme);
    }
}

}  // namespace
}  // namespace amarovelis
