/*
 * Puts a generated puzzle through the solver in several ways and checks that the answers agree
 * with each other and with the solution it was drawn from. VerifierGrille compares the Force
 * digit, then runs the clue checks, which count solutions and read the sentences, and the
 * resolution checks, which replay the board step by step. Each replay gets its own copy of the
 * document, since the step finder writes its marks into the board it is given. A fatal assertion
 * leaves only the function it is in, so a failure in the clue checks does not stop the resolution
 * checks.
 */
#include "Verifications.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.hpp"
#include "Marquage.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Estimation.hpp"
#include "generateur/Note.hpp"
#include "indices/Phrase.hpp"
#include "solveur/Raisonnement.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis::generateur::essais {

namespace {

using indices::TElementIndice;
using TIndices = std::vector<indices::TIndiceGrille>;

// As a set, an element the solver lists twice counts once, so the count tested in VerifierPhrases
// is 0 or 1.
std::set<TElementIndice> ElementsDe(const indices::TIndiceGrille& indice) {
    const std::vector<TElementIndice> elements = solveur::ElementsDe(indice);
    return {elements.begin(), elements.end()};
}

// UTF-8 bytes of letters and digits: a name is whole when neither side
// continues it.
bool Lettre(char c) {
    // Where char is signed, the bytes of an accented letter are negative and would fail the test
    // against 0x80 without this cast. É is 0xC3 0x89 in UTF-8, and both bytes count as letters.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Tries the occurrences in turn, since an early one may sit inside a longer word while a later one
// stands alone. For "10" in "100 et 10", the match at 0 is followed by a 0 and refused; the one at
// 7 ends the phrase and is accepted.
bool NommeDans(std::string_view phrase, std::string_view nom) {
    for (std::size_t p = phrase.find(nom); p != std::string_view::npos;
         p = phrase.find(nom, p + 1)) {
        // The bounds are tested first, so a match at either end of the phrase has no neighbour
        // there and no byte outside is read.
        const bool avant = p > 0 && Lettre(phrase[p - 1]);
        const bool apres = p + nom.size() < phrase.size() && Lettre(phrase[p + nom.size()]);
        if (!avant && !apres) {
            return true;
        }
    }
    return false;
}

void VerifierPhrases(const TGrilleGeneree& grille) {
    const TDocGrille& doc = grille.Document;
    std::string attendu;
    for (std::size_t k = 0; k < grille.Indices.size(); ++k) {
        const std::string phrase = indices::Phrase(grille.Indices[k], doc);
        const std::set<TElementIndice> siens = ElementsDe(grille.Indices[k]);
        for (int r = 1; r <= doc.NombreRubriques(); ++r) {
            for (int e = 1; e <= doc.NombreElements(); ++e) {
                const std::string nom = indices::NomElement(doc, {r, e});
                // The equality works both ways: an element of the clue missing from the sentence
                // fails, and so does a foreign one named in it.
                EXPECT_EQ(NommeDans(phrase, nom), siens.count({r, e}) == 1)
                    << nom << " dans « " << phrase << " »";
            }
        }
        attendu += (k == 0 ? "" : "\r\n") + std::to_string(k + 1) + ". " + phrase;
    }
    // Every sentence is in a memo, whole: a memo cut at its 255 bytes would
    // lose the end of one.
    std::string memos;
    for (int i = 1; i <= kNombreIndices; ++i) {
        // The size is taken before conversion, on the Cp1252 bytes the memo stores; the same text
        // can be longer in UTF-8.
        EXPECT_LE(doc.Indice(i).size(), TIndice::capacite);
        // An empty memo adds no separator, so the joined text does not depend on how many memos
        // are used.
        if (!doc.Indice(i).empty()) {
            memos += (memos.empty() ? "" : "\r\n") + Cp1252VersUtf8(doc.Indice(i));
        }
    }
    EXPECT_EQ(memos, attendu);
}

// No clue can go: a clue that repeated another or followed from a single
// other one could, since the others would still fix the solution.
void VerifierMinimal(const TDocGrille& plateau, const TIndices& indices) {
    // Relies on the full list having exactly one solution, which VerifierIndices asserts before
    // calling this.
    for (std::size_t k = 0; k < indices.size(); ++k) {
        TIndices sans = indices;
        sans.erase(sans.begin() + static_cast<std::ptrdiff_t>(k));
        // Dropping a clue cannot lose the known solution, so at least one remains; reaching the
        // limit of 2 proves that uniqueness went with the clue.
        EXPECT_EQ(solveur::CompterSolutions(plateau, sans, 2).Nombre, 2) << "indice " << k + 1;
    }
}

}  // namespace

// Tests run from the hardest reasoning down and the first match decides, so four pairs give 4 only
// if no hypothesis was needed. An empty list of steps gives 1.
int ForceSelonDefinition(const std::vector<solveur::TEtape>& etapes) {
    using solveur::TGenreEtape;
    // Steps are counted by Niveau, whereas the links of a chain are sorted by Genre below.
    const auto nombre = [&](TGenreEtape genre) {
        return std::count_if(etapes.begin(), etapes.end(),
                             [genre](const solveur::TEtape& e) { return e.Niveau == genre; });
    };
    // Links that are not the rules', those of a hypothesis within included.
    const std::function<int(const solveur::TEtape&)> maillons = [&](const solveur::TEtape& e) {
        int n = 0;
        for (const solveur::TEtape& m : e.Chaine) {
            // A rule link adds nothing itself, but its own chain is still walked. A chain of one
            // rule, one deduction and one hypothesis holding two deductions gives 0 + 1 + 1 + 2 =
            // 4, one short of a long chain.
            n += (m.Genre == TGenreEtape::Regle ? 0 : 1) + maillons(m);
        }
        return n;
    };
    if (nombre(TGenreEtape::Elimination) > 0) {
        return 8;
    }
    const bool longue = std::any_of(etapes.begin(), etapes.end(), [&](const solveur::TEtape& e) {
        return e.Niveau == TGenreEtape::Hypothese && maillons(e) >= 5;
    });
    if (nombre(TGenreEtape::Profonde) > 0 || longue) {
        return 7;
    }
    if (nombre(TGenreEtape::Hypothese) > 0) {
        return 6;
    }
    const auto paires = nombre(TGenreEtape::DeuxIndices);
    if (paires >= 6) {
        return 5;
    }
    if (paires >= 3) {
        return 4;
    }
    if (paires > 0 || nombre(TGenreEtape::Deduction) > 0) {
        return 3;
    }
    return nombre(TGenreEtape::IndicePlateau) > 0 ? 2 : 1;
}

void VerifierIndices(const TGrilleGeneree& grille, const TTheme& theme, std::uint64_t graine) {
    const TDocGrille& doc = grille.Document;
    EXPECT_EQ(Cp1252VersUtf8(doc.Titre), TitreGenere(theme, graine));
    EXPECT_EQ(doc.NombreCoups(), 0);
    ASSERT_FALSE(grille.Indices.empty());
    for (const indices::TIndiceGrille& indice : grille.Indices) {
        EXPECT_TRUE(solveur::Satisfait(indice, grille.Solution));
    }
    // The blank board, without the generator's own marks: the solver alone.
    const solveur::TComptage comptage = solveur::CompterSolutions(doc, grille.Indices, 2);
    // Fatal, because the next line reads the first solution and there may be none.
    ASSERT_EQ(comptage.Nombre, 1);
    EXPECT_EQ(comptage.Solutions[0], grille.Solution);
    VerifierMinimal(doc, grille.Indices);
    VerifierPhrases(grille);
}

void VerifierResolution(const TGrilleGeneree& grille, std::optional<int> force) {
    TDocGrille plateau = grille.Document;
    TRegles regles;
    // The three replays share these rules; with different ones their steps could not be compared
    // one for one.
    regles.DeduireOui = regles.BarrerLigneColonne = regles.ReporterNonZones = true;
    const solveur::TResolution resolution = solveur::Resoudre(plateau, grille.Indices, regles);
    // The comparisons that follow need a finished board, so an unfinished one stops here with the
    // solver's message.
    ASSERT_EQ(resolution.Fin, solveur::TIssueEtape::Resolu) << resolution.Message;
    const int n = plateau.NombreElements();
    for (int z = 1; z <= plateau.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TCellule cellule{z, l, c};
                EXPECT_EQ(plateau.Case(cellule), solveur::MarqueDans(grille.Solution, cellule));
            }
        }
    }
    // Each step holds in the solution, and its certificate checks.
    for (std::size_t i = 0; i < resolution.Etapes.size(); ++i) {
        const solveur::TEtape& etape = resolution.Etapes[i];
        EXPECT_EQ(etape.Proposition.Marque,
                  solveur::MarqueDans(grille.Solution, etape.Proposition.Cellule))
            << "étape " << i + 1 << " : " << etape.Proposition.Explication;
        EXPECT_TRUE(solveur::VerifierEtape(grille.Document.Forme, etape, grille.Indices))
            << "étape " << i + 1 << " : " << etape.Proposition.Explication;
    }
    const int obtenue = ForceDeNote(NoterEtapes(resolution.Etapes));
    EXPECT_EQ(ForceSelonDefinition(resolution.Etapes), obtenue);
    if (force) {
        EXPECT_EQ(obtenue, *force);
    }
    // The quick readings the generator sorts its draws with agree with the
    // step finder.
    EXPECT_EQ(ResoluParIndicesLusSeuls(grille.Document, grille.Indices), obtenue == 1);
    EXPECT_EQ(ResoluParIndicesSeuls(grille.Document, grille.Indices), obtenue <= 2);
    // Each quick reading must match a range of the Force: for a Force of 2 the three answers are
    // false, true, false.
    EXPECT_EQ(BloqueSansHypothese(grille.Document, grille.Indices), obtenue >= 6);
    // Told the solution, the step finder takes the very same steps.
    TDocGrille connu = grille.Document;
    const solveur::TResolution avecSolution =
        solveur::Resoudre(connu, grille.Indices, regles, grille.Solution);
    EXPECT_EQ(avecSolution.Fin, resolution.Fin);
    // Fatal, since the loop reads both lists at the same index.
    ASSERT_EQ(avecSolution.Etapes.size(), resolution.Etapes.size());
    for (std::size_t i = 0; i < resolution.Etapes.size(); ++i) {
        const solveur::TEtape& a = avecSolution.Etapes[i];
        const solveur::TEtape& b = resolution.Etapes[i];
        EXPECT_TRUE(a.Genre == b.Genre && a.Niveau == b.Niveau &&
                    a.Proposition.Cellule == b.Proposition.Cellule &&
                    a.Proposition.Marque == b.Proposition.Marque &&
                    a.Proposition.Explication == b.Proposition.Explication)
            << "étape " << i + 1 << " : " << a.Proposition.Explication << " / "
            << b.Proposition.Explication;
    }
    // Graded without certificates, as the generator grades: the same cells
    // at the same level of reasoning.
    TDocGrille brut = grille.Document;
    const solveur::TResolution sansPreuves = solveur::Resoudre(
        brut, grille.Indices, regles, grille.Solution, {}, nullptr, solveur::TPreuves::Aucune);
    ASSERT_EQ(sansPreuves.Etapes.size(), resolution.Etapes.size());
    for (std::size_t i = 0; i < resolution.Etapes.size(); ++i) {
        const solveur::TEtape& a = sansPreuves.Etapes[i];
        const solveur::TEtape& b = resolution.Etapes[i];
        // Genre and Explication are left out of this comparison; level, cell and mark must still
        // match.
        EXPECT_TRUE(a.Niveau == b.Niveau && a.Proposition.Cellule == b.Proposition.Cellule &&
                    a.Proposition.Marque == b.Proposition.Marque)
            << "étape " << i + 1 << " : " << b.Proposition.Explication;
    }
}

void VerifierGrille(const TGrilleGeneree& grille, const TTheme& theme, int force,
                    std::uint64_t graine) {
    // Builds a one-character text, 4 giving "4", so force has to be a single digit.
    EXPECT_EQ(grille.Document.Force, std::string(1, static_cast<char>('0' + force)));
    VerifierIndices(grille, theme, graine);
    VerifierResolution(grille, force);
}

}  // namespace amarovelis::generateur::essais
