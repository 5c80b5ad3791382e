// The chronological assistant: what a clue "P before M before G" rules out,
// row by row of its table, and the list as the dialog shows it, where names
// that read alike, letter case aside, are one item.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Casse.hpp"
#include "Chronologie.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"
#include "Paires.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;

// Elements written as category and element numbers, "1.1" for Alice; the
// chronology is category 4.
indices::TIndiceChrono Indice(const char* p, const char* m, const char* g,
                              TDistance moins = TDistance::Inconnue,
                              TDistance plus = TDistance::Inconnue) {
    const auto element = [](const char* ce) { return TElementIndice{ce[0] - '0', ce[2] - '0'}; };
    return {4, element(p), moins, element(m), plus, element(g)};
}

// The list as the dialog shows it, "item/row" texts with "‡" written "+",
// for readable failures.
std::vector<std::string> Liste(const TDocGrille& doc, const TRechercheChrono& r) {
    std::vector<std::string> textes;
    for (const TNonChrono& non : r.Non) {
        std::string item = ItemPaire(doc, non.Premier, non.Second);
        std::ranges::replace(item, kDoubleCroix, '+');
        textes.push_back(item + "/" + std::to_string(non.Rangee));
    }
    return textes;
}

const std::vector<std::string> kNeufRangees = {
    "Alice + Lion/1", "Alice + Rouge/2", "Lion + Rouge/3", "Alice + 9/4", "Alice + 10/5",
    "Lion + 6/6",     "Lion + 10/7",     "Rouge + 6/8",    "Rouge + 7/9",
};

std::vector<std::string> Plus(std::vector<std::string> liste,
                              std::initializer_list<const char*> ajout) {
    liste.insert(liste.end(), ajout.begin(), ajout.end());
    return liste;
}

TEST(Chronologie, RangeesSelonLesDistances) {
    const TDocGrille doc = NouvelleGrille();
    using enum TDistance;
    struct TCas {
        const char* nom;
        TDistance moins;
        TDistance plus;
        std::vector<std::string> liste;
    };
    const TCas cas[] = {
        {"?, ?", Inconnue, Inconnue, kNeufRangees},
        {"1, 1 comme ?, ?", Un, Un, kNeufRangees},
        {"2, 2 : rangées 1 à 15", Deux, Deux,
         Plus(kNeufRangees, {"Alice + 8/10", "Lion + 9/11", "Rouge + 8/12", "Alice + 7/13",
                             "Lion + 7/14", "Rouge + 9/15"})},
        {"2, ? : rangées 1 à 9 et 16 à 18", Deux, Inconnue,
         Plus(kNeufRangees, {"Alice + 8/16", "Lion + 7/17", "Rouge + 8/18"})},
        {"2, 1 comme 2, ?", Deux, Un,
         Plus(kNeufRangees, {"Alice + 8/16", "Lion + 7/17", "Rouge + 8/18"})},
        {"?, 2 : rangées 1 à 12", Inconnue, Deux,
         Plus(kNeufRangees, {"Alice + 8/10", "Lion + 9/11", "Rouge + 8/12"})},
    };
    for (const TCas& c : cas) {
        const TRechercheChrono r =
            RechercherIndices(doc, Indice("1.1", "2.1", "3.1", c.moins, c.plus));
        EXPECT_EQ(r.Issue, TIssueChrono::Trouve);
        EXPECT_EQ(Liste(doc, r), c.liste) << c.nom;
        for (const TNonChrono& non : r.Non) {
            EXPECT_EQ(non.Cellule, CelluleDePaire(doc.Forme, non.Premier, non.Second)) << c.nom;
        }
    }
}

