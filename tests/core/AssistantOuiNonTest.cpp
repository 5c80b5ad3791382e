// The true/false/less/greater assistant: the second categories offered, the
// sentence, and the marks placed through the pair addressing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Apercu.hpp"
#include "ApercuPaires.hpp"
#include "AssistantOuiNon.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;
using indices::TIndiceVraiFaux;

// "Âge >" is the one ordered category of the test grid.
const std::string kAge = "\xC2ge >";

// Fills the dialog's fields as choices made in it would: names are read from the grid by number,
// and e2, counted from 1, becomes a list index counted from 0, so element 3 gives ChoixMoyen 2.
// The second list is looked up by category name, so between two categories of one name it would be
// the last one's.
TSaisieOuiNon Saisie(const TDocGrille& doc, int r1, int e1, TRelation relation, int r2, int e2) {
    TSaisieOuiNon s;
    s.RubriquePetit = doc.Rubrique(r1).str();
    s.ElementPetit = doc.Element(r1, e1).str();
    s.Relation = relation;
    s.RubriqueMoyen = doc.Rubrique(r2).str();
    s.ElementsMoyen = ElementsRubrique(doc, RubriqueNommee(doc, s.RubriqueMoyen));
    s.ChoixMoyen = e2 - 1;
    return s;
}

TEST(AssistantOuiNon, RubriquesSecondesSelonLaRelation) {
    TDocGrille doc = NouvelleGrille();
    const std::string prenom = "Pr\xE9nom";
    struct TCas {
        std::string premiere;
        TRelation relation;
        std::vector<std::string> secondes;
    };
    // True and false offer the other three categories in grid order; less and greater keep only
    // the ordered ones. The first category is never offered to itself, which leaves nothing for
    // the last case.
    const TCas cas[] = {
        {prenom, TRelation::Aucune, {}},
        {prenom, TRelation::Vrai, {"Animal", "Couleur", kAge}},
        {prenom, TRelation::Faux, {"Animal", "Couleur", kAge}},
        {prenom, TRelation::PlusPetit, {kAge}},
        {prenom, TRelation::PlusGrand, {kAge}},
        {kAge, TRelation::Vrai, {prenom, "Animal", "Couleur"}},
        {kAge, TRelation::PlusPetit, {}},  // no other ordered category
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(RubriquesSecondes(doc, c.premiere, c.relation), c.secondes)
            << c.premiere << " " << static_cast<int>(c.relation);
    }
    // Compared by name: a second category named like the first is left out,
    // and the elements come from the last category of a name.
    doc.Rubrique(3) = "Animal";
    EXPECT_EQ(RubriquesSecondes(doc, "Animal", TRelation::Vrai),
              (std::vector<std::string>{prenom, kAge}));
    // Categories 2 and 3 now share the name, and the later one is returned.
    EXPECT_EQ(RubriqueNommee(doc, "Animal"), 3);
    // 0 can stand for "not found" because categories are numbered from 1.
    EXPECT_EQ(RubriqueNommee(doc, "Personne"), 0);
}

TEST(AssistantOuiNon, PhraseDeLIndice) {
    TDocGrille doc = NouvelleGrille();
    // The spaces around the name show whether the sentence keeps the stored text or trims it.
    doc.Element(2, 4) = " Ours  ";
    struct TCas {
        TSaisieOuiNon saisie;
        std::optional<std::string> phrase;
    };
    // Each of the next three entries starts from one that gives a sentence and spoils a single
    // field, so the missing sentence can come only from that field: no element chosen, no first
    // element, the same category twice.
    TSaisieOuiNon sansElement = Saisie(doc, 1, 2, TRelation::Vrai, 2, 1);
    sansElement.ChoixMoyen = -1;
    TSaisieOuiNon sansPremier = Saisie(doc, 1, 2, TRelation::Vrai, 2, 1);
    sansPremier.ElementPetit.clear();
    TSaisieOuiNon memeRubrique = Saisie(doc, 1, 2, TRelation::Faux, 2, 1);
    memeRubrique.RubriqueMoyen = memeRubrique.RubriquePetit;
    // The sentence opens with the second category, then names the first element and closes with
    // the second: (1, 2) and (4, 3) give Âge, Bruno and 8.
    const TCas cas[] = {
        // The ordered category's " >" is dropped, the names shown as stored.
        {Saisie(doc, 1, 2, TRelation::PlusPetit, 4, 3),
         "\xC2ge de \"Bruno\" est plus petit que \"8\"."},
        {Saisie(doc, 1, 2, TRelation::PlusGrand, 4, 3),
         "\xC2ge de \"Bruno\" est plus grand que \"8\"."},
        {Saisie(doc, 1, 2, TRelation::Vrai, 2, 1), "Animal de \"Bruno\" est \"Lion\"."},
        {Saisie(doc, 4, 1, TRelation::Faux, 2, 4), "Animal de \"6\" n'est pas \" Ours  \"."},
        {Saisie(doc, 1, 2, TRelation::Aucune, 2, 1), std::nullopt},
        {sansElement, std::nullopt},
        {sansPremier, std::nullopt},
        {memeRubrique, std::nullopt},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(ConstruirePhrase(c.saisie), c.phrase);
    }
    // A clue reads as its dialog would show it; what the dialog cannot state
    // marks nothing.
    EXPECT_EQ(ConstruirePhrase(doc, TIndiceVraiFaux{{4, 1}, TRelation::Faux, {2, 4}}),
              "Animal de \"6\" n'est pas \" Ours  \".");
    EXPECT_EQ(ConstruirePhrase(doc, TIndiceVraiFaux{{1, 2}, TRelation::PlusGrand, {4, 3}}),
              "\xC2ge de \"Bruno\" est plus grand que \"8\".");
    // One clue has no relation, the other stays inside one category. The sentence, the pairs and
    // the proposals must agree that there is nothing to say, or marks could be placed for a clue
    // that cannot be read.
    for (const TIndiceVraiFaux& muet : {TIndiceVraiFaux{{1, 2}, TRelation::Aucune, {2, 1}},
                                        TIndiceVraiFaux{{1, 2}, TRelation::Faux, {1, 1}}}) {
        EXPECT_FALSE(ConstruirePhrase(doc, muet).has_value());
        EXPECT_TRUE(PairesOuiNon(doc, muet).empty());
        EXPECT_TRUE(indices::Propositions(muet, doc).empty());
    }
}

