// A clue's play line read back to the same clue and written again the same,
// its sentence in the grid's names, and what the line or the grid refuses.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Aides.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Phrase.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;
using indices::LireLigneJeu;
using indices::TIndiceGrille;

// Category 4 of the test grid, "Âge >", is the ordered one.
struct TCasLigne {
    // Tab-separated fields: the kind of clue, then its values. An element is written c.e, its
    // category and its rank there, both from 1: 2.3 is the third animal, Zèbre.
    const char* ligne;
    const char* phrase;
};

// Each line must read, come back as the same text, give its sentence and be accepted by the grid.
// Comparing the text as well as the sentence catches two lines that would read to one clue.
TEST(LigneIndice, LigneEtPhraseFontLAllerRetour) {
    // In "chrono" the ordered category comes first, then three elements with a distance between
    // each two, "?" leaving it open. In "ecart" the gap comes before the category; "petit" puts
    // the first element earlier, "inconnu" leaves the order open, so with "?" only different
    // places remain. In "oubien" the first element goes with exactly one of the next two.
    const TCasLigne cas[] = {
        {"vraifaux\t1.2\tO\t2.3", "Animal de \"Bruno\" est \"Zèbre\"."},
        {"vraifaux\t1.5\tN\t3.1", "Couleur de \"Émile\" n'est pas \"Rouge\"."},
        {"vraifaux\t2.3\t<\t4.5", "Âge de \"Zèbre\" est plus petit que \"10\"."},
        {"vraifaux\t3.2\t>\t4.1", "Âge de \"Vert\" est plus grand que \"6\"."},
        {"chrono\t4\t1.2\t?\t2.3\t2\t3.2",
         "Dans Âge >, Bruno vient avant Zèbre, et Zèbre deux places avant Vert."},
        {"chrono\t4\t1.3\t1\t4.2\t?\t2.5",
         "Dans Âge >, Chloé vient juste avant 7, et 7 avant Panda."},
        {"ecart\t2\t4\t1.2\t3.2\tpetit", "Dans Âge >, Bruno vient deux places avant Vert."},
        {"ecart\t?\t4\t1.5\t2.1\tpetit", "Dans Âge >, Émile vient avant Lion."},
        {"ecart\t1\t4\t1.2\t3.2\tinconnu",
         "Dans Âge >, Bruno et Vert sont à une place l'un de l'autre."},
        {"ecart\t?\t4\t1.2\t3.2\tinconnu",
         "Dans Âge >, Bruno et Vert sont à des places différentes."},
        {"oubien\t1.2\t2.3\t3.2", "Bruno va avec Zèbre ou avec Vert, pas avec les deux."},
        {"oubien\t4.1\t1.5\t1.3", "6 va avec Émile ou avec Chloé, pas avec les deux."},
    };
    const TDocGrille doc = NouvelleGrille();
    for (const TCasLigne& c : cas) {
        const indices::TLectureIndice lu = LireLigneJeu(c.ligne);
        // The streamed text is worked out only when the check fails, hence only when the variant
        // holds the message; otherwise this std::get would throw.
        ASSERT_TRUE(std::holds_alternative<TIndiceGrille>(lu))
            << c.ligne << " : " << std::get<std::string>(lu);
        const TIndiceGrille& indice = std::get<TIndiceGrille>(lu);
        EXPECT_EQ(indices::LigneJeu(indice), c.ligne);
        EXPECT_EQ(indices::Phrase(indice, doc), c.phrase) << c.ligne;
        // No value means that the grid has no objection.
        EXPECT_EQ(indices::VerifierIndice(indice, doc), std::nullopt) << c.ligne;
    }
}

struct TCasErreur {
    const char* ligne;
    const char* message;  // a part of it
};

