// The commented solution: exact sentences for each part on a small grid, and
// over generated puzzles, every key step told in order in a few lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Enigmes.hpp"
#include "Marquage.hpp"
#include "Zones.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/PhrasesCommentees.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/SolutionCommentee.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis {
namespace {

using solveur::TEtape;
using solveur::TGenreEtape;

// Bruno, Chloé, Denis, Emma, Fabien (1); Zèbre, Chat, Chien, Lapin, Poisson
// (2); Vert, Rouge, Bleu, Jaune, Blanc (3); 7 to 11 (4).
TEtape Etape(TGenreEtape genre, int A, int a, int B, int b, TMarque marque,
             std::vector<int> indices = {}, std::string phrase = {}) {
    // Niveau and the premises keep their defaults. The phrase is the finished sentence of a step
    // told on its own; rows whose steps are merged can leave it empty, since the paragraph is then
    // composed from the cells.
    TEtape e;
    e.Genre = genre;
    e.Proposition.Cellule = solveur::CelluleDe(A, a, B, b);
    e.Proposition.Marque = marque;
    e.Indices = std::move(indices);
    e.Proposition.Explication = std::move(phrase);
    return e;
}

// Each call gives the same cell, 1.5 with 3.5, because the tests that use it count the rules'
// marks rather than name them. Where the cell is told, as in the long hypothesis below, the test
// overwrites it.
TEtape Regle(TMarque marque, char lettre = 'B') {
    TEtape e = Etape(TGenreEtape::Regle, 1, 5, 3, 5, marque);
    e.Regle = lettre;
    return e;
}

// The last link of a hypothesis. With a letter it is a broken rule, and without one it is the
// clues in indices that fail. It concludes no mark, so its proposition is left at the default.
TEtape Contradiction(std::vector<int> indices, char regle = 0) {
    TEtape e;
    e.Genre = regle != 0 ? TGenreEtape::Regle : TGenreEtape::Indice;
    e.Regle = regle;
    e.Indices = std::move(indices);
    e.Contradiction = true;
    return e;
}

// Wraps hand-made steps in a resolution that stops without solving the grid. Its message comes out
// as the closing paragraph, which is why the rows below all end with the same line.
solveur::TResolution Bloquee(std::vector<TEtape> etapes) {
    solveur::TResolution r;
    r.Etapes = std::move(etapes);
    r.Fin = solveur::TIssueEtape::Bloque;
    r.Message = "Plus d'\u00e9tape.";
    return r;
}

// Keeps the texts in paragraph order, so a whole commentary can be compared with one list.
std::vector<std::string> Textes(const solveur::TSolutionCommentee& s) {
    std::vector<std::string> textes;
    for (const auto& p : s.Paragraphes) {
        textes.push_back(p.Texte);
    }
    return textes;
}

TEST(SolutionCommentee, ChaqueSorteDeParagraphe) {
    const TDocGrille doc = essais::GrilleNommee();
    TEtape hypothese = Etape(TGenreEtape::Hypothese, 1, 1, 2, 1, kNon);
    // The links cite index 2, told as clue 3, and the contradiction cites index 4, told as clue 5.
    // The rule B "N" between two links of clue 3 is not told and does not split their group: the
    // three marks come out in one clause under "par l'indice 3". The rule A "O" is told, since it
    // places Emma.
    hypothese.Chaine = {
        Etape(TGenreEtape::Indice, 1, 2, 2, 1, kNon, {2}),
        Regle(kNon, 'B'),
        Etape(TGenreEtape::Indice, 1, 2, 3, 2, kOui, {2}),
        Etape(TGenreEtape::Indice, 2, 3, 4, 1, kNon, {2}),
        Regle(kOui, 'A'),
        Contradiction({4}),
    };
    // Index 4 is the rule A link; adding or removing a link before it would shift this index. The
    // new cell is Emma with 11, the place the sentence names.
    hypothese.Chaine[4].Proposition.Cellule = solveur::CelluleDe(1, 4, 4, 5);
    TEtape deux = Etape(TGenreEtape::DeuxIndices, 1, 3, 4, 2, kNon, {0, 3});
    // Only the first of the two steps has a premise, yet the merged paragraph must mention the
    // board for both.
    deux.Premisses = {{solveur::CelluleDe(1, 3, 2, 2), kNon}};
    struct TCas {
        const char* Nom;
        std::vector<TEtape> Etapes;
        std::vector<std::string> Attendus;
    };
    // Consecutive key steps that cite the same clues share a paragraph, and the rules' marks after
    // them are only counted: eight "N" and one "O" in the first row. In the second, three steps of
    // clue 4 on Zèbre merge into one plural sentence, and clue 5 opens a new paragraph although
    // Emma appears in both. When rules come before the first key step, they get a sentence of
    // their own.
    const std::vector<TCas> cas = {
        {"une étape et les règles qui en suivent",
         {Etape(TGenreEtape::IndicePlateau, 1, 1, 2, 1, kOui, {1},
                "L'indice 2, avec les marques du plateau : Bruno va avec Z\u00e8bre."),
          Regle(kNon), Regle(kNon), Regle(kNon), Regle(kNon), Regle(kNon), Regle(kNon), Regle(kNon),
          Regle(kNon), Regle(kOui, 'A')},
         {"L'indice 2, avec les marques du plateau : Bruno va avec Z\u00e8bre, et les r\u00e8gles "
          "en tirent huit \u00ab N \u00bb et un \u00ab O \u00bb.",
          "Plus d'\u00e9tape."}},
        {"un indice lu seul qui écarte trois éléments d'un même",
         {Etape(TGenreEtape::Indice, 1, 1, 2, 1, kNon, {3},
                "L'indice 4 : Bruno ne va pas avec Z\u00e8bre."),
          Etape(TGenreEtape::Indice, 1, 2, 2, 1, kNon, {3},
                "L'indice 4 : Chlo\u00e9 ne va pas avec Z\u00e8bre."),
          Etape(TGenreEtape::Indice, 1, 4, 2, 1, kNon, {3},
                "L'indice 4 : Emma ne va pas avec Z\u00e8bre."),
          Etape(TGenreEtape::Indice, 1, 4, 3, 1, kNon, {4},
                "L'indice 5 : Emma ne va pas avec Vert.")},
         {"L'indice 4 : Bruno, Chlo\u00e9 et Emma ne vont pas avec Z\u00e8bre.",
          "L'indice 5 : Emma ne va pas avec Vert.", "Plus d'\u00e9tape."}},
        {"un élément qui ne va avec aucun de trois autres, puis un oui",
         {Etape(TGenreEtape::IndicePlateau, 1, 1, 2, 1, kNon, {0}),
          Etape(TGenreEtape::IndicePlateau, 1, 1, 3, 1, kNon, {0}),
          Etape(TGenreEtape::IndicePlateau, 1, 1, 4, 1, kNon, {0}),
          Etape(TGenreEtape::IndicePlateau, 1, 2, 2, 2, kOui, {0}), Regle(kNon)},
         {"L'indice 1, avec les marques du plateau : Bruno ne va ni avec Z\u00e8bre ni avec Vert "
          "ni avec 7 ; Chlo\u00e9 va avec Chat, et les r\u00e8gles en tirent un \u00ab N \u00bb.",
          "Plus d'\u00e9tape."}},
        {"deux indices ensemble, deux fois de suite, sur le plateau",
         {deux, Etape(TGenreEtape::DeuxIndices, 1, 3, 4, 3, kNon, {0, 3})},
         {"Les indices 1 et 4 ensemble, avec les marques du plateau : Denis ne va ni avec 8 ni "
          "avec 9.",
          "Plus d'\u00e9tape."}},
        {"les règles d'abord, sur un plateau déjà marqué",
         {Regle(kNon), Regle(kNon),
          Etape(TGenreEtape::Indice, 1, 1, 2, 1, kNon, {0},
                "L'indice 1 : Bruno ne va pas avec Z\u00e8bre.")},
         {"Les r\u00e8gles tirent d'abord du plateau deux \u00ab N \u00bb.",
          "L'indice 1 : Bruno ne va pas avec Z\u00e8bre.", "Plus d'\u00e9tape."}},
        {"une hypothèse : les « N » des règles laissés de côté",
         {hypothese, Regle(kNon), Regle(kNon), Regle(kNon)},
         {"Supposons que Bruno aille avec Z\u00e8bre. Alors, par l'indice 3, Chlo\u00e9 n'irait "
          "pas avec Z\u00e8bre, Chlo\u00e9 irait avec Rouge et 7 n'irait pas avec Chien ; par les "
          "r\u00e8gles, Emma irait avec 11, ce qui contredit l'indice 5. Donc Bruno ne va pas "
          "avec Z\u00e8bre, et les r\u00e8gles en tirent trois \u00ab N \u00bb.",
          "Plus d'\u00e9tape."}},
    };
    for (const TCas& c : cas) {
        // The last argument is the board at the end of the resolution. These cases stop blocked,
        // so the starting grid serves for both.
        const auto s = solveur::Commenter(doc, Bloquee(c.Etapes), doc);
        EXPECT_EQ(Textes(s), c.Attendus) << c.Nom;
    }
}

TEST(SolutionCommentee, UneHypotheseSurLesSeulesReglesEtUneSupposee) {
    const TDocGrille doc = essais::GrilleNommee();
    // The step concludes kOui, so the supposition is the negative one, "n'aille pas".
    TEtape hypothese = Etape(TGenreEtape::Hypothese, 1, 4, 2, 1, kOui);
    hypothese.Chaine = {Regle(kNon), Regle(kNon), Contradiction({}, 'A')};
    // The text has no final full stop, which lets Commenter go on with what the rules draw from
    // the conclusion, as in the hypothesis row above.
    EXPECT_EQ(solveur::ParagrapheHypothese(doc, hypothese),
              "Supposons qu'Emma n'aille pas avec Z\u00e8bre. Les r\u00e8gles contredisent alors "
              "la r\u00e8gle A. Donc Emma va avec Z\u00e8bre");
    // A link that is itself a hypothesis is told by what it concludes.
    TEtape profonde = Etape(TGenreEtape::Profonde, 1, 1, 3, 1, kNon);
    TEtape seconde = Etape(TGenreEtape::Hypothese, 1, 2, 3, 1, kNon);
    // The inner chain rests on clue 1, which the expected sentence does not mention: only the
    // conclusion of the second supposition is told.
    seconde.Chaine = {Contradiction({0})};
    profonde.Chaine = {seconde, Contradiction({1, 2})};
    EXPECT_EQ(solveur::ParagrapheHypothese(doc, profonde),
              "Supposons que Bruno aille avec Vert. Alors, par une seconde supposition, Chlo\u00e9 "
              "n'irait pas avec Vert, ce qui contredit les indices 2 et 3. Donc Bruno ne va pas "
              "avec Vert");
}

TEST(SolutionCommentee, NombresEnLettresEtElision) {
    // The values sit where French numerals change shape: "et un" at 21 and 61, "et onze" at 71,
    // but no "et" at 81 or 91; the final s of "quatre-vingts" at 80 alone; and from 70 and 90 the
    // count goes on with ten to nineteen. 100 is expected in digits.
    const std::vector<std::pair<int, std::string>> nombres = {{1, "un"},
                                                              {8, "huit"},
                                                              {16, "seize"},
                                                              {17, "dix-sept"},
                                                              {20, "vingt"},
                                                              {21, "vingt et un"},
                                                              {33, "trente-trois"},
                                                              {61, "soixante et un"},
                                                              {70, "soixante-dix"},
                                                              {71, "soixante et onze"},
                                                              {77, "soixante-dix-sept"},
                                                              {80, "quatre-vingts"},
                                                              {81, "quatre-vingt-un"},
                                                              {91, "quatre-vingt-onze"},
                                                              {99, "quatre-vingt-dix-neuf"},
                                                              {100, "100"}};
    for (const auto& [n, lettres] : nombres) {
        EXPECT_EQ(solveur::NombreEnLettres(n), lettres) << n;
    }
    // The elision must also see an accented capital, which takes more than one byte in UTF-8, so
    // looking at a plain first letter would miss it. A name that starts with a digit takes no
    // elision.
    EXPECT_EQ(solveur::Que("In\u00e8s"), "qu'In\u00e8s");
    EXPECT_EQ(solveur::Que("\u00c9lise"), "qu'\u00c9lise");
    EXPECT_EQ(solveur::Que("Bruno"), "que Bruno");
    EXPECT_EQ(solveur::Que("25 \u20ac"), "que 25 \u20ac");
}

TEST(SolutionCommentee, LesHypothesesEnParagraphesEtLaSolutionALaFin) {
    const TDocGrille doc = essais::GrilleNommee();
    TEtape hypothese = Etape(TGenreEtape::Hypothese, 1, 4, 2, 1, kOui);
    hypothese.Chaine = {Contradiction({}, 'A')};
    // The three clue steps bear on the same cell but cite different clues, so they stay separate
    // paragraphs.
    solveur::TSolutionCommentee s = solveur::Commenter(
        doc,
        Bloquee({Etape(TGenreEtape::Indice, 1, 1, 2, 1, kNon, {0}, "Un."), hypothese,
                 Etape(TGenreEtape::Indice, 1, 1, 2, 1, kNon, {1}, "Deux."),
                 Etape(TGenreEtape::Indice, 1, 1, 2, 1, kNon, {2}, "Trois.")}),
        doc);
    const std::string texte = solveur::TexteCommente(s);
    EXPECT_EQ(texte.substr(0, 5), "Un.\n\n");
    // A blank line sets the hypothesis and the closing message apart, while ordinary paragraphs in
    // a row are divided by a single line break.
    EXPECT_NE(texte.find(".\n\nDeux.\nTrois.\n\nPlus d'\u00e9tape.\n"), std::string::npos) << texte;
    // Five paragraphs count as five lines: Un, the hypothesis, Deux, Trois and the closing
    // message. The blank lines between them are not counted.
    EXPECT_EQ(solveur::NombreLignes(s), 5);

    // A solved grid ends with each element of the first category and its partners.
    std::mt19937_64 g(3);
    const solveur::TSolution solution = essais::SolutionAleatoire(g);
    TDocGrille fin = doc;
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                essais::Poser(fin, {z, l, c}, solveur::MarqueDans(solution, {z, l, c}));
            }
        }
    }
    // A resolution without steps, so the commentary holds nothing but the final solution.
    solveur::TResolution resolue;
    resolue.Fin = solveur::TIssueEtape::Resolu;
    s = solveur::Commenter(doc, resolue, fin);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_EQ(s.Paragraphes.size(), 1U);
    const std::string& derniere = s.Paragraphes.back().Texte;
    // Nineteen bytes end just after "av"; this stretch is plain ASCII, so the cut cannot split a
    // character.
    EXPECT_EQ(derniere.substr(0, 19), "Solution : Bruno av");
    // The partners come from a drawn solution, so the test looks for each name in the sentence
    // instead of a fixed text.
    for (int r = 1; r <= kNombreRubriques; ++r) {
        for (int e = 1; e <= kNombreElements; ++e) {
            EXPECT_NE(derniere.find(solveur::NomElement(doc, r, e)), std::string::npos) << derniere;
        }
    }
}