TEST(Chronologie, ElementsDUneMemeRubrique) {
    const TDocGrille doc = NouvelleGrille();
    struct TCas {
        const char* nom;
        std::array<const char*, 3> pmg;
        std::vector<std::string> liste;
    };
    const TCas cas[] = {
        // P of the chronology itself: rows 4 and 5 add nothing for it, and
        // row 9's "Rouge ‡ 7" is row 2's item the other way round.
        {"P dans la chronologie",
         {"4.2", "2.1", "3.1"},
         {"7 + Lion/1", "7 + Rouge/2", "Lion + Rouge/3", "Lion + 6/6", "Lion + 10/7",
          "Rouge + 6/8"}},
        {"P et M dans la chronologie",
         {"4.2", "4.4", "3.1"},
         {"7 + Rouge/2", "9 + Rouge/3", "Rouge + 6/8"}},
        {"P et M d'une rubrique",
         {"1.1", "1.2", "3.1"},
         {"Alice + Rouge/2", "Bruno + Rouge/3", "Alice + 9/4", "Alice + 10/5", "Bruno + 6/6",
          "Bruno + 10/7", "Rouge + 6/8", "Rouge + 7/9"}},
    };
    for (const TCas& c : cas) {
        const auto indice = Indice(c.pmg[0], c.pmg[1], c.pmg[2]);
        EXPECT_EQ(Liste(doc, RechercherIndices(doc, indice)), c.liste) << c.nom;
    }
}

// The dialog's checks: an element or the chronology without a name is not
// chosen; two of the three with one name are one element to it.
TEST(Chronologie, SaisieIncompleteOuMemeElement) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 1) = "Alice";  // the name of element 1.1 in another category
    TDocGrille sansChrono = doc;
    sansChrono.Rubrique(4) = "";
    TDocGrille sansG = doc;
    sansG.Element(3, 1) = "";
    struct TCas {
        const char* nom;
        const TDocGrille& doc;
        indices::TIndiceChrono indice;
        TIssueChrono issue;
    };
    const TCas cas[] = {
        {"même élément", doc, Indice("1.2", "2.2", "1.2"), TIssueChrono::MemeElement},
        {"même nom, deux rubriques", doc, Indice("1.1", "3.1", "2.1"), TIssueChrono::MemeElement},
        {"sans chronologie", sansChrono, Indice("1.2", "2.2", "3.1"), TIssueChrono::Incomplet},
        {"sans G", sansG, Indice("1.2", "2.2", "3.1"), TIssueChrono::Incomplet},
    };
    for (const TCas& c : cas) {
        const TRechercheChrono r = RechercherIndicesMontres(c.doc, c.indice);
        EXPECT_EQ(r.Issue, c.issue) << c.nom;
        EXPECT_TRUE(r.Non.empty()) << c.nom;
    }
    // The engine itself knows elements, not names.
    EXPECT_EQ(RechercherIndices(doc, Indice("1.2", "2.2", "1.2")).Issue, TIssueChrono::MemeElement);
    EXPECT_EQ(RechercherIndices(doc, Indice("1.1", "3.1", "2.1")).Issue, TIssueChrono::Trouve);
    TSaisieChrono saisie{"Age >", "Personne", "Bruno", "Animal", "Lion", "Couleur", "Vert"};
    EXPECT_TRUE(SaisieComplete(saisie));
    for (std::string TSaisieChrono::*texte : {&TSaisieChrono::ElementG, &TSaisieChrono::Chrono}) {
        TSaisieChrono incomplete = saisie;
        incomplete.*texte = "";
        EXPECT_FALSE(SaisieComplete(incomplete));
    }
}

// Two elements named alike but for letter case are one item to the dialog:
// the engine lists both, the dialog shows the first.
TEST(Chronologie, ItemPresentAvecUneAutreCasse) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 1) =
        "\xC9"
        "COLE";  // ÉCOLE, and école fourth in the chronology
    doc.Element(4, 4) =
        "\xE9"
        "cole";
    const auto indice = Indice("1.1", "2.1", "3.1");
    EXPECT_EQ(Liste(doc, RechercherIndicesMontres(doc, indice)),
              (std::vector<std::string>{"Alice + \xC9"
                                        "COLE/1",
                                        "Alice + Rouge/2",
                                        "\xC9"
                                        "COLE + Rouge/3",
                                        "Alice + 10/5",
                                        "\xC9"
                                        "COLE + 6/6",
                                        "\xC9"
                                        "COLE + 10/7",
                                        "Rouge + 6/8", "Rouge + 7/9"}));
    EXPECT_EQ(RechercherIndices(doc, indice).Non.size(), 9U);
}

