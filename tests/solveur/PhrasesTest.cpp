// The steps' sentences, word for word: each kind of step, and the reason a
// clue's step gives (the values its element can still take, or the elements
// that share the values among them).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocGrille.hpp"
#include "Enigmes.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis {
namespace {

using namespace essais;
using indices::TIndiceGrille;
using solveur::CelluleDe;
using solveur::TEtape;
using solveur::TGenreEtape;

// Element rx.x goes with exactly one of ra.a and rb.b: both together are ruled out just as neither
// is, and one of the sentences below rests on that.
TIndiceGrille OuBien(int rx, int x, int ra, int a, int rb, int b) {
    return indices::TIndiceOuBien{El(rx, x), El(ra, a), El(rb, b)};
}

// r1.e1 smaller (or greater) than the ordered element r2.e2.
TIndiceGrille Plus(int r1, int e1, int r2, int e2, TRelation relation) {
    // Plus(1, 1, 4, 2, PlusPetit) puts Bruno below the second age, 8, which leaves him only 7.
    return indices::TIndiceVraiFaux{El(r1, e1), relation, El(r2, e2)};
}

// Builds a step by hand, as the solver would hand it over. The cites are zero-based indexes into
// the clue list, while the sentences count from 1, so {0, 1} reads "les indices 1 et 2". The rule
// letter, the contradiction flag and the chain are not set here; callers that need them fill them
// in afterwards.
TEtape Etape(TGenreEtape genre, TCellule cellule, TMarque marque, std::vector<int> cites,
             std::vector<solveur::TPremisse> premisses = {}) {
    TEtape e;
    e.Genre = e.Niveau = genre;
    e.Proposition.Cellule = cellule;
    e.Proposition.Marque = marque;
    e.Indices = std::move(cites);
    e.Premisses = std::move(premisses);
    return e;
}

// One step and the sentence expected of it. The indexes in the step's own Indices point into the
// Indices list of the same row, so the two must be changed together.
struct TCasPhrase {
    const char* Nom;
    TEtape Etape;
    std::vector<TIndiceGrille> Indices;
    const char* Phrase;
};

TEST(Phrases, ChaqueGenreDitPourquoi) {
    // Chat is Denis's, Emma's or Fabien's by none of them: Bruno's or Chloé's.
    const std::vector<solveur::TPremisse> chat = {{CelluleDe(1, 3, 2, 2), kNon},
                                                  {CelluleDe(1, 4, 2, 2), kNon},
                                                  {CelluleDe(1, 5, 2, 2), kNon}};
    // Bruno's animal is Zèbre or Chat, neither of them Vert; Chloé's too.
    std::vector<solveur::TPremisse> brunoVert;
    // Bruno and Chloé both lose animals 3 to 5, so Zèbre and Chat are shared between them and
    // nobody else can have either. That is how the last row takes Zèbre from Denis.
    std::vector<solveur::TPremisse> paire;
    for (int animal = 3; animal <= 5; ++animal) {
        brunoVert.push_back({CelluleDe(1, 1, 2, animal), kNon});
        paire.push_back({CelluleDe(1, 1, 2, animal), kNon});
        paire.push_back({CelluleDe(1, 2, 2, animal), kNon});
    }
    // These two marks close the argument: the only animals left to Bruno are both ruled out with
    // Vert. Without them, the other premises would only narrow his animal.
    brunoVert.push_back({CelluleDe(2, 1, 3, 1), kNon});
    brunoVert.push_back({CelluleDe(2, 2, 3, 1), kNon});
    // The same exclusion can be reached by different reasons, and the sentence must give the one
    // that the step's clues and premises bear out. In the third row, clue 1 gives Chien to Bruno
    // or Chloé and the board leaves Chat to the same two, so they have no room for Zèbre. In the
    // "deux-indices" row a second clue plays the part of the board, and the reason is told from
    // Bruno's side. A gap of 1 with Zèbre before Vert leaves Zèbre 7 to 10, hence "11 ne va pas
    // avec Zèbre".
    const std::vector<TCasPhrase> cas = {
        {"indice : les valeurs qui restent à l'élément",
         Etape(TGenreEtape::Indice, CelluleDe(1, 1, 2, 3), kNon, {0}),
         {OuBien(1, 1, 2, 1, 2, 2)},
         "L'indice 1 : Bruno va avec Zèbre ou Chat, donc Bruno ne va pas avec Chien."},
        {"indice : l'élément qui prend la valeur",
         Etape(TGenreEtape::Indice, CelluleDe(1, 2, 2, 1), kNon, {0}),
         {Vrai(1, 1, 2, 1)},
         "L'indice 1 : Zèbre va avec Bruno, donc Chloé ne va pas avec Zèbre."},
        {"indice+plateau : deux éléments qui se partagent deux valeurs",
         Etape(TGenreEtape::IndicePlateau, CelluleDe(1, 1, 2, 1), kNon, {0}, chat),
         {OuBien(2, 3, 1, 1, 1, 2)},
         "L'indice 1, avec les marques du plateau : Chat et Chien vont avec Bruno et Chloé "
         "dans un ordre ou un autre, donc Bruno ne va pas avec Zèbre."},
        {"indice : la seule valeur qui reste",
         Etape(TGenreEtape::Indice, CelluleDe(1, 1, 4, 1), kOui, {0}),
         {Plus(1, 1, 4, 2, TRelation::PlusPetit)},
         "L'indice 1 : Bruno ne peut aller qu'avec 7, donc Bruno va avec 7."},
        {"indice : un \"O\" que l'indice dit tel quel",
         Etape(TGenreEtape::Indice, CelluleDe(1, 1, 2, 1), kOui, {0}),
         {Vrai(1, 1, 2, 1)},
         "L'indice 1 : Bruno va avec Zèbre."},
        {"indice+plateau : un \"O\", l'autre valeur écartée par le plateau",
         Etape(TGenreEtape::IndicePlateau, CelluleDe(1, 1, 2, 1), kOui, {0},
               {{CelluleDe(1, 1, 2, 2), kNon}}),
         {OuBien(1, 1, 2, 1, 2, 2)},
         "L'indice 1, avec les marques du plateau : Bruno ne peut aller qu'avec Zèbre, donc "
         "Bruno va avec Zèbre."},
        {"deux-indices",
         Etape(TGenreEtape::DeuxIndices, CelluleDe(1, 1, 2, 1), kNon, {0, 1}),
         {OuBien(2, 3, 1, 1, 1, 2), OuBien(2, 2, 1, 1, 1, 2)},
         "Les indices 1 et 2 ensemble : Bruno va avec Chat ou Chien, donc Bruno ne va pas avec "
         "Zèbre."},
        {"deductions : par une troisième rubrique",
         Etape(TGenreEtape::Deduction, CelluleDe(1, 1, 3, 1), kNon, {}, brunoVert),
         {},
         "D'après les marques du plateau : Bruno ne peut aller qu'avec Zèbre ou Chat, et ni "
         "Zèbre ni Chat ne va avec Vert, donc Bruno ne va pas avec Vert."},
        {"indice : un \"N\" que l'indice dit tel quel",
         Etape(TGenreEtape::Indice, CelluleDe(1, 1, 2, 1), kNon, {0}),
         {Faux(1, 1, 2, 1)},
         "L'indice 1 : Bruno ne va pas avec Zèbre."},
        {"deductions : rien de plus court que la supposition",
         Etape(TGenreEtape::Deduction, CelluleDe(1, 1, 3, 1), kNon, {}),
         {},
         "D'après les marques du plateau : Bruno avec Vert ne laisserait aucune possibilité, "
         "donc Bruno ne va pas avec Vert."},
        {"indice : les deux branches d'une alternative ensemble",
         Etape(TGenreEtape::Indice, CelluleDe(2, 1, 3, 1), kNon, {0}),
         {OuBien(1, 1, 2, 1, 3, 1)},
         "L'indice 1 : si Vert allait avec Zèbre, Bruno irait avec les deux ou avec aucun, donc "
         "Vert ne va pas avec Zèbre."},
        {"indice+plateau : l'autre branche d'une alternative écartée par le plateau",
         Etape(TGenreEtape::IndicePlateau, CelluleDe(1, 1, 2, 2), kNon, {0},
               {{CelluleDe(2, 2, 3, 1), kNon}}),
         {OuBien(1, 1, 2, 1, 3, 1)},
         "L'indice 1, avec les marques du plateau : Bruno va avec Zèbre ou avec Vert, et Vert ne "
         "va pas avec Chat, donc Bruno ne va pas avec Chat."},
        {"indice : deux éléments à des places différentes",
         Etape(TGenreEtape::Indice, CelluleDe(2, 1, 3, 1), kNon, {0}),
         {indices::TIndiceEcart{1, 4, El(2, 1), El(3, 1), true}},
         "L'indice 1 : Zèbre et Vert n'ont pas le même âge, donc Vert ne va pas avec Zèbre."},
        {"indice : les quatre valeurs qui restent",
         Etape(TGenreEtape::Indice, CelluleDe(2, 1, 4, 5), kNon, {0}),
         {indices::TIndiceEcart{1, 4, El(2, 1), El(3, 1), true}},
         "L'indice 1 : Zèbre va avec 7, 8, 9 ou 10, donc 11 ne va pas avec Zèbre."},
        {"deductions : deux éléments qui se partagent deux valeurs",
         Etape(TGenreEtape::Deduction, CelluleDe(1, 3, 2, 1), kNon, {}, paire),
         {},
         "D'après les marques du plateau : Bruno et Chloé vont avec Zèbre et Chat dans un ordre "
         "ou un autre, donc Denis ne va pas avec Zèbre."},
    };
    // No mark is set on this grid: the marks behind "les marques du plateau" come from each step's
    // premises, and the grid supplies the names.
    const TDocGrille doc = GrilleNommee();
    for (const TCasPhrase& c : cas) {
        EXPECT_EQ(solveur::PhraseEtape(doc, c.Etape, c.Indices), c.Phrase) << c.Nom;
    }
}

TEST(Phrases, RegleEtHypothese) {
    // Rule A on the ordered category: elided, without its marker.
    TDocGrille doc = GrilleNommee();
    // Four of the five ages are ruled out for Bruno, so rule A has only 11 left to give him.
    for (int age = 1; age <= 4; ++age) {
        Poser(doc, CelluleDe(1, 1, 4, age), kNon);
    }
    // With an empty clue list, the step found can only come from the marks.
    const auto r = solveur::EtapeSuivante(doc, {});
    // Fatal, because the next check dereferences r.Etape.
    ASSERT_EQ(r.Issue, solveur::TIssueEtape::Etape);
    EXPECT_EQ(r.Etape->Proposition.Explication,
              "Règle A : Bruno ne va avec aucun autre âge, donc Bruno va avec 11.");
    // A feminine noun; a name no noun is known for, elided.
    TDocGrille couleurs = GrilleNommee();
    for (int couleur = 1; couleur <= 4; ++couleur) {
        Poser(couleurs, CelluleDe(1, 1, 3, couleur), kNon);
    }
    const auto f = solveur::EtapeSuivante(couleurs, {});
    ASSERT_EQ(f.Issue, solveur::TIssueEtape::Etape);
    EXPECT_EQ(f.Etape->Proposition.Explication,
              "Règle A : Bruno ne va avec aucune autre couleur, donc Bruno va avec Blanc.");
    // Renaming the category touches no mark, so the same step comes back and only its wording
    // changes: "autre couleur" becomes "autre élément d'Habitat", with the elision before the H.
    couleurs.Rubrique(3) = std::string("Habitat");
    EXPECT_EQ(solveur::EtapeSuivante(couleurs, {}).Etape->Proposition.Explication,
              "Règle A : Bruno ne va avec aucun autre élément d'Habitat, donc Bruno va avec "
              "Blanc.");

    // Supposing Bruno with Zèbre, rule B takes Chat from him, which clue 1
    // gives him.
    const std::vector<TIndiceGrille> liste = {Vrai(1, 1, 2, 2)};
    // A hypothesis carries the mark it concludes, and what it supposes is the opposite. Here kNon
    // on Bruno and Zèbre means that the chain starts from kOui on that cell, which is why the
    // first link has it as a premise.
    TEtape h = Etape(TGenreEtape::Hypothese, CelluleDe(1, 1, 2, 1), kNon, {0});
    TEtape b =
        Etape(TGenreEtape::Regle, CelluleDe(1, 1, 2, 2), kNon, {}, {{CelluleDe(1, 1, 2, 1), kOui}});
    b.Regle = 'B';
    // The closing link concludes no cell, so its cell stays empty and its flag says that the chain
    // ends there. Its premise is the mark the rule B link has just produced.
    TEtape fin = Etape(TGenreEtape::IndicePlateau, {}, kNon, {0}, {{CelluleDe(1, 1, 2, 2), kNon}});
    fin.Contradiction = true;
    h.Chaine = {b, fin};
    // The checker must accept the chain before its sentence is compared, so the wording is tested
    // on a step that holds.
    EXPECT_TRUE(solveur::VerifierEtape(kFormeGrd, h, liste));
    EXPECT_EQ(solveur::PhraseEtape(GrilleNommee(), h, liste),
              "Si Bruno allait avec Zèbre : par la règle B, Bruno n'irait pas avec Chat, ce qui "
              "contredit l'indice 1. Donc Bruno ne va pas avec Zèbre.");

    // Two links in a row by the same rule read as one clause.
    const std::vector<TIndiceGrille> alternative = {OuBien(1, 1, 2, 2, 2, 3)};
    TEtape h2 = Etape(TGenreEtape::Hypothese, CelluleDe(1, 1, 2, 1), kNon, {0});
    // The copy keeps the rule letter and the premise of b; only the cell it concludes changes.
    TEtape chien = b;
    chien.Proposition.Cellule = CelluleDe(1, 1, 2, 3);
    // Both marks are needed here: with only one, the alternative would still have its other
    // branch.
    TEtape fin2 = Etape(TGenreEtape::IndicePlateau, {}, kNon, {0},
                        {{CelluleDe(1, 1, 2, 2), kNon}, {CelluleDe(1, 1, 2, 3), kNon}});
    fin2.Contradiction = true;
    h2.Chaine = {b, chien, fin2};
    EXPECT_TRUE(solveur::VerifierEtape(kFormeGrd, h2, alternative));
    EXPECT_EQ(
        solveur::PhraseEtape(GrilleNommee(), h2, alternative),
        "Si Bruno allait avec Zèbre : par la règle B, Bruno n'irait pas avec Chat et Bruno n'irait "
        "pas avec Chien, ce qui contredit l'indice 1. Donc Bruno ne va pas avec Zèbre.");
}

TEST(Phrases, HypotheseADeuxNiveauxEtElimination) {
    // Clue 1: Bruno goes with Vert or with Bleu; Zèbre with neither
    // (clues 2 and 3). Supposing Bruno with Zèbre, Vert is refuted inside,
    // which leaves him Bleu.
    const std::vector<TIndiceGrille> liste = {OuBien(1, 1, 3, 1, 3, 3), Faux(2, 1, 3, 1),
                                              Faux(2, 1, 3, 3)};
    const TCellule zebre = CelluleDe(1, 1, 2, 1);
    const TCellule vert = CelluleDe(1, 1, 3, 1);
    const TCellule bleu = CelluleDe(1, 1, 3, 3);
    // The inner hypothesis sits inside the outer one, so the outer supposition, Bruno with Zèbre,
    // is one of its premises. It concludes kNon on Vert and therefore supposes kOui.
    TEtape dedans = Etape(TGenreEtape::Hypothese, vert, kNon, {1}, {{zebre, kOui}});
    // Bruno would have both Zèbre and Vert, so Zèbre would go with Vert, which clue 2 denies.
    TEtape finDedans =
        Etape(TGenreEtape::IndicePlateau, {}, kNon, {1}, {{zebre, kOui}, {vert, kOui}});
    finDedans.Contradiction = true;
    dedans.Chaine = {finDedans};
    // The same reasoning one level up: Bruno with Zèbre and with Bleu would join these two,
    // against clue 3.
    TEtape fin = Etape(TGenreEtape::IndicePlateau, {}, kNon, {2}, {{zebre, kOui}, {bleu, kOui}});
    fin.Contradiction = true;
    TEtape h = Etape(TGenreEtape::Profonde, zebre, kNon, {0, 1, 2});
    // The order matters, as each link feeds the next: the inner hypothesis rules out Vert, clue 1
    // then leaves Bruno only Bleu, and Bleu runs into clue 3. The step cites all three clues, the
    // one used inside the inner hypothesis included.
    h.Chaine = {dedans, Etape(TGenreEtape::IndicePlateau, bleu, kOui, {0}, {{vert, kNon}}), fin};
    EXPECT_TRUE(solveur::VerifierEtape(kFormeGrd, h, liste));
    const TDocGrille doc = GrilleNommee();
    EXPECT_EQ(solveur::PhraseEtape(doc, h, liste),
              "Si Bruno allait avec Zèbre : (si de plus Bruno allait avec Vert, l'indice 2 serait "
              "contredit ; donc Bruno n'irait pas avec Vert) ; par l'indice 1, Bruno irait avec "
              "Bleu, ce qui contredit l'indice 3. Donc Bruno ne va pas avec Zèbre.");

    // Only the wording is compared for these steps, which do not go through VerifierEtape. It
    // varies with the number of clues cited (one, two, or a list ending in "et") and with the
    // presence of premises, which adds the mention of the board.
    const std::vector<TCasPhrase> eliminations = {
        {"une seule", Etape(TGenreEtape::Elimination, bleu, kNon, {1}), liste,
         "Élimination sur les solutions de l'indice 2 : Bruno ne va pas avec Bleu."},
        {"plusieurs", Etape(TGenreEtape::Elimination, bleu, kOui, {0, 1, 2}), liste,
         "Élimination sur les solutions des indices 1, 2 et 3 : Bruno va avec Bleu."},
        {"avec le plateau", Etape(TGenreEtape::Elimination, bleu, kOui, {0, 1}, {{zebre, kOui}}),
         liste,
         "Élimination sur les solutions des indices 1 et 2 avec les marques du plateau : "
         "Bruno va avec Bleu."},
    };
    for (const TCasPhrase& c : eliminations) {
        EXPECT_EQ(solveur::PhraseEtape(doc, c.Etape, c.Indices), c.Phrase) << c.Nom;
    }
}

// On a grid of 3 x 4 (Prénom, Animal, Âge from 7 to 10), the steps the
// finder gives and a hypothesis between the two categories that are not the
// first, whose zone is another than on 4 x 5: the grid's names, no zone.
TEST(Phrases, SurUneGrilleDeTroisSurQuatre) {
    const TForme forme(3, 4);
    // The form has to be passed: a cell is stored by zone, and which two categories a zone crosses
    // depends on the number of categories.
    const auto cellule = [&](int A, int a, int B, int b) {
        return solveur::CelluleDe(forme, A, a, B, b);
    };
    const TDocGrille vide = GrilleNommee(forme);
    // Bruno is younger than the second age, 8, and only 7 lies below it.
    const std::vector<TIndiceGrille> plusJeune = {Plus(1, 1, 3, 2, TRelation::PlusPetit)};
    const auto indice = solveur::EtapeSuivante(vide, plusJeune);
    ASSERT_EQ(indice.Issue, solveur::TIssueEtape::Etape);
    EXPECT_EQ(indice.Etape->Proposition.Explication,
              "L'indice 1 : Bruno ne peut aller qu'avec 7, donc Bruno va avec 7.");

    // A copy, so that vide keeps no marks for the last sentence. Three ages out of four are ruled
    // out, which leaves 10.
    TDocGrille regle = vide;
    for (int age = 1; age <= 3; ++age) {
        Poser(regle, cellule(1, 1, 3, age), kNon);
    }
    const auto a = solveur::EtapeSuivante(regle, {});
    ASSERT_EQ(a.Issue, solveur::TIssueEtape::Etape);
    EXPECT_EQ(a.Etape->Proposition.Explication,
              "Règle A : Bruno ne va avec aucun autre âge, donc Bruno va avec 10.");

    // Supposing Zèbre aged 8, rule B takes 8 from Chat, which clue 1 gives it.
    const std::vector<TIndiceGrille> liste = {Vrai(2, 2, 3, 2)};
    TEtape h = Etape(TGenreEtape::Hypothese, cellule(2, 1, 3, 2), kNon, {0});
    TEtape b =
        Etape(TGenreEtape::Regle, cellule(2, 2, 3, 2), kNon, {}, {{cellule(2, 1, 3, 2), kOui}});
    b.Regle = 'B';
    TEtape fin = Etape(TGenreEtape::IndicePlateau, {}, kNon, {0}, {{cellule(2, 2, 3, 2), kNon}});
    fin.Contradiction = true;
    h.Chaine = {b, fin};
    EXPECT_TRUE(solveur::VerifierEtape(forme, h, liste));
    // Read with the 4 x 5 form, the same cells name other categories, and the reasoning no longer
    // holds.
    EXPECT_FALSE(solveur::VerifierEtape(kFormeGrd, h, liste));
    // When neither category is the first, the element of the later one is the subject: "8 allait
    // avec Zèbre", not the reverse.
    EXPECT_EQ(solveur::PhraseEtape(vide, h, liste),
              "Si 8 allait avec Zèbre : par la règle B, 8 n'irait pas avec Chat, ce qui contredit "
              "l'indice 1. Donc 8 ne va pas avec Zèbre.");
}

}  // namespace
}  // namespace amarovelis