// The key steps of a resolution: the indexes of the steps the rules do not give.
std::vector<std::size_t> EtapesCles(const solveur::TResolution& r) {
    // The indexes come out in increasing order, the order in which the paragraphs must tell them.
    std::vector<std::size_t> cles;
    for (std::size_t k = 0; k < r.Etapes.size(); ++k) {
        if (r.Etapes[k].Genre != TGenreEtape::Regle) {
            cles.push_back(k);
        }
    }
    return cles;
}

// Every key step is told, in order, each in a paragraph that names its two
// elements; a hypothesis in a paragraph of its own.
void ExigerToutesLesEtapesCles(const TDocGrille& doc, const solveur::TResolution& r,
                               const solveur::TSolutionCommentee& s, const std::string& ou) {
    // Gathers the step indexes from paragraph to paragraph. They index r.Etapes, so s must be the
    // commentary made from this same r.
    std::vector<std::size_t> dites;
    for (const auto& p : s.Paragraphes) {
        for (const std::size_t k : p.Etapes) {
            dites.push_back(k);
            const TEtape& e = r.Etapes[k];
            const solveur::TPaire paire = solveur::PaireDe(e.Proposition.Cellule);
            for (const std::string& nom : {solveur::NomElement(doc, paire.A, paire.a),
                                           solveur::NomElement(doc, paire.B, paire.b)}) {
                EXPECT_NE(p.Texte.find(nom), std::string::npos) << ou << p.Texte;
            }
            const bool hypothese =
                e.Genre == TGenreEtape::Hypothese || e.Genre == TGenreEtape::Profonde;
            EXPECT_EQ(p.Hypothese, hypothese) << ou << p.Texte;
            if (hypothese) {
                EXPECT_EQ(p.Etapes.size(), 1U) << ou << p.Texte;
            }
        }
        // French puts no space before a comma, so this pair would show that an empty piece was
        // joined into the sentence.
        EXPECT_EQ(p.Texte.find(" ,"), std::string::npos) << ou << p.Texte;
        // TexteCommente lays the paragraphs out with line breaks, so a paragraph must not hold one
        // of its own.
        EXPECT_EQ(p.Texte.find('\n'), std::string::npos) << ou << p.Texte;
    }
    // Equality of the two lists rules out a step forgotten, told twice, told out of order, or
    // given by a rule.
    EXPECT_EQ(dites, EtapesCles(r)) << ou;
}

