// The gap search: what it lists from the lines of the two elements, in which
// order, and why.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Aides.hpp"
#include "Casse.hpp"
#include "Ecarts.hpp"
#include "Homonymes.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {
namespace {

using essais::AjouterMot;
using essais::CellulePaire;
using essais::NouvelleGrille;
using indices::TIndiceEcart;

// Element (1) is Bruno (category 1, a row of Z3), element (2) is Vert
// (category 3, a column of Z5); the ordered category is 4, "Âge >" (6 to 10).
constexpr int kAge = 4;

void PoserLigne(TDocGrille& doc, int rubrique, int element, std::string_view marques) {
    for (int j = 1; j <= kNombreElements; ++j) {
        doc.Case(CellulePaire(rubrique, element, kAge, j)) =
            marques[static_cast<std::size_t>(j - 1)];
    }
}

// The items as "1:5 2:1": element (1) or (2), then the rank of the ordered element.
// Each item's cell is the one that pairs its two elements.
std::string Decrire(const TDocGrille& doc, const TIndiceEcart& q,
                    const std::vector<TTrouvaille>& liste) {
    std::string texte;
    for (const TTrouvaille& t : liste) {
        std::string mot = t.Premier == q.Un ? "1:" : t.Premier == q.Deux ? "2:" : "?:";
        mot += t.Second.Rubrique == kAge ? std::to_string(t.Second.Element) : "?";
        if (t.Cellule != CelluleDePaire(doc.Forme, t.Premier, t.Second)) {
            mot += "!";
        }
        AjouterMot(texte, mot);
    }
    return texte;
}

struct TCasEcart {
    const char* nom;
    int ecart;  // 0 for "?"
    bool sensConnu;
    const char* ligne1;
    const char* ligne2;
    const char* attendu;
};

TEST(ChercherEcart, ListeLesCasesExcluesDansLOrdre) {
    const TCasEcart cas[] = {
        {"connu, 2, lignes blanches", 2, true, "BBBBB", "BBBBB", "1:5 2:1"},
        {"connu, 1, (1) a 2", 1, true, "BOBBB", "BBBBB", "1:5 2:1 2:2 2:4 2:5"},
        {"connu, 3, (1) a 4", 3, true, "BBBOB", "BBNBB", "1:5 2:1 2:2 2:4 2:5"},
        {"connu, 2, (2) a 4", 2, true, "BBBBB", "BBBOB", "1:5 2:1 1:1 1:3 1:4"},
        {"plusieurs O : le plus haut", 1, true, "BOBOB", "BBBBB", "1:5 2:1 2:2 2:3 2:4"},
        {"connu, 1, exclusions vues", 1, true, "NBBBB", "BBBBN", "1:5 2:1 2:2 1:4"},
        {"inconnu, 1, (1) exclu de 2 et 4", 1, false, "BNBNB", "BBBBB", "2:3 2:1 2:5"},
        {"inconnu, 4, (1) exclu de 1", 4, false, "NBBBB", "BBBBB", "2:5"},
        {"inconnu, 2, exclusions des deux", 2, false, "BNBBB", "NBBBN", "2:4 1:3"},
        {"?, connu, (1) exclu de 1 et 2", 0, true, "NNBBB", "BBBBB", "1:5 2:1 2:2 2:3"},
        {"?, connu, (1) exclu de 1 et 3", 0, true, "NBNBB", "BBBBB", "1:5 2:1 2:2"},
        {"?, connu, (1) exclu de 2 seulement", 0, true, "BNBBB", "BBBBB", "1:5 2:1"},
        {"?, connu, (2) a 3", 0, true, "BBBBB", "BBOBB", "1:5 2:1 1:3 1:4"},
        {"?, inconnu", 0, false, "NNBBB", "BBOBB", ""},
    };
    for (const TCasEcart& c : cas) {
        TDocGrille doc = NouvelleGrille();
        PoserLigne(doc, 1, 2, c.ligne1);
        PoserLigne(doc, 3, 2, c.ligne2);
        const TIndiceEcart q{c.ecart, kAge, {1, 2}, {3, 2}, c.sensConnu};
        TEtatEcart etat;
        std::vector<TTrouvaille> liste;
        ChercherEcart(doc, q, etat, liste);
        EXPECT_EQ(Decrire(doc, q, liste), c.attendu) << c.nom;
        // A second search without change adds nothing.
        ChercherEcart(doc, q, etat, liste);
        EXPECT_EQ(Decrire(doc, q, liste), c.attendu) << c.nom << " (deuxième recherche)";
    }
}

TEST(ChercherEcart, ChaqueItemDitPourquoi) {
    TDocGrille doc = NouvelleGrille();
    PoserLigne(doc, 1, 2, "BNBNB");
    const TIndiceEcart q{1, kAge, {1, 2}, {3, 2}, false};
    TEtatEcart etat;
    std::vector<TTrouvaille> liste;
    ChercherEcart(doc, q, etat, liste);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(ItemPaire(doc, liste[0].Premier, liste[0].Second), "Vert \x87 8");
    EXPECT_EQ(liste[0].Cellule, CellulePaire(3, 2, kAge, 3));
    EXPECT_EQ(liste[0].Premisses,
              (std::vector<TCellule>{CellulePaire(1, 2, kAge, 2), CellulePaire(1, 2, kAge, 4)}));
    EXPECT_EQ(liste[0].Explication,
              "écart de 1 : Vert à '8' mettrait Bruno à '7' ou '9', exclus ⇒ Vert n'a pas '8'");
    EXPECT_EQ(liste[1].Premisses, (std::vector<TCellule>{CellulePaire(1, 2, kAge, 2)}));

    TDocGrille connu = NouvelleGrille();
    PoserLigne(connu, 1, 2, "BOBBB");
    TEtatEcart etat2;
    std::vector<TTrouvaille> liste2;
    ChercherEcart(connu, TIndiceEcart{1, kAge, {1, 2}, {3, 2}, true}, etat2, liste2);
    ASSERT_EQ(liste2.size(), 5u);
    EXPECT_EQ(liste2[0].Explication, "Bruno est plus petit que Vert ⇒ Bruno n'a pas '10'");
    EXPECT_TRUE(liste2[0].Premisses.empty());
    EXPECT_EQ(liste2[2].Explication, "Bruno a '7' et Vert a 1 de plus ⇒ Vert n'a pas '7'");
    EXPECT_EQ(liste2[2].Premisses, (std::vector<TCellule>{CellulePaire(1, 2, kAge, 2)}));
}

TEST(ChercherEcart, ElementDeLaRubriqueOrdonneeLuCommeBlanc) {
    TDocGrille doc = NouvelleGrille();
    PoserLigne(doc, 1, 2, "BBOBB");
    PoserLigne(doc, 3, 2, "BOBBB");
    TEtatEcart etat;
    std::vector<TTrouvaille> liste;
    // A first search leaves Bruno's zone, orientation and line behind...
    ChercherEcart(doc, TIndiceEcart{1, kAge, {1, 2}, {3, 2}, true}, etat, liste);
    liste.clear();
    // ...which the same state must not lend to "8", an element of "Âge >".
    const TIndiceEcart q{1, kAge, {kAge, 3}, {3, 2}, true};
    ChercherEcart(doc, q, etat, liste);
    EXPECT_EQ(Decrire(doc, q, liste), "2:1");
    EXPECT_EQ(etat.ZonePetit, 0);
    TEtatEcart neuf;
    std::vector<TTrouvaille> frais;
    ChercherEcart(doc, q, neuf, frais);
    EXPECT_EQ(Decrire(doc, q, frais), "2:1");
}

// The list already holds items that read as the new ones, either way round or
// in another letter case: the dialog does not show them again.
TEST(ChercherEcart, NAjoutePasUnItemDejaListe) {
    // Émile (category 1, element 5) and Vert, gap 2 with direction: two items,
    // Émile ‡ 10 and Vert ‡ 6.
    const TIndiceEcart q{2, kAge, {1, 5}, {3, 2}, true};
    struct TCas {
        const char* nom;
        TElementIndice renomme;  // given the name below, in category 2
        const char* nom2;
        std::vector<std::pair<TElementIndice, TElementIndice>> deja;
        std::size_t montres;  // items added to what the dialog shows
        std::size_t trouves;  // items the search itself adds
    };
    const TCas cas[] = {
        {"à l'envers, en minuscules", {2, 5}, "\xE9mile", {{{kAge, 5}, {2, 5}}}, 1, 2},
        {"dans l'ordre, en capitales", {2, 5}, "\xC9MILE", {{{2, 5}, {kAge, 5}}}, 1, 2},
        {"les deux", {2, 4}, "vert", {{{2, 4}, {kAge, 1}}, {{kAge, 5}, {1, 5}}}, 0, 1},
    };
    for (const TCas& c : cas) {
        TDocGrille doc = NouvelleGrille();
        doc.Element(c.renomme.Rubrique, c.renomme.Element) = c.nom2;
        std::vector<TTrouvaille> liste;
        for (const auto& [a, b] : c.deja) {
            liste.push_back({a, b, CelluleDePaire(doc.Forme, a, b), {}, {}});
        }
        TEtatEcart etat;
        ChercherEcart(doc, q, etat, liste);
        EXPECT_EQ(liste.size(), c.deja.size() + c.trouves) << c.nom;
        EXPECT_EQ(ItemsMontres(doc, liste).size(), c.deja.size() + c.montres) << c.nom;
    }
    // The same element chosen twice: identical items appear once.
    TDocGrille doc = NouvelleGrille();
    const TIndiceEcart meme{1, kAge, {1, 2}, {1, 2}, false};
    PoserLigne(doc, 1, 2, "BNBNB");
    TEtatEcart etat;
    std::vector<TTrouvaille> liste;
    ChercherEcart(doc, meme, etat, liste);
    EXPECT_EQ(Decrire(doc, meme, liste), "1:3 1:1 1:5");
}

TEST(MemeTexteSansCasse, PlieLesLettresWindows1252) {
    EXPECT_TRUE(MemeTexteSansCasse("Chlo\xE9", "CHLO\xC9"));
    EXPECT_TRUE(MemeTexteSansCasse("\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"));
    EXPECT_FALSE(MemeTexteSansCasse("\xD7", "\xF7"));  // × and ÷ are not letters
    EXPECT_FALSE(MemeTexteSansCasse("Chloe", "Chlo\xE9"));
    EXPECT_FALSE(MemeTexteSansCasse("Lion", "Lions"));
}

}  // namespace
}  // namespace amarovelis
