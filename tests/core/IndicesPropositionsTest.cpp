// A clue's proposals place exactly what its dialog places by names today,
// duplicates and odd names included; "ou bien" proposes its four deductions.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "Deductions.hpp"
#include "Ecarts.hpp"
#include "Homonymes.hpp"
#include "Partie.hpp"
#include "Texte.hpp"
#include "Trouvaille.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {
namespace {

using essais::DecrirePlateau;
using essais::NouvelleGrille;
using indices::TElementIndice;
using indices::TIndiceGrille;

// Two elements by their names, trimmed, as the dialogs hand them to the
// "Oui" and "Non" commands by names.
TPaireMarquee ParNoms(const TDocGrille& doc, const TElementIndice& a, const TElementIndice& b,
                      TMarque marque) {
    return {std::string(Rogner(doc.Element(a.Rubrique, a.Element).str())),
            std::string(Rogner(doc.Element(b.Rubrique, b.Element).str())), marque};
}

template <typename TItem>
std::vector<TPaireMarquee> ParNoms(const TDocGrille& doc, const std::vector<TItem>& liste) {
    std::vector<TPaireMarquee> paires;
    for (const TItem& item : liste) {
        paires.push_back(ParNoms(doc, item.Premier, item.Second, kNon));
    }
    return paires;
}

// The pairs each dialog hands to the "Non" and "Oui" commands: the items its
// list shows, or the marks its sentence states, by name.
std::vector<TPaireMarquee> PairesDuDialogue(const TIndiceGrille& indice, const TDocGrille& doc) {
    if (const auto* i = std::get_if<indices::TIndiceVraiFaux>(&indice)) {
        if (!ConstruirePhrase(doc, *i)) {
            return {};
        }
        indices::TIndiceVraiFaux vu = *i;
        vu.Second.Rubrique = RubriqueNommee(doc, doc.Rubrique(i->Second.Rubrique).str());
        std::vector<TPaireMarquee> paires;
        for (const TPaireTypee& p : PairesOuiNon(doc, vu)) {
            paires.push_back(ParNoms(doc, p.Premier, p.Second, p.Marque));
        }
        return paires;
    }
    if (const auto* i = std::get_if<indices::TIndiceChrono>(&indice)) {
        const TRechercheChrono recherche = RechercherIndicesMontres(doc, *i);
        return recherche.Issue == TIssueChrono::Trouve ? ParNoms(doc, recherche.Non)
                                                       : std::vector<TPaireMarquee>{};
    }
    TEtatEcart etat;
    std::vector<TTrouvaille> liste;
    ChercherEcart(doc, std::get<indices::TIndiceEcart>(indice), etat, liste);
    return ParNoms(doc, ItemsMontres(doc, liste));
}

TElementIndice ElementAuHasard(std::mt19937& alea) {
    return {std::uniform_int_distribution(1, 4)(alea), std::uniform_int_distribution(1, 5)(alea)};
}

TIndiceGrille IndiceAuHasard(std::mt19937& alea) {
    const auto de = [&alea](int n) { return std::uniform_int_distribution(0, n - 1)(alea); };
    switch (de(3)) {
        case 0:
            return indices::TIndiceVraiFaux{ElementAuHasard(alea), static_cast<TRelation>(de(4)),
                                            ElementAuHasard(alea)};
        case 1:
            return indices::TIndiceChrono{de(2) == 0 ? 4 : 1 + de(4),    ElementAuHasard(alea),
                                          static_cast<TDistance>(de(3)), ElementAuHasard(alea),
                                          static_cast<TDistance>(de(3)), ElementAuHasard(alea)};
        default:
            return indices::TIndiceEcart{de(5), de(2) == 0 ? 4 : 1 + de(4), ElementAuHasard(alea),
                                         ElementAuHasard(alea), de(2) == 0};
    }
}

// The test grid, with what makes names awkward now and then: an element
// named twice in one category, trailing blanks, letter case.
TDocGrille GrilleAuHasard(std::mt19937& alea) {
    TDocGrille doc = NouvelleGrille();
    const auto de = [&alea](int n) { return std::uniform_int_distribution(0, n - 1)(alea); };
    if (de(3) == 0) {
        doc.Element(2, 4) = doc.Element(2, 1).str();
    }
    if (de(3) == 0) {
        doc.Element(3, 2) = "Vert  ";
    }
    if (de(4) == 0) {
        doc.Element(1, 3) = "bruno";
    }
    if (de(4) == 0) {
        doc.Element(4, 5) = doc.Element(1, 2).str();
    }
    // A few marks, each a move, so that the board has something to read.
    const int marques = de(12);
    for (int k = 0; k < marques; ++k) {
        const TCellule cellule{1 + de(6), 1 + de(5), 1 + de(5)};
        doc.Case(cellule) = de(4) == 0 ? kOui : kNon;
    }
    return doc;
}

// Over many seeds: placing a clue's proposals writes the very journal that
// placing its dialog's pairs by names writes, with every rule on.
TEST(PropositionsIndice, PlacentCeQuePlaceLeDialogue) {
    const TRegles regles = essais::Regles("ABC");
    int nonVides = 0;
    for (unsigned graine = 1; graine <= 400; ++graine) {
        std::mt19937 alea(graine);
        const TDocGrille doc = GrilleAuHasard(alea);
        const TIndiceGrille indice = IndiceAuHasard(alea);
        TPartie parNoms(doc, "a.GRD");
        TPartie parPropositions(doc, "b.GRD");
        parNoms.PlacerPaires(PairesDuDialogue(indice, doc), regles);
        const auto propositions = indices::Propositions(indice, doc);
        parPropositions.PlacerPropositions(propositions, regles);
        nonVides += propositions.empty() ? 0 : 1;
        ASSERT_EQ(essais::CoupsDepuis(parNoms.Document(), 1),
                  essais::CoupsDepuis(parPropositions.Document(), 1))
            << "graine " << graine << " : " << indices::LigneJeu(indice);
    }
    // The draw must reach clues that propose something, often.
    EXPECT_GT(nonVides, 100);
}

// The deductions dialog's list as proposals, on the same boards.
TEST(PropositionsIndice, DeductionsPlacentCeQuePlaceLeDialogue) {
    const TRegles regles = essais::Regles("B");
    for (unsigned graine = 1; graine <= 200; ++graine) {
        std::mt19937 alea(graine);
        const TDocGrille doc = GrilleAuHasard(alea);
        TPartie parNoms(doc, "a.GRD");
        TPartie parPropositions(doc, "b.GRD");
        parNoms.PlacerPaires(ParNoms(doc, ChercherDeductions(doc)), regles);
        parPropositions.PlacerPropositions(indices::PropositionsDeductions(doc), regles);
        ASSERT_EQ(essais::CoupsDepuis(parNoms.Document(), 1),
                  essais::CoupsDepuis(parPropositions.Document(), 1))
            << "graine " << graine;
    }
}

// Proposals name their cell, mark and reason: the chronology's explain which
// part of the clue rules the pair out; duplicates give one proposal a cell.
TEST(PropositionsIndice, ChronoExpliqueEtDoubleLesNomsEnDouble) {
    TDocGrille doc = NouvelleGrille();
    const auto indice =
        std::get<TIndiceGrille>(indices::LireLigneJeu("chrono\t4\t1.2\t?\t2.3\t?\t3.2"));
    auto propositions = indices::Propositions(indice, doc);
    ASSERT_FALSE(propositions.empty());
    EXPECT_EQ(propositions.front().Marque, kNon);
    EXPECT_EQ(propositions.front().Explication, "Bruno vient avant Zèbre");
    const std::size_t seul = propositions.size();
    doc.Element(1, 4) = "Bruno";
    propositions = indices::Propositions(indice, doc);
    EXPECT_GT(propositions.size(), seul);
}

// Names that hold the dagger "‡" are found whole: every proposal is the cell
// of its item's two elements, as on a grid of plain names. (Items used to be
// split again at their first dagger, which lost these cells.)
TEST(PropositionsIndice, NomsAvecLaDoubleCroixDonnentLeursCases) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(1, 2) = "Bru \x87 no";
    doc.Element(1, 3) = "\x87";
    doc.Element(2, 3) = "Z\x87 bre";
    doc.Element(4, 1) = "6 \x87 ans";
    const auto cellules = [](const auto& liste) {
        std::vector<TCellule> c;
        for (const auto& item : liste) {
            c.push_back(item.Cellule);
        }
        return c;
    };
    // Chronology: Bruno before Zèbre before Vert, in the ages.
    const indices::TIndiceChrono chrono{4,      {1, 2},          TDistance::Inconnue,
                                        {2, 3}, TDistance::Deux, {3, 2}};
    const auto nonChrono = RechercherIndices(doc, chrono).Non;
    ASSERT_EQ(nonChrono.size(), 12U);
    EXPECT_EQ(cellules(indices::Propositions(chrono, doc)), cellules(nonChrono));
    // Gap: Bruno one year younger than Vert.
    const indices::TIndiceEcart ecart{1, 4, {1, 2}, {3, 2}, true};
    TEtatEcart etat;
    std::vector<TTrouvaille> trouvees;
    ChercherEcart(doc, ecart, etat, trouvees);
    ASSERT_EQ(trouvees.size(), 2U);
    EXPECT_EQ(cellules(indices::Propositions(ecart, doc)), cellules(trouvees));
    // Deductions: Alice and Bruno share Lion and Girafe, so the others go
    // with neither.
    for (int colonne = 3; colonne <= 5; ++colonne) {
        doc.Case({1, 1, colonne}) = kNon;
        doc.Case({1, 2, colonne}) = kNon;
    }
    const auto deductions = ChercherDeductions(doc);
    ASSERT_EQ(deductions.size(), 6U);
    EXPECT_EQ(cellules(indices::PropositionsDeductions(doc)), cellules(deductions));
    // True or false: "‡" is one of the names, not the separator.
    const indices::TIndiceVraiFaux vrai{{1, 3}, TRelation::Vrai, {2, 3}};
    EXPECT_EQ(cellules(indices::Propositions(vrai, doc)), (std::vector<TCellule>{{1, 3, 3}}));
}