TEST(SolutionCommentee, LesGrillesDeForceQuatreEnDixAQuaranteLignes) {
    const auto& themes = generateur::Themes();
    int dansLesBornes = 0;
    int grilles = 0;
    for (std::uint64_t graine = 1; graine <= 24; ++graine) {
        // The remainder keeps the index in range and goes round the themes again when there are
        // fewer of them than seeds.
        const auto& theme = themes[graine % themes.size()];
        const generateur::TGrilleGeneree grille = generateur::Generer(theme, 4, graine);
        indices::TIndicesRetenus retenus;
        retenus.Indices = grille.Indices;
        for (std::size_t k = 0; k < grille.Indices.size(); ++k) {
            // Numeros runs parallel to Indices and counts from 1, the numbering the sentences use.
            retenus.Numeros.push_back(static_cast<int>(k) + 1);
        }
        // Resoudre works on the copy, so the generated document still holds the starting board
        // when Commenter needs both.
        TDocGrille copie = grille.Document;
        const solveur::TResolution r = solveur::Resoudre(copie, grille.Indices, TRegles{});
        const solveur::TSolutionCommentee s = solveur::Commenter(grille.Document, r, copie);
        const std::string ou = "graine " + std::to_string(graine) + " : ";
        ExigerToutesLesEtapesCles(grille.Document, r, s, ou);
        EXPECT_EQ(s.Fin, solveur::TIssueEtape::Resolu) << ou;
        // SolutionCommentee takes only the document and the retained clues; its text must match
        // the one built here step by step.
        EXPECT_EQ(solveur::TexteCommente(s),
                  solveur::TexteCommente(solveur::SolutionCommentee(grille.Document, retenus)))
            << ou;
        const int lignes = solveur::NombreLignes(s);
        // The conditional binds more loosely than &&, so this adds 1 when both bounds hold and 0
        // otherwise.
        dansLesBornes += lignes >= 10 && lignes <= 40 ? 1 : 0;
        ++grilles;
        // The helper's checks are not fatal, so without this test the loop would go on to the next
        // seed and pile up reports.
        if (HasFailure()) {
            return;
        }
    }
    // Most of them: a puzzle may need a few more lines than usual.
    EXPECT_GE(dansLesBornes * 5, grilles * 4) << dansLesBornes << " sur " << grilles;
}

