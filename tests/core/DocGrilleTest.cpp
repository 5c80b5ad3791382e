// The document's fixed-capacity texts, ordered categories, closing, and the
// texts derived from it: clue panel and window caption.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "PanneauIndices.hpp"

namespace amarovelis {
namespace {

// Assigning a text that is too long raises no error: the end is dropped and the beginning kept.
// The title stops at 80 characters and the strength at one, so "12" is stored as "1".
TEST(DocGrille, TexteCoupeALaCapacite) {
    TDocGrille doc;
    doc.Titre = std::string(100, 'a');
    doc.Force = "12";
    doc.Rubrique(1) = "Nationalit\xE9s >";  // 14 characters: the suffix is lost
    EXPECT_EQ(doc.Titre.size(), 80u);
    EXPECT_EQ(doc.Force.str(), "1");
    EXPECT_EQ(doc.Rubrique(1).str(), "Nationalit\xE9s");
    // The order mark is read from the stored name, so a category whose " >" was cut off counts as
    // unordered.
    EXPECT_FALSE(EstOrdonnee(doc, 1));
}

TEST(DocGrille, RubriqueOrdonnee) {
    TDocGrille doc;
    // The very last character decides: ">" alone is enough, while a space after it, as in "> ",
    // makes the category unordered.
    const std::pair<const char*, bool> cas[] = {
        {"\xC2ge >", true}, {"\xC2ge", false}, {"", false}, {">", true}, {"> ", false}};
    for (const auto& [nom, ordonnee] : cas) {
        doc.Rubrique(2) = nom;
        EXPECT_EQ(EstOrdonnee(doc, 2), ordonnee) << '"' << nom << '"';
    }
}

TEST(DocGrille, FermerGardeEnonceEtForce) {
    TDocGrille doc = essais::NouvelleGrille();
    // Placing a mark first gives the closing something to undo: the journal index must come back
    // to 1 and the modified flag must be down.
    essais::PoserMarques(doc, "123O");
    doc.Indice(1) = "Un indice";
    ViderDocument(doc);
    EXPECT_FALSE(doc.GrilleOuverte());
    EXPECT_FALSE(doc.Modifie);
    EXPECT_EQ(doc.IndexJournal, 1);
    EXPECT_EQ(doc.Entree(1).str(), "");
    EXPECT_EQ(doc.Entree(2).str(), "");
    EXPECT_EQ(doc.Element(3, 3).str(), "");
    EXPECT_EQ(doc.Indice(1).str(), "");
    // The statement and the strength come from the fixture's grid and survive, unlike the
    // elements, clues and journal entries.
    EXPECT_EQ(doc.Enonce.str(), "Cinq enfants.");
    EXPECT_EQ(doc.Force.str(), "3");
}

TEST(PanneauIndices, LignesEtLegende) {
    TDocGrille doc = essais::NouvelleGrille();
    doc.Titre = "Zoo";
    doc.Force = "5";
    doc.Indice(1) = "Alice aime les girafes.";
    doc.Indice(2) = "";
    // An empty clue and one made of plain spaces are still listed, each with its number.
    doc.Indice(3) = "  ";
    doc.Indice(4) = " \r\n \t";  // blanks and line breaks only: not listed
    // Skipping this clue does not renumber the next one, so "5/" directly follows "3/".
    doc.Indice(5) = "\r\nDeux lignes\r\n";
    // Line breaks inside a clue stay in its single entry, which is neither trimmed nor split.
    const std::vector<std::string> attendu = {"Zoo",
                                              "",
                                              "Enonc\xE9 : ",
                                              "",
                                              "Cinq enfants.",
                                              "",
                                              "Indices",
                                              "",
                                              "1/ - Alice aime les girafes.",
                                              "2/ - ",
                                              "3/ -   ",
                                              "5/ - \r\nDeux lignes\r\n",
                                              "",
                                              "Force : 5"};
    EXPECT_EQ(LignesPanneauIndices(doc), attendu);
    EXPECT_EQ(LegendeGrille(doc), "Amarovelis - Zoo - Force : 5");
}

}  // namespace
}  // namespace amarovelis
