#include "generateur/Estimation.hpp"

#include <optional>

#include "Marquage.hpp"
#include "generateur/Note.hpp"
#include "solveur/Echelle.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::generateur {

namespace {

using solveur::TConclusion;
using solveur::TGenreEtape;
using solveur::TMoyen;
using TIndices = std::vector<indices::TIndiceGrille>;

bool Complet(const TDocGrille& doc) {
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                if (doc.Case({z, l, c}) == kBlanc) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The first conclusion of the simplest kind that has one, as the step finder
// takes it (a clue read alone is read against the board here); nothing when
// the rungs up to pairs of clues have none.
std::optional<TConclusion> Conclure(const TDocGrille& doc, const TIndices& indices,
                                    solveur::TLecturesIndices& lectures) {
    solveur::TLectureEchelle echelle(doc, indices, &lectures);
    for (const solveur::TEchelon& echelon : solveur::kEchelle) {
        if (echelon.Moyen == TMoyen::IndiceSeul) {
            continue;
        }
        std::optional<TConclusion> premiere;
        echelle.Parcourir(echelon, doc.Cases, [&](const solveur::TBilan& bilan) {
            for (const TConclusion& c : bilan.Conclusions) {
                // The deductions may name a cell the board has already marked.
                if (echelon.Moyen != TMoyen::Deductions || doc.Case(c.Cellule) == kBlanc) {
                    premiere = c;
                    premiere->Genre = echelon.Genre;
                    return true;
                }
            }
            return false;
        });
        if (premiere) {
            return premiere;
        }
    }
    return std::nullopt;
}

// Every conclusion of the simplest rung up to dernier that has any: all the
// rules', the first clue's that has any, all the deductions', all the pairs'.
std::vector<TConclusion> ConclureJusqua(const TDocGrille& doc, const TIndices& indices,
                                        solveur::TLecturesIndices& lectures, TMoyen dernier) {
    solveur::TLectureEchelle echelle(doc, indices, &lectures);
    std::vector<TConclusion> c;
    for (const solveur::TEchelon& echelon : solveur::kEchelle) {
        if (echelon.Moyen == TMoyen::IndiceSeul) {
            continue;
        }
        echelle.Parcourir(echelon, doc.Cases, [&](const solveur::TBilan& bilan) {
            c.insert(c.end(), bilan.Conclusions.begin(), bilan.Conclusions.end());
            return echelon.Moyen != TMoyen::PairesIndices && !c.empty();
        });
        if (!c.empty() || echelon.Moyen == dernier) {
            return c;
        }
    }
    return c;
}

// A person solving with the three automatic rules on.
constexpr TRegles kToutesLesRegles{true, true, true};

// Rounds of the conclusions conclure gives, until none is left: whether the
// board is full then.
template <typename FConclure>
bool Complete(const TDocGrille& plateau, const TIndices& indices,
              solveur::TPlacementsPartages* partages, const FConclure& conclure) {
    TDocGrille doc = plateau;
    TMarqueur marqueur(doc, kToutesLesRegles);
    solveur::TLecturesIndices lectures(doc, indices, partages);
    while (!Complet(doc)) {
        const std::vector<TConclusion> conclusions = conclure(doc, lectures);
        if (conclusions.empty()) {
            return false;
        }
        for (const TConclusion& c : conclusions) {
            if (doc.Case(c.Cellule) == kBlanc) {
                c.Marque == kOui ? marqueur.Oui(c.Cellule) : marqueur.Non(c.Cellule);
            }
        }
    }
    return true;
}

}  // namespace

bool BloqueSansHypothese(const TDocGrille& plateau, const TIndices& indices,
                         solveur::TPlacementsPartages* partages) {
    return !Complete(plateau, indices, partages,
                     [&](const TDocGrille& doc, solveur::TLecturesIndices& lectures) {
                         return ConclureJusqua(doc, indices, lectures, TMoyen::PairesIndices);
                     });
}

bool ResoluParIndicesSeuls(const TDocGrille& plateau, const TIndices& indices,
                           solveur::TPlacementsPartages* partages) {
    return Complete(plateau, indices, partages,
                    [&](const TDocGrille& doc, solveur::TLecturesIndices& lectures) {
                        return ConclureJusqua(doc, indices, lectures, TMoyen::IndicePlateau);
                    });
}

TNote EstimerNote(const TDocGrille& plateau, const TIndices& indices, int forceMaximale,
                  solveur::TPlacementsPartages* partages) {
    TDocGrille doc = plateau;
    TMarqueur marqueur(doc, kToutesLesRegles);
    solveur::TLecturesIndices lectures(doc, indices, partages);
    TNote note;
    while (!Complet(doc)) {
        const std::optional<TConclusion> c = Conclure(doc, indices, lectures);
        AjouterEtape(note, c ? c->Genre : TGenreEtape::Hypothese,
                     c ? static_cast<int>(c->Indices.size()) : 0, 0);
        // Each step leaves the Force where it was or makes it harder.
        if (!c || ForceDeNote(note) > forceMaximale) {
            return note;
        }
        c->Marque == kOui ? marqueur.Oui(c->Cellule) : marqueur.Non(c->Cellule);
    }
    return note;
}

bool ResoluParIndicesLusSeuls(const TDocGrille& plateau, const TIndices& indices,
                              solveur::TPlacementsPartages* partages) {
    TDocGrille doc = plateau;
    TMarqueur marqueur(doc, kToutesLesRegles);
    solveur::TLecturesIndices lectures(doc, indices, partages);
    solveur::TMarques vierges = plateau.Cases;
    for (auto& zone : vierges) {
        for (auto& ligne : zone) {
            ligne.fill(kBlanc);
        }
    }
    // What a clue says alone does not change as the board fills: one reading
    // each, then the rules, whatever the order.
    for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
        const solveur::TBilan& bilan = lectures.Conclure(vierges, {i}, solveur::kBudgetSeul);
        for (const TConclusion& c : bilan.Conclusions) {
            if (doc.Case(c.Cellule) == kBlanc) {
                c.Marque == kOui ? marqueur.Oui(c.Cellule) : marqueur.Non(c.Cellule);
            }
        }
    }
    return Complet(doc);
}

}  // namespace amarovelis::generateur