// These refusals come from the line alone, before any grid is involved. With no shape given the
// limits are those of 4 x 5, so 5.1 and 1.6 are each one step too far, and 3.0 shows that ranks
// start at 1.
TEST(LigneIndice, LigneMalFormeeDitPourquoi) {
    const TCasErreur cas[] = {
        {"vraifaux\t1.2\tX\t2.1", "relation « X » : O, N, < ou > attendu"},
        {"vraifaux\t5.1\tO\t2.1", "élément « 5.1 » : c.e attendu"},
        {"vraifaux\t1.6\tO\t2.1", "élément « 1.6 » : c.e attendu"},
        {"vraifaux\t1.2\tO", "vraifaux attend trois champs"},
        {"chrono\t5\t1.1\t?\t2.1\t?\t3.1", "rubrique « 5 » : 1 à 4 attendu"},
        {"chrono\t4\t1.1\t3\t2.1\t?\t3.1", "distance « 3 » : ?, 1 ou 2 attendu"},
        {"ecart\t5\t4\t1.2\t3.2\tpetit", "écart « 5 » : 1 à 4 ou ? attendu"},
        {"ecart\t1\t5\t1.2\t3.2\tpetit", "elle n'existe pas"},
        {"ecart\t1\t4\t1.2\t9.2\tpetit", "élément « 9.2 »"},
        {"ecart\t1\t4\t1.2\t3.2\tgrand", "sens « grand » : petit ou inconnu attendu"},
        {"oubien\t1.2\t1.3\t2.1", "X doit être d'une autre rubrique que A et que B"},
        {"oubien\t1.2\t2.3\t1.1", "X doit être d'une autre rubrique que A et que B"},
        {"oubien\t1.2\t2.3\t2.3", "A et B doivent être deux éléments différents"},
        {"oubien\t1.2\t2.3\t3.0", "élément « 3.0 »"},
        {"oubien\t1.2\t2.3", "oubien attend trois champs"},
        {"paire\t1.2", "vraifaux, chrono, ecart ou oubien attendu"},
    };
    for (const TCasErreur& c : cas) {
        const indices::TLectureIndice lu = LireLigneJeu(c.ligne);
        ASSERT_TRUE(std::holds_alternative<std::string>(lu)) << c.ligne;
        // Only a part of the message is compared, which leaves the rest of its wording free to
        // change.
        EXPECT_NE(std::get<std::string>(lu).find(c.message), std::string::npos)
            << c.ligne << " : " << std::get<std::string>(lu);
    }
}

// The lines here are well formed and must read; it is VerifierIndice, which knows the names, that
// turns them down.
TEST(LigneIndice, GrilleRefuseCeQuElleNePeutDire) {
    TDocGrille doc = NouvelleGrille();
    // An element without a name cannot be put into a sentence, so each kind of clue that mentions
    // 3.5 is refused, whatever the place of the field.
    doc.Element(3, 5) = "";
    doc.Rubrique(3) = "Animal";  // the same name as category 2
    const TCasErreur cas[] = {
        {"vraifaux\t1.2\t<\t2.1", "la rubrique 2 « Animal » n'est pas ordonnée"},
        {"vraifaux\t1.2\tO\t1.3", "la rubrique 1 « Prénom » deux fois"},
        {"vraifaux\t2.2\tO\t3.3", "portent le même nom"},
        {"chrono\t2\t1.1\t?\t2.1\t?\t4.1", "la rubrique 2 « Animal » n'est pas ordonnée"},
        {"chrono\t4\t1.1\t?\t2.1\t?\t3.5", "l'élément 3.5 n'a pas de nom"},
        {"ecart\t1\t2\t1.2\t4.3\tpetit", "« Animal » n'est pas ordonnée"},
        {"ecart\t1\t4\t1.2\t3.5\tinconnu", "l'élément 3.5 n'a pas de nom"},
        {"oubien\t1.2\t2.3\t3.5", "l'élément 3.5 n'a pas de nom"},
    };
    for (const TCasErreur& c : cas) {
        const indices::TLectureIndice lu = LireLigneJeu(c.ligne);
        ASSERT_TRUE(std::holds_alternative<TIndiceGrille>(lu)) << c.ligne;
        const auto message = indices::VerifierIndice(std::get<TIndiceGrille>(lu), doc);
        ASSERT_TRUE(message.has_value()) << c.ligne;
        EXPECT_NE(message->find(c.message), std::string::npos) << c.ligne << " : " << *message;
    }
}