// Two elements that share a name are one to the dialogs: their proposals
// mark every cell of the name, as placing by names does.
TEST(PropositionsIndice, NomPartageMarqueChaqueCaseDuNom) {
    TDocGrille doc = NouvelleGrille();
    doc.Element(3, 1) = "Lion";  // colour 1 bears animal 1's name
    const indices::TIndiceVraiFaux faux{{1, 1}, TRelation::Faux, {2, 1}};
    const auto propositions = indices::Propositions(faux, doc);
    ASSERT_EQ(propositions.size(), 2U);
    EXPECT_EQ(propositions[0].Cellule, (TCellule{1, 1, 1}));
    EXPECT_EQ(propositions[1].Cellule, (TCellule{2, 1, 1}));
}

struct TCasOuBien {
    const char* nom;
    const char* marques;  // cells then marks, as PoserMarques reads them
    const char* attendu;  // the proposals: cell, mark
};

// Bruno (1.2) va avec Zèbre (2.3) ou avec Vert (3.2): Bruno~Zèbre is Z1 2,3;
// Bruno~Vert is Z2 2,2; Zèbre~Vert is Z6 2,3 (Couleur on the rows).
TEST(PropositionsIndice, OuBienDeduitDansLesDeuxSens) {
    const TCasOuBien cas[] = {
        {"plateau vide", "", "623N"},          {"A et B déjà séparés", "623N", ""},
        {"X sans A", "123N", "623N 222O"},     {"X sans B", "222N", "623N 123O"},
        {"X avec A", "123O", "623N 222N"},     {"X avec B", "222O", "623N 123N"},
        {"déjà déduit", "123N 222O 623N", ""},
    };
    const auto indice = std::get<TIndiceGrille>(indices::LireLigneJeu("oubien\t1.2\t2.3\t3.2"));
    for (const TCasOuBien& c : cas) {
        TDocGrille doc = NouvelleGrille();
        essais::PoserMarques(doc, c.marques);
        std::string obtenu;
        for (const indices::TProposition& p : indices::Propositions(indice, doc)) {
            essais::AjouterMot(obtenu, essais::EcrireCellule(p.Cellule) + p.Marque);
            EXPECT_NE(p.Explication.find("Bruno va avec Zèbre ou avec Vert"), std::string::npos);
        }
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
    }
}

// A and B of one category never go together anyway: nothing is said of them.
TEST(PropositionsIndice, OuBienMemeRubriqueSansCaseEntreAEtB) {
    TDocGrille doc = NouvelleGrille();
    essais::PoserMarques(doc, "121N");
    const auto indice = std::get<TIndiceGrille>(indices::LireLigneJeu("oubien\t1.2\t2.1\t2.3"));
    const auto propositions = indices::Propositions(indice, doc);
    ASSERT_EQ(propositions.size(), 1u);
    EXPECT_EQ(propositions[0].Cellule, (TCellule{1, 2, 3}));
    EXPECT_EQ(propositions[0].Marque, kOui);
    EXPECT_EQ(propositions[0].Premisses, std::vector<TCellule>{(TCellule{1, 2, 1})});
    EXPECT_EQ(propositions[0].Explication,
              "« Bruno va avec Lion ou avec Zèbre » : Bruno ne va pas avec Lion ⇒ Bruno va avec "
              "Zèbre.");
}

}  // namespace
}  // namespace amarovelis