TEST(Chronologie, AjouterNonDansLesDeuxSens) {
    const TDocGrille doc = NouvelleGrille();
    const TElementIndice x{1, 1};
    const TElementIndice y{2, 1};
    const TElementIndice z{2, 3};
    std::vector<TNonChrono> liste;
    EXPECT_TRUE(AjouterNon(liste, doc.Forme, x, y, 1));
    EXPECT_FALSE(AjouterNon(liste, doc.Forme, x, y, 2));  // same item
    EXPECT_FALSE(AjouterNon(liste, doc.Forme, y, x, 3));  // the other way round
    EXPECT_FALSE(AjouterNon(liste, doc.Forme, y, z, 4));  // one category
    EXPECT_TRUE(AjouterNon(liste, doc.Forme, x, z, 5));
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[1].Cellule, (TCellule{1, 1, 3}));
    // Names that read alike, letter case aside, either way round, are one
    // item to the dialog; so are two categories of one name.
    TDocGrille homonymes = NouvelleGrille();
    homonymes.Element(3, 1) = "lion";
    homonymes.Rubrique(3) = homonymes.Rubrique(2).str();
    const std::vector<std::string> montres = {ItemPaire(homonymes, {1, 1}, {2, 1})};
    EXPECT_FALSE(ItemMontre(homonymes, montres, {2, 1}, {1, 1}));
    EXPECT_FALSE(ItemMontre(homonymes, montres, {1, 1}, {3, 1}));
    EXPECT_FALSE(ItemMontre(homonymes, {}, {2, 1}, {3, 2}));
    EXPECT_TRUE(ItemMontre(homonymes, montres, {1, 1}, {2, 2}));
}

TEST(Chronologie, CasseDesLettresWindows1252) {
    struct TCas {
        const char* a;
        const char* b;
        bool egaux;
    };
    const TCas cas[] = {
        {"\xC9mile", "\xE9MILE", true},                    // É é
        {"\xC0 \xC7\xD0\xDE", "\xE0 \xE7\xF0\xFE", true},  // À Ç Ð Þ
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},    // Š Œ Ž Ÿ
        {"\xD7", "\xF7", false},                           // × and ÷ are no letters
        {"\xDF", "\xDF", true},                            // ß has no capital
        {"a", "\xE1", false},                              // an accent counts
        {"Lion", "Lion ", false},                          // whole items only
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(MemeTexteSansCasse(c.a, c.b), c.egaux) << c.a << " / " << c.b;
    }
}

TEST(Chronologie, ExplicationEtPaires) {
    const TDocGrille doc = NouvelleGrille();
    const auto s = Indice("1.1", "2.1", "3.1", TDistance::Deux, TDistance::Deux);
    EXPECT_EQ(ExpliquerNon(doc, s, 1), "Alice vient avant Lion");
    EXPECT_EQ(ExpliquerNon(doc, s, 4), "deux \xE9l\xE9ments suivent Alice");
    EXPECT_EQ(ExpliquerNon(doc, s, 12),
              "\xE9"
              "cart de 2 entre Lion et Rouge");
    EXPECT_EQ(ExpliquerNon(doc, s, 17),
              "\xE9"
              "cart de 2 entre Alice et Lion");
    for (int rangee = 1; rangee <= 18; ++rangee) {
        EXPECT_FALSE(ExpliquerNon(doc, s, rangee).empty()) << rangee;
    }
    const std::vector<TNonChrono> liste = RechercherIndices(doc, s).Non;
    ASSERT_EQ(liste.size(), 15U);
    EXPECT_EQ(liste[3], (TNonChrono{{1, 1}, {4, 4}, 4, CelluleDePaire(doc.Forme, {1, 1}, {4, 4})}));
    EXPECT_EQ(ItemPaire(doc, liste[3].Premier, liste[3].Second), "Alice \x87 9");
}

}  // namespace
}  // namespace amarovelis
