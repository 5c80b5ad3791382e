// Element-pair addressing: two names become the mark of the cell that pairs
// them, and pair items become N marks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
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

TEST(Paire, FormerEtDecouper) {
    EXPECT_EQ(FormerPaire("Alice", "Lion"), "Alice \x87 Lion");
    struct TCas {
        const char* item;
        std::optional<std::pair<std::string, std::string>> noms;
    };
    const TCas cas[] = {
        {"Alice \x87 Lion", std::pair{"Alice", "Lion"}},
        {"  Alice   \x87   Lion  ", std::pair{"Alice", "Lion"}},
        // Without the blanks the character next to the dagger is lost.
        {"Alice\x87Lion", std::pair{"Alic", "ion"}},
        {"\x87 Lion", std::pair{"", "Lion"}},
        {"Alice \x87", std::pair{"Alice", ""}},
        {"Alice \x87 B \x87 C", std::pair{"Alice", "B \x87 C"}},
        {"Alice Lion", std::nullopt},
    };
    for (const TCas& c : cas) {
        const auto noms = DecouperPaire(c.item);
        ASSERT_EQ(noms.has_value(), c.noms.has_value()) << c.item;
        if (noms) {
            EXPECT_EQ(noms->Premier, c.noms->first) << c.item;
            EXPECT_EQ(noms->Second, c.noms->second) << c.item;
        }
    }
    // The second name is at most 255 characters long.
    EXPECT_EQ(DecouperPaire("a \x87 " + std::string(300, 'z'))->Second, std::string(255, 'z'));
}

TEST(Paire, ListePlaceUnNonParItem) {
    TDocGrille doc = NouvelleGrille();
    const std::vector<std::string> items = {
        FormerPaire("Bruno", "Ours"),
        "Jaune \x87 Girafe",
        "Alice\x87Lion",  // "Alic" and "ion": nothing
        " Bleu  \x87  9 ",
    };
    TEnregistreur enregistreur;
    PlacerListePaires(doc, items, enregistreur.Rappel());
    EXPECT_EQ(enregistreur.cases, "124N 642N 543N");

    // Unless elements bear the shortened names.
    doc.Element(1, 5) = "Alic";
    doc.Element(2, 5) = "ion";
    enregistreur.cases.clear();
    PlacerListePaires(doc, {"Alice\x87Lion"}, enregistreur.Rappel());
    EXPECT_EQ(enregistreur.cases, "155N");
}

// Through the board's "Non" command, as the assistants place their findings:
// the rules follow each mark and later pairs see them.
TEST(Paire, ListeSurLePlateauAvecLesRegles) {
    TDocGrille doc = NouvelleGrille();
    TMarqueur marqueur(doc, essais::Regles("AB"));
    const TPlacerCase non = [&marqueur](const TCellule& cellule, TMarque marque) {
        if (marque == kNon) {
            marqueur.Non(cellule);
        }
    };
    std::vector<std::string> items;
    for (const char* animal : {"Lion", "Girafe", "Ours", "Panda"}) {
        items.push_back(FormerPaire("Alice", animal));
    }
    PlacerListePaires(doc, items, non);
    EXPECT_EQ(essais::CoupsDepuis(doc, 1), "BN111 BN112 BN114 BN115 BO113 BN123 BN133 BN143 BN153");
}

}  // namespace
}  // namespace amarovelis