// The fields are bound by the grid's shape: a 6 x 8 grid has a category 6,
// an element 8 and gaps up to 7; a 3 x 4 grid none of them.
TEST(LigneIndice, LesChampsSuiventLaFormeDeLaGrille) {
    struct TCas {
        const char* ligne;
        TForme forme;
        const char* message;  // empty when the line reads
    };
    // A gap goes up to one less than the number of elements: 8 elements allow 7, while 4 allow 3
    // and so refuse 4. "chrono" accepts category 5 on 5 x 6 and refuses 6.
    const TCas cas[] = {
        {"vraifaux\t6.8\tN\t1.1", TForme(6, 8), ""},
        {"ecart\t7\t6\t1.8\t2.1\tpetit", TForme(6, 8), ""},
        {"chrono\t5\t1.1\t?\t2.1\t?\t3.1", TForme(5, 6), ""},
        {"vraifaux\t4.1\tN\t1.1", TForme(3, 4), "rubrique de 1 à 3 et élément de 1 à 4"},
        {"oubien\t1.5\t2.1\t3.1", TForme(3, 4), "élément « 1.5 »"},
        {"ecart\t4\t3\t1.2\t2.1\tpetit", TForme(3, 4), "écart « 4 » : 1 à 3 ou ? attendu"},
        {"chrono\t6\t1.1\t?\t2.1\t?\t3.1", TForme(5, 6), "rubrique « 6 » : 1 à 5 attendu"},
        {"vraifaux\t6.9\tN\t1.1", TForme(6, 8), "élément « 6.9 »"},
    };
    for (const TCas& c : cas) {
        // The shape is handed to the reader, whose messages must quote the limits of that shape
        // and not those of 4 x 5.
        const indices::TLectureIndice lu = LireLigneJeu(c.ligne, c.forme);
        if (*c.message == '\0') {
            EXPECT_TRUE(std::holds_alternative<TIndiceGrille>(lu)) << c.ligne;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(lu)) << c.ligne;
            EXPECT_NE(std::get<std::string>(lu).find(c.message), std::string::npos)
                << c.ligne << " : " << std::get<std::string>(lu);
        }
    }
}

// A clue made for a larger grid is refused by a smaller one before any of
// its names is read.
TEST(LigneIndice, UneGrillePlusPetiteRefuseLIndiceDUneAutre) {
    // A 4 x 5 grid, smaller in both directions than the shape the lines are read with.
    const TDocGrille doc = NouvelleGrille();
    const TCasErreur cas[] = {
        {"vraifaux\t5.1\tN\t1.1", "l'élément 5.1 n'existe pas dans cette grille"},
        {"oubien\t1.6\t2.1\t3.1", "l'élément 1.6 n'existe pas dans cette grille"},
        {"chrono\t6\t1.1\t?\t2.1\t?\t3.1", "la rubrique 6 n'existe pas dans cette grille"},
        {"ecart\t6\t4\t1.1\t2.1\tpetit", "l'écart 6 dépasse ceux de cette grille (1 à 4)"},
    };
    for (const TCasErreur& c : cas) {
        // Read as 6 x 8, so that the line passes and the refusal can only come from the check
        // against the grid. The gap of 6 is fine among 8 elements but more than the 4 possible
        // among 5.
        const indices::TLectureIndice lu = LireLigneJeu(c.ligne, TForme(6, 8));
        ASSERT_TRUE(std::holds_alternative<TIndiceGrille>(lu)) << c.ligne;
        const auto message = indices::VerifierIndice(std::get<TIndiceGrille>(lu), doc);
        // Has to stop the test when there is no message, as the next check dereferences it.
        ASSERT_TRUE(message.has_value()) << c.ligne;
        EXPECT_NE(message->find(c.message), std::string::npos) << c.ligne << " : " << *message;
    }
}

}  // namespace
}  // namespace amarovelis
