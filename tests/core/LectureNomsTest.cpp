// The grid's names found in sentences: endings, longest name, numbers in
// words, and a name shared by two categories.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "lecture/Noms.hpp"
#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {
namespace {

// Each name found as "r.e:words", the words as written in the text.
std::string Trouves(const TRepertoireNoms& repertoire, std::string_view texte) {
    // The offsets used below count bytes of texte, so the words must be cut from this same text. A
    // folded copy would not do: "é" takes two bytes and its folded "e" one.
    const std::vector<TMot> mots = Decouper(texte);
    std::string resultat;
    for (const TNomTrouve& trouve : repertoire.Trouver(mots)) {
        const std::size_t debut = mots[trouve.Debut].Debut;
        // Fin of a found name is one past its last word, hence the - 1. In "à 7h30" the words are
        // à, 7, h and 30, and the name covers words 1 to 4 exclusive. Its bytes run from 3 to 7,
        // as "à" takes two, which gives "7h30".
        const std::size_t fin = mots[trouve.Fin - 1].Fin;
        resultat += (resultat.empty() ? "" : " ") + std::to_string(trouve.Rubrique) + "." +
                    std::to_string(trouve.Element) + ":" +
                    std::string(texte.substr(debut, fin - debut));
    }
    return resultat;
}

struct TCas {
    std::string_view Texte;
    std::string_view Trouves;
};

// A failed sentence does not stop the ones after it, and its text is printed to identify it. An
// expected "" means that no name may be found.
void Verifier(const TRepertoireNoms& repertoire, const std::vector<TCas>& cas) {
    for (const TCas& c : cas) {
        EXPECT_EQ(Trouves(repertoire, c.Texte), c.Trouves) << c.Texte;
    }
}

TEST(LectureNoms, LesAccentsLaCasseEtLesAccords) {
    const TRepertoireNoms repertoire({
        {1, 1, "Inès"},
        {1, 2, "Zoé"},
        {2, 1, "bleu"},
        {2, 2, "Premier"},
        {2, 3, "sportif"},
        {2, 4, "Heureux"},
        {2, 5, "cheval"},
        {2, 6, "boulanger"},
        {2, 7, "Tulipe"},
        {2, 8, "chapeau"},
    });
    // The last sentence sets the limit of the endings: "bleuté" and "chevalier" merely begin like
    // "bleu" and "cheval" and must give nothing. The hyphen of "premiers-nés" separates two words,
    // so "premiers" is found alone.
    Verifier(repertoire,
             {
                 {"INES et zoe", "1.1:INES 1.2:zoe"},
                 {"La robe bleue", "2.1:bleue"},
                 {"les bleus, les bleues", "2.1:bleus 2.1:bleues"},
                 {"la première", "2.2:première"},
                 {"les premières", "2.2:premières"},
                 {"sportive, sportives, sportifs", "2.3:sportive 2.3:sportives 2.3:sportifs"},
                 {"heureuse, heureuses", "2.4:heureuse 2.4:heureuses"},
                 {"les chevaux", "2.5:chevaux"},
                 {"la boulangère", "2.6:boulangère"},
                 {"des tulipes", "2.7:tulipes"},
                 {"les chapeaux", "2.8:chapeaux"},
                 {"bleuté, chevalier, premiers-nés", "2.2:premiers"},
             });
}

TEST(LectureNoms, UnNomFemininSeTrouveAuMasculin) {
    const TRepertoireNoms repertoire({{1, 1, "Bleue"}, {1, 2, "Verte"}, {1, 3, "Rose"}});
    // The ending is also undone on the name's side: "Verte" must match "verts", which is both
    // masculine and plural. "rosier" shows that sharing the first letters of "Rose" is not enough.
    Verifier(repertoire, {{"un bleu et des verts", "1.1:bleu 1.2:verts"}, {"rosier", ""}});
}

TEST(LectureNoms, LeNomLePlusLongPasseDAbord) {
    const TRepertoireNoms repertoire({
        {1, 1, "football"},
        {1, 2, "football américain"},
        {2, 1, "7 h"},
        {2, 2, "7 h 30"},
        {3, 1, "rouge"},
        {3, 2, "rouge et noir"},
        {3, 3, "noir"},
    });
    // Words taken by a longer name are not offered again to a shorter one, so "7 h 30" does not
    // also report "7 h". The longer name needs its words in sequence: the "le" inside "rouge et le
    // noir" breaks "rouge et noir", and the two short names are found instead.
    Verifier(repertoire, {
                             {"le football américain", "1.2:football américain"},
                             {"le football, puis l'américain", "1.1:football"},
                             {"à 7h30", "2.2:7h30"},
                             {"à 7 h 30 ou à 7 h", "2.2:7 h 30 2.1:7 h"},
                             {"à sept heures trente", "2.2:sept heures trente"},
                             {"à sept heures", "2.1:sept heures"},
                             {"le rouge et noir", "3.2:rouge et noir"},
                             {"le rouge et le noir", "3.1:rouge 3.3:noir"},
                         });
}

TEST(LectureNoms, LesHeuresCommeOnLesDit) {
    const TRepertoireNoms repertoire({
        {1, 1, "7 h"},
        {1, 2, "7 h 15"},
        {1, 3, "7 h 30"},
        {1, 4, "7 h 45"},
        {1, 5, "12 h"},
        {1, 6, "12 h 30"},
        {1, 7, "0 h"},
        {1, 8, "8 h 20"},
    });
    // Quarters are computed, not just read: "huit heures moins le quart" is 8 h less 15 minutes,
    // so it must find "7 h 45". In "sept heures et des poussières" the "et" leads to no minutes,
    // so the match falls back to "7 h" and its span stops before "et".
    Verifier(repertoire, {
                             {"sept heures et quart", "1.2:sept heures et quart"},
                             {"sept heures et demie", "1.3:sept heures et demie"},
                             {"huit heures moins le quart", "1.4:huit heures moins le quart"},
                             {"7h45", "1.4:7h45"},
                             {"à midi, à midi et demi", "1.5:midi 1.6:midi et demi"},
                             {"à minuit", "1.7:minuit"},
                             {"huit heures vingt", "1.8:huit heures vingt"},
                             {"sept heures et des poussières", "1.1:sept heures"},
                         });
}

TEST(LectureNoms, UnNomChiffreSeTrouveEnLettres) {
    const TRepertoireNoms repertoire({
        {1, 1, "7 ans"},
        {1, 2, "25 ans"},
        {1, 3, "5 ans"},
        {2, 1, "10 €"},
        {2, 2, "25 000 $"},
        {3, 1, "2019"},
        {3, 2, "1er"},
        {4, 1, "30 min"},
    });
    // A number counts as a whole: "vingt-cinq ans" is 25 and must not find "5 ans" through its
    // last words, and "25 $" must not find "25 000 $". Units match in words too, so "€" answers to
    // "euros" and "min" to "minutes".
    Verifier(repertoire, {
                             {"Il a sept ans", "1.1:sept ans"},
                             {"à 7 ans", "1.1:7 ans"},
                             {"vingt-cinq ans", "1.2:vingt-cinq ans"},
                             {"25 ans", "1.2:25 ans"},
                             {"cinq ans", "1.3:cinq ans"},
                             {"10€, dix euros", "2.1:10€ 2.1:dix euros"},
                             {"vingt-cinq mille dollars", "2.2:vingt-cinq mille dollars"},
                             {"25 000 $ de plus, 25 $", "2.2:25 000 $"},
                             {"en deux mille dix-neuf", "3.1:deux mille dix-neuf"},
                             {"en 2019", "3.1:2019"},
                             {"le premier", "3.2:premier"},
                             {"trente minutes", "4.1:trente minutes"},
                         });
}

TEST(LectureNoms, UnNomEnLettresSeTrouveEnChiffres) {
    const TRepertoireNoms repertoire({
        {1, 1, "premier"},
        {1, 2, "deuxième"},
        {1, 3, "troisième"},
        {2, 1, "vingt-cinq ans"},
        {3, 1, "Neuf"},
    });
    // "Neuf" is both an adjective and the number 9, so "neuves" and "9" both find it. "dix-neuf"
    // must find nothing, although the hyphen splits it and leaves "neuf" as a word: it reads as
    // 19.
    Verifier(repertoire, {
                             {"le 1er, la 2e et le 3ème", "1.1:1er 1.2:2e 1.3:3ème"},
                             {"la première et la seconde", "1.1:première 1.2:seconde"},
                             {"25 ans, vingt-cinq ans", "2.1:25 ans 2.1:vingt-cinq ans"},
                             {"neuves et 9", "3.1:neuves 3.1:9"},
                             {"dix-neuf", ""},
                         });
}

TEST(LectureNoms, UnNomDeDeuxRubriquesDonneLesDeux) {
    const TRepertoireNoms repertoire({
        {1, 1, "Rose"},
        {2, 4, "rose"},
        {3, 2, "Lyon"},
    });
    const std::vector<TMot> mots = Decouper("Rose habite Lyon");
    const std::vector<TNomTrouve> trouves = repertoire.Trouver(mots);
    // Each entry is first word, word after the last, category, element. The two entries for "Rose"
    // share the span 0 to 1, and the vector comparison also fixes their order, category 1 before
    // category 2.
    const std::vector<TNomTrouve> attendus = {
        {0, 1, 1, 1},
        {0, 1, 2, 4},
        {2, 3, 3, 2},
    };
    EXPECT_EQ(trouves, attendus);
}

TEST(LectureNoms, LesNomsDeLaGrilleEnUtf8) {
    TDocGrille doc;
    doc.Forme = TForme(3, 4);
    // The trailing blank is deliberate: the name must come back as "Inès", without it.
    doc.Element(1, 1) = *Utf8VersCp1252("Inès ");
    doc.Element(2, 3) = *Utf8VersCp1252("Œillet");
    doc.Element(3, 4) = "10 \x80";  // Windows-1252 for the euro sign
    const std::vector<TNomGrille> noms = NomsDeGrille(doc);
    // Only three of the twelve elements are filled, so empty ones must give no name. The check is
    // an ASSERT because the lines below index the list.
    ASSERT_EQ(noms.size(), 3u);
    EXPECT_EQ(noms[0].Nom, "Inès");
    EXPECT_EQ(noms[1].Rubrique, 2);
    EXPECT_EQ(noms[1].Element, 3);
    EXPECT_EQ(noms[1].Nom, "Œillet");
    EXPECT_EQ(noms[2].Nom, "10 €");
    // "oeillets" finds "Œillet" through the folding of "Œ" into "oe" and the plural ending.
    Verifier(TRepertoireNoms(noms),
             {{"ines, oeillets et dix euros", "1.1:ines 2.3:oeillets 3.4:dix euros"}});
}

}  // namespace
}  // namespace amarovelis::lecture
