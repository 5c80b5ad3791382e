#include "generateur/Generateur.hpp"

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Cp1252.hpp"
#include "Marquage.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Ensemble.hpp"
#include "generateur/Estimation.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Memos.hpp"
#include "generateur/Tirage.hpp"
#include "indices/Phrase.hpp"
#include "solveur/Resolution.hpp"

namespace amarovelis::generateur {

namespace {

// The hardest kind of step that a puzzle of Force 1 to 5 may need.
solveur::TGenreEtape PlafondDeForce(int force) {
    return force <= 2 ? solveur::TGenreEtape::UnIndice : solveur::TGenreEtape::DeuxIndices;
}

// Minimal sets drawn from one set of clues that fixes the solution: the
// removal order decides which are left, and the clues cost most of a draw.
constexpr int kMinimauxParTirage = 4;

// The steps that solve the puzzle from a blank board, all three rules on as
// a person would have them; nothing when it is not solved to the end.
std::optional<TNote> Noter(const TDocGrille& vierge,
                           const std::vector<indices::TIndiceGrille>& indices) {
    TDocGrille doc = vierge;
    TRegles regles;
    regles.DeduireOui = true;
    regles.BarrerLigneColonne = true;
    regles.ReporterNonZones = true;
    const solveur::TResolution resolution = solveur::Resoudre(doc, indices, regles);
    if (resolution.Fin != solveur::TIssueEtape::Resolu) {
        return std::nullopt;
    }
    return NoterEtapes(resolution.Etapes);
}

}  // namespace

// Order: Vrai, Faux, Comparaison, Chrono, Ecart, OuBien. Without true clues a
// person must combine clues more often; "ou bien" and gaps call for it most.
TPoidsGenres PoidsDeForce(int force) {
    switch (force) {
        case 1:
            return {2, 3, 2, 2, 2, 3};
        case 2:
            return {0, 1, 0, 1, 2, 4};
        default:
            return {0, 0, 1, 0, 1, 2};
    }
}

bool EcrireMemos(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices) {
    std::vector<std::string> phrases;
    for (const indices::TIndiceGrille& indice : indices) {
        // The names come from the document: they always convert back.
        phrases.push_back(Utf8VersCp1252(indices::Phrase(indice, doc)).value_or(std::string()));
    }
    const std::optional<TMemos> memos = RangerPhrases(phrases);
    if (!memos) {
        return false;
    }
    for (std::size_t i = 0; i < memos->size(); ++i) {
        doc.Indice(static_cast<int>(i) + 1) = (*memos)[i];
    }
    return true;
}

TGrilleGeneree Generer(const TTheme& theme, int force, std::uint64_t graine) {
    assert(force >= kForceMinimum && force <= kForceMaximum);
    THasard hasard(graine);
    TGrilleGeneree grille;
    grille.Document = DocumentDuTheme(theme, graine, force);
    const TDocGrille vierge = grille.Document;
    const TPoidsGenres poids = PoidsDeForce(force);
    // Every Force comes out of the draws often enough that the loop ends.
    for (;;) {
        grille.Solution = TirerSolution(hasard);
        std::vector<solveur::TSolution> temoins;
        const std::vector<indices::TIndiceGrille> tous =
            AjouterJusquAUnique(hasard, vierge, grille.Solution, theme.Ordonnee, poids, &temoins);
        for (int k = 0; k < kMinimauxParTirage; ++k) {
            ++grille.Essais;
            grille.Indices = tous;
            RendreMinimal(hasard, vierge, grille.Solution, grille.Indices, temoins);
            // The step finder, far slower, only on the sets that may fit.
            const bool peut = force >= 6 ? BloqueSansHypothese(vierge, grille.Indices)
                                         : ForceDeNote(EstimerNote(vierge, grille.Indices,
                                                                   PlafondDeForce(force))) == force;
            if (!peut) {
                continue;
            }
            const std::optional<TNote> note = Noter(vierge, grille.Indices);
            if (!note || ForceDeNote(*note) != force) {
                continue;
            }
            grille.Note = *note;
            if (EcrireMemos(grille.Document, grille.Indices)) {
                return grille;
            }
        }
    }
}

}  // namespace amarovelis::generateur