// Plays the proposals as the assistant's moves and compares the journal, so both the cells and
// their order count. Less than the third age rules out ages 3 to 5, greater than it ages 1 to 3:
// the age compared with goes in both cases. Less than the first leaves no age at all, and the five
// N are still proposed.
TEST(AssistantOuiNon, MarquesPlaceesDansLOrdre) {
    // regles holds the rule letters switched on and coups the expected journal entries: old mark,
    // new mark, zone, row, column.
    struct TCas {
        const char* nom;
        TRelation relation;
        int rubrique2;
        int element2;
        std::string regles;
        std::string coups;
    };
    // Bruno is row 2 of Z1 (animals) and Z3 (ages); " Ours  " is found trimmed.
    const TCas cas[] = {
        {"vrai", TRelation::Vrai, 2, 4, "", "BO124"},
        {"vrai, règle B", TRelation::Vrai, 2, 4, "B",
         "BO124 BN114 BN134 BN144 BN154 BN121 BN122 BN123 BN125"},
        {"faux", TRelation::Faux, 2, 4, "", "BN124"},
        {"plus petit que le 3e", TRelation::PlusPetit, 4, 3, "", "BN323 BN324 BN325"},
        {"plus grand que le 3e", TRelation::PlusGrand, 4, 3, "", "BN321 BN322 BN323"},
        {"plus petit que le 1er : tout", TRelation::PlusPetit, 4, 1, "",
         "BN321 BN322 BN323 BN324 BN325"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh grid for each case makes its moves start at slot 1, where CoupsDepuis begins to
        // read.
        TDocGrille doc = NouvelleGrille();
        doc.Element(2, 4) = " Ours  ";
        const TIndiceVraiFaux indice{{1, 2}, c.relation, {c.rubrique2, c.element2}};
        // The whole list is computed on the blank board, before the first mark changes it.
        const auto propositions = indices::Propositions(indice, doc);
        // With rule B the single O of the "vrai" case also brings eight N, the rest of its column
        // first, then the rest of its row.
        TMarqueur marqueur(doc, essais::Regles(c.regles));
        for (const indices::TProposition& p : propositions) {
            p.Marque == kOui ? marqueur.Oui(p.Cellule) : marqueur.Non(p.Cellule);
        }
        EXPECT_EQ(essais::CoupsDepuis(doc, 1), c.coups);
    }
}

TEST(AssistantOuiNon, ApercuDesCasesAMarquer) {
    const TDocGrille doc = NouvelleGrille();
    // Greater than the second age rules out ages 1 and 2, hence two pairs, both on Bruno's row of
    // Z3.
    const auto paires = PairesOuiNon(doc, TIndiceVraiFaux{{1, 2}, TRelation::PlusGrand, {4, 2}});
    ASSERT_EQ(paires.size(), 2U);
    EXPECT_EQ(paires[1], (TPaireTypee{{1, 2}, {4, 2}, kNon, {3, 2, 2}}));
    // The index counts from 0: 1 selects the second pair, while the targets still list both cells.
    const TApercu apercu = ApercuPaires(doc, paires, 1);
    EXPECT_EQ(apercu.Cibles, (std::vector<TCellule>{{3, 2, 1}, {3, 2, 2}}));
    EXPECT_EQ(apercu.Selection, (TCellule{3, 2, 2}));
    // The marks follow from the clue and not from marks on the board, so no cell is shown as a
    // premise.
    EXPECT_TRUE(apercu.Premisses.empty());
    // Nothing is placed while looking.
    EXPECT_EQ(doc.Case({3, 2, 1}), kBlanc);
}

}  // namespace
}  // namespace amarovelis