TEST(SolutionCommentee, ChaqueEtapeCleDesEnigmesAuHasard) {
    int hypotheses = 0;
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        std::mt19937_64 g(graine);
        const solveur::TSolution solution = essais::SolutionAleatoire(g);
        auto liste = essais::IndicesJusquAUne(g, solution, 60);
        // A count limited to 2 is enough to tell a single solution from several. Seeds whose clues
        // do not settle the grid are skipped.
        if (solveur::CompterSolutions(essais::GrilleNommee(), liste, 2).Nombre != 1) {
            continue;
        }
        // Reduced only after the check above, so the work starts from a list known to have one
        // solution.
        liste = essais::Reduire(liste);
        const TDocGrille doc = essais::GrilleNommee();
        TDocGrille copie = doc;
        const solveur::TResolution r = solveur::Resoudre(copie, liste, TRegles{});
        const solveur::TSolutionCommentee s = solveur::Commenter(doc, r, copie);
        // Unlike the test before it, this one does not require the resolution to reach the end: it
        // checks that the steps found are told.
        ExigerToutesLesEtapesCles(doc, r, s, "graine " + std::to_string(graine) + " : ");
        for (const auto& p : s.Paragraphes) {
            // Added up over all the seeds, since a single puzzle may need no hypothesis.
            hypotheses += p.Hypothese ? 1 : 0;
        }
        if (HasFailure()) {
            return;
        }
    }
    // The seeds reach hypotheses, so their paragraphs are checked too.
    EXPECT_GT(hypotheses, 0);
}

}  // namespace
}  // namespace amarovelis
