// Element-pair addressing: two elements give the cell that pairs them; two
// names become the mark of every cell that pairs elements so named, which is
// how the dialogs place their items.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"

namespace amarovelis {
namespace {

using essais::AjouterMot;
using essais::EcrireCellule;
using essais::NouvelleGrille;

// The cells handed to the board, with their marks: "112N 213N".
struct TEnregistreur {
    std::string cases;
    TPlacerCase Rappel() {
        return [this](const TCellule& cellule, TMarque marque) {
            AjouterMot(cases, EcrireCellule(cellule));
            cases += marque;
        };
    }
};

std::string Placer(const TDocGrille& doc, std::string_view a, std::string_view b,
                   TMarque marque = kNon) {
    TEnregistreur enregistreur;
    PlacerParNoms(doc, a, b, marque, enregistreur.Rappel());
    return enregistreur.cases;
}

TEST(PlacerParNoms, TrouveLaZoneDeLaPaireDansLesDeuxSens) {
    const TDocGrille doc = NouvelleGrille();
    struct TCas {
        const char* a;
        const char* b;
        const char* cases;
    };
    const TCas cas[] = {
        {"Bruno", "Ours", "124N"},    // categories 1 and 2: Z1
        {"Ours", "Bruno", "124N"},    // the category-2 name first: row of Bruno
        {"Bleu", "9", "543N"},        // categories 3 and 4: Z5, rows of category 4
        {"9", "Bleu", "543N"},        //   whichever comes first
        {"Jaune", "Girafe", "642N"},  // Z6, category 3 on the rows
        {"Girafe", "Jaune", "642N"},  {"Chlo\xE9", "10", "335N"},  // Z3
        {"Noir", "\xC9mile", "255N"},                              // Z2
        {"7", "Lion", "421N"},                                     // Z4
        {"Alice", "Bruno", ""},                                    // one category: no zone
        {"Alice", "Personne", ""},    {"alice", "Lion", ""},       // letter case counts
        {"Alice ", "Lion", ""},  // the names passed are not trimmed
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(Placer(doc, c.a, c.b), c.cases) << c.a << " / " << c.b;
    }
    EXPECT_EQ(Placer(doc, "Bruno", "Ours", kOui), "124O");
    EXPECT_EQ(Placer(doc, "Bruno", "Ours", kBlanc), "");
}

TEST(PlacerParNoms, NomsStockesComparesSansLeursBlancs) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 4) = "  Ours\t ";
    doc.Element(3, 2) = "Vert\r\n";
    EXPECT_EQ(Placer(doc, "Bruno", "Ours"), "124N");
    EXPECT_EQ(Placer(doc, "Vert", "Lion"), "621N");
    EXPECT_EQ(Placer(doc, "ours", "Bruno"), "");
}

// Every cell that pairs an element of that name with the other name is
// marked, in the order of the addressing table.
TEST(PlacerParNoms, NomPresentDansDeuxRubriques) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 4) = "Max";
    doc.Element(3, 1) = "Max";
    EXPECT_EQ(Placer(doc, "Max", "Alice"), "114N 211N");
    EXPECT_EQ(Placer(doc, "Alice", "Max"), "114N 211N");
    EXPECT_EQ(Placer(doc, "Max", "9"), "444N 541N");
    // Both categories hold the name: their own zone pairs Max with Max.
    EXPECT_EQ(Placer(doc, "Max", "Max"), "614N 614N");
}

TEST(PlacerParNoms, NomVideTrouveLesElementsVides) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(2, 3) = "";
    doc.Element(2, 5) = "   ";
    EXPECT_EQ(Placer(doc, "", "Alice"), "113N 115N");
    EXPECT_EQ(Placer(doc, "Alice", ""), "113N 115N");
}

TEST(Paire, ItemFormeDesNomsStockes) {
    EXPECT_EQ(FormerPaire("Alice", "Lion"), "Alice \x87 Lion");
    TDocGrille doc = NouvelleGrille();
    doc.Element(3, 3) = " Bleu  ";
    EXPECT_EQ(ItemPaire(doc, {3, 3}, {4, 4}), " Bleu   \x87 9");
}

// The cells of two elements as the dialogs place them: the typed cell when
// every name differs, every cell of the names when some are shared, and names
// that hold the dagger itself found whole.
TEST(Paire, CellulesDesNoms) {
    const auto cellules = [](const TDocGrille& doc, TElementIndice a, TElementIndice b) {
        std::string texte;
        for (const TCellule& c : CellulesHomonymes(doc, a, b)) {
            AjouterMot(texte, EcrireCellule(c));
        }
        return texte;
    };
    TDocGrille doc = NouvelleGrille();
    doc.Element(3, 3) = " Bleu  ";  // stored with blanks, found trimmed
    struct TCas {
        TElementIndice a;
        TElementIndice b;
        const char* attendu;
    };
    const TCas distincts[] = {
        {{1, 2}, {2, 4}, "124"}, {{2, 3}, {1, 4}, "143"}, {{3, 3}, {4, 4}, "543"}};
    for (const TCas& c : distincts) {
        EXPECT_EQ(cellules(doc, c.a, c.b), c.attendu) << c.attendu;
        EXPECT_EQ(cellules(doc, c.a, c.b), EcrireCellule(CelluleDePaire(doc.Forme, c.a, c.b)));
    }
    // Lion is also the name of colour 1: Alice's cell with each, zone by zone.
    doc.Element(3, 1) = "Lion";
    EXPECT_EQ(cellules(doc, {1, 1}, {2, 1}), "111 211");
    EXPECT_EQ(cellules(doc, {2, 1}, {1, 1}), "111 211");
    // A name that holds the dagger, first or second.
    TDocGrille croix = NouvelleGrille();
    croix.Element(1, 1) = "Al \x87 ice";
    croix.Element(2, 1) = "Li\x87on";
    EXPECT_EQ(cellules(croix, {1, 1}, {2, 1}), "111");
    EXPECT_EQ(cellules(croix, {2, 1}, {1, 1}), "111");
}

// Through the board's "Non" command, as the assistants place their findings:
// the rules follow each mark and later pairs see them.
TEST(Paire, ListeSurLePlateauAvecLesRegles) {
    TDocGrille doc = NouvelleGrille();
    TMarqueur marqueur(doc, essais::Regles("AB"));
    for (const int animal : {1, 2, 4, 5}) {  // Lion, Girafe, Ours, Panda
        for (const TCellule& cellule : CellulesHomonymes(doc, {1, 1}, {2, animal})) {
            marqueur.Non(cellule);
        }
    }
    EXPECT_EQ(essais::CoupsDepuis(doc, 1), "BN111 BN112 BN114 BN115 BO113 BN123 BN133 BN143 BN153");
}

}  // namespace
}  // namespace amarovelis
