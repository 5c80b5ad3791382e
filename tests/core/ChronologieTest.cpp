// The chronological assistant: what a clue "P before M before G" rules out,
// row by row of its table, and the letter-case-blind presence test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Casse.hpp"
#include "Chronologie.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;

// Elements written as category and element numbers, "1.1" for Alice.
TSaisieChrono Saisie(const TDocGrille& doc, const char* p, const char* m, const char* g,
                     TDistance moins = TDistance::Inconnue, TDistance plus = TDistance::Inconnue) {
    const auto rubrique = [&](const char* ce) { return doc.Rubrique(ce[0] - '0').str(); };
    const auto element = [&](const char* ce) {
        return doc.Element(ce[0] - '0', ce[2] - '0').str();
    };
    TSaisieChrono s;
    s.Chrono = doc.Rubrique(4).str();
    s.RubriqueP = rubrique(p);
    s.ElementP = element(p);
    s.RubriqueM = rubrique(m);
    s.ElementM = element(m);
    s.RubriqueG = rubrique(g);
    s.ElementG = element(g);
    s.Moins = moins;
    s.Plus = plus;
    return s;
}

// The list as "item/row" texts, "‡" written "+", for readable failures.
std::vector<std::string> Liste(const TRechercheChrono& r) {
    std::vector<std::string> textes;
    for (const TNonChrono& non : r.Non) {
        std::string item = non.Item;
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
            RechercherIndices(doc, Saisie(doc, "1.1", "2.1", "3.1", c.moins, c.plus));
        EXPECT_EQ(r.Issue, TIssueChrono::Trouve);
        EXPECT_EQ(Liste(r), c.liste) << c.nom;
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
        const TSaisieChrono s = Saisie(doc, c.pmg[0], c.pmg[1], c.pmg[2]);
        EXPECT_EQ(Liste(RechercherIndices(doc, s)), c.liste) << c.nom;
    }
}

TEST(Chronologie, SaisieIncompleteOuMemeElement) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 1) = "Alice";  // the name of element 1.1 in another category
    struct TCas {
        const char* nom;
        TSaisieChrono saisie;
        TIssueChrono issue;
    };
    TSaisieChrono sansChrono = Saisie(doc, "1.2", "2.2", "3.1");
    sansChrono.Chrono.clear();
    TSaisieChrono sansG = Saisie(doc, "1.2", "2.2", "3.1");
    sansG.ElementG.clear();
    const TCas cas[] = {
        {"même élément", Saisie(doc, "1.2", "2.2", "1.2"), TIssueChrono::MemeElement},
        {"même nom, deux rubriques", Saisie(doc, "1.1", "3.1", "2.1"), TIssueChrono::MemeElement},
        {"sans chronologie", sansChrono, TIssueChrono::Incomplet},
        {"sans G", sansG, TIssueChrono::Incomplet},
    };
    for (const TCas& c : cas) {
        const TRechercheChrono r = RechercherIndices(doc, c.saisie);
        EXPECT_EQ(r.Issue, c.issue) << c.nom;
        EXPECT_TRUE(r.Non.empty()) << c.nom;
    }
}

TEST(Chronologie, ItemPresentAvecUneAutreCasse) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 1) =
        "\xC9"
        "COLE";  // ÉCOLE, and école fourth in the chronology
    doc.Element(4, 4) =
        "\xE9"
        "cole";
    const TRechercheChrono r = RechercherIndices(doc, Saisie(doc, "1.1", "2.1", "3.1"));
    EXPECT_EQ(Liste(r), (std::vector<std::string>{"Alice + \xC9"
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
}

TEST(Chronologie, AjouterNonDansLesDeuxSens) {
    std::vector<TNonChrono> liste;
    EXPECT_TRUE(AjouterNon(liste, "A", "B", "x", "y", 1));
    EXPECT_FALSE(AjouterNon(liste, "A", "B", "X", "Y", 2));  // same item, other case
    EXPECT_FALSE(AjouterNon(liste, "B", "A", "Y", "x", 3));  // the other way round
    EXPECT_FALSE(AjouterNon(liste, "A", "A", "x", "z", 4));  // one category
    EXPECT_TRUE(AjouterNon(liste, "A", "B", "x", "z", 5));
    EXPECT_EQ(liste.size(), 2U);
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
    const TSaisieChrono s = Saisie(doc, "1.1", "2.1", "3.1", TDistance::Deux, TDistance::Deux);
    EXPECT_EQ(ExpliquerNon(s, 1), "Alice vient avant Lion");
    EXPECT_EQ(ExpliquerNon(s, 4), "deux \xE9l\xE9ments suivent Alice");
    EXPECT_EQ(ExpliquerNon(s, 12),
              "\xE9"
              "cart de 2 entre Lion et Rouge");
    EXPECT_EQ(ExpliquerNon(s, 17),
              "\xE9"
              "cart de 2 entre Alice et Lion");
    for (int rangee = 1; rangee <= 18; ++rangee) {
        EXPECT_FALSE(ExpliquerNon(s, rangee).empty()) << rangee;
    }
    const std::vector<TPaireMarquee> paires = PairesChrono(RechercherIndices(doc, s).Non);
    ASSERT_EQ(paires.size(), 15U);
    EXPECT_EQ(paires[3], (TPaireMarquee{"Alice", "9", kNon}));
}

}  // namespace
}  // namespace amarovelis
