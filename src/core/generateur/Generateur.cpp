#include "generateur/Generateur.hpp"

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Cp1252.hpp"
#include "Marquage.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Ensemble.hpp"
#include "generateur/Estimation.hpp"
#include "generateur/FormesTheme.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Memos.hpp"
#include "generateur/Parallele.hpp"
#include "generateur/Tirage.hpp"
#include "indices/Phrase.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"

namespace amarovelis::generateur {

namespace {

// Minimal sets drawn from one set of clues that fixes the solution: the
// removal order decides which are left, and the clues cost most of a draw.
constexpr int kMinimauxParTirage = 4;

// The grade of the steps that solve the puzzle from a blank board, all
// three rules on as a person would have them: the step finder's own steps,
// told the solution that the clues fix so that it need not search for it
// again. Nothing when it is not solved to the end, as soon as the grade is
// past the Force asked, or once an earlier draw has won.
std::optional<TNote> Noter(const TDocGrille& vierge,
                           const std::vector<indices::TIndiceGrille>& indices,
                           const solveur::TSolution& solution, int force, const TInutile& inutile,
                           solveur::TPlacementsPartages& partages) {
    TDocGrille doc = vierge;
    TRegles regles;
    regles.DeduireOui = true;
    regles.BarrerLigneColonne = true;
    regles.ReporterNonZones = true;
    TNote note;
    const solveur::TResolution resolution = solveur::Resoudre(
        doc, indices, regles, solution,
        [&](const solveur::TEtape& etape) {
            // A hypothesis comes certified even without proofs: its chain is
            // the one a person reads.
            AjouterEtape(note, etape);
            return ForceDeNote(note) <= force && !inutile();
        },
        &partages, solveur::TPreuves::Aucune);
    if (resolution.Fin != solveur::TIssueEtape::Resolu) {
        return std::nullopt;
    }
    return note;
}

// What the quick readings say of a minimal set against the Force asked; the
// step finder, far slower, only runs on those that may have it.
enum class TLecture {
    Possible,
    // Easier than the Force asked: so are, mostly, the other minimal sets
    // of the same draw.
    TropFacile,
    Autre
};

// bloque: the whole draw already needs a hypothesis, and so does each of its
// subsets.
TLecture Lire(const TDocGrille& vierge, const std::vector<indices::TIndiceGrille>& indices,
              int force, bool bloque, solveur::TPlacementsPartages& partages) {
    if (force >= 6) {
        return bloque || BloqueSansHypothese(vierge, indices, &partages) ? TLecture::Possible
                                                                         : TLecture::TropFacile;
    }
    const bool seuls = ResoluParIndicesSeuls(vierge, indices, &partages);
    if (force <= 2) {
        if (!seuls) {
            return TLecture::Autre;
        }
        const bool lusSeuls = ResoluParIndicesLusSeuls(vierge, indices, &partages);
        if (force == 1) {
            return lusSeuls ? TLecture::Possible : TLecture::Autre;
        }
        return lusSeuls ? TLecture::TropFacile : TLecture::Possible;
    }
    if (seuls) {
        return TLecture::TropFacile;
    }
    return ForceDeNote(EstimerNote(vierge, indices, force, &partages)) == force ? TLecture::Possible
                                                                                : TLecture::Autre;
}

// One draw: a solution, clues until it is the only one, and a few minimal
// sets of them, each graded; the first with the Force asked, if any.
TTirage<TGrilleGeneree> Tirer(int ordonnee, int force, const TDocGrille& vierge,
                              std::uint64_t graine, const TInutile& inutile) {
    THasard hasard(graine);
    TTirage<TGrilleGeneree> tirage;
    TGrilleGeneree grille;
    grille.Document = vierge;
    grille.Solution = TirerSolution(hasard, vierge.Forme);
    std::vector<solveur::TSolution> temoins;
    // Each grading below starts from the bare board: a clue read there once
    // need not be searched again for the next subset.
    solveur::TPlacementsPartages partages;
    const std::vector<indices::TIndiceGrille> tous = AjouterJusquAUnique(
        hasard, vierge, grille.Solution, ordonnee, PoidsDeForce(force), &temoins, inutile);
    if (inutile()) {
        return tirage;
    }
    // A minimal set has fewer clues than the whole draw, so it is never
    // easier: a draw that single clues cannot solve has no Force 1 or 2 in
    // it, one that they cannot solve read alone no Force 1, and one that
    // needs a hypothesis only Forces 6 and 7.
    if (force <= 2 && !ResoluParIndicesSeuls(vierge, tous, &partages)) {
        tirage.Essais = 1;
        return tirage;
    }
    if (force == 1 && !ResoluParIndicesLusSeuls(vierge, tous, &partages)) {
        tirage.Essais = 1;
        return tirage;
    }
    const bool bloque = force >= 6 && BloqueSansHypothese(vierge, tous, &partages);
    for (int k = 0; k < kMinimauxParTirage && !inutile(); ++k) {
        ++tirage.Essais;
        grille.Indices = tous;
        RendreMinimal(hasard, vierge, grille.Indices, temoins, inutile);
        if (inutile()) {
            break;
        }
        const TLecture lecture = Lire(vierge, grille.Indices, force, bloque, partages);
        // A draw whose first minimal set is too easy seldom has a harder
        // one: the next draw is a better bet.
        if (lecture == TLecture::TropFacile && k == 0) {
            return tirage;
        }
        if (lecture != TLecture::Possible) {
            continue;
        }
        const std::optional<TNote> note =
            Noter(vierge, grille.Indices, grille.Solution, force, inutile, partages);
        if (!note || ForceDeNote(*note) != force) {
            continue;
        }
        grille.Note = *note;
        if (EcrireMemos(grille.Document, grille.Indices)) {
            tirage.Resultat = std::move(grille);
            return tirage;
        }
    }
    return tirage;
}

}  // namespace

// Order: Vrai, Faux, Comparaison, Chrono, Ecart, OuBien. Without true clues a
// person must combine clues more often; "ou bien" and gaps call for it most,
// and without comparisons a hypothesis comes twice as often. A chronology,
// read alone against a board still bare, is the slowest clue to read: it
// comes less often where many are read again at every step.
TPoidsGenres PoidsDeForce(int force) {
    switch (force) {
        case 1:
            // Read alone, a clue places marks only when it says who goes
            // with whom or not, or which of two.
            return {4, 3, 1, 0, 0, 1};
        case 2:
            return {0, 1, 0, 1, 2, 4};
        case 3:
        case 4:
        case 5:
            return {0, 0, 1, 0, 2, 4};
        default:
            return {0, 0, 0, 0, 1, 2};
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

std::optional<TGrilleGeneree> Generer(const TTheme& theme, TForme forme, int force,
                                      std::uint64_t graine, TSuiviTirages* suivi) {
    assert(force >= kForceMinimum && force <= kForceMaximum);
    assert(ThemeOffre(theme, forme));
    const TDocGrille vierge = DocumentDuTheme(theme, forme, graine, force);
    const int ordonnee = OrdonneeDeForme(theme, forme);
    // On 4 x 5 every Force comes out of the draws often enough that the
    // search ends well before the bound; on the smallest shapes a few do not.
    std::optional<TPremierTirage<TGrilleGeneree>> premier = PremierTirageAnnulable<TGrilleGeneree>(
        [&](std::uint64_t j, const TInutile& inutile) {
            return Tirer(ordonnee, force, vierge, GraineDuTirage(graine, j), inutile);
        },
        0, suivi, kTiragesMaximum);
    if (!premier) {
        return std::nullopt;
    }
    premier->Resultat.Essais = premier->Essais;
    return std::move(premier->Resultat);
}

TGrilleGeneree Generer(const TTheme& theme, int force, std::uint64_t graine) {
    return std::move(Generer(theme, kFormeGrd, force, graine).value());
}

std::string MessageSansGrille(TForme forme, int force) {
    return "Aucune grille de force " + std::to_string(force) + " n'est venue en " +
           std::to_string(kTiragesMaximum) + " tirages sur " + std::to_string(forme.Rubriques()) +
           " rubriques de " + std::to_string(forme.Elements()) +
           " éléments ; une force plus basse ou une grille plus grande en donnera une.";
}

}  // namespace amarovelis::generateur
