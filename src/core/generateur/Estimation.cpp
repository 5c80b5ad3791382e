#include "generateur/Estimation.hpp"

#include <optional>

#include "Deductions.hpp"
#include "Marquage.hpp"
#include "Trouvaille.hpp"
#include "generateur/Note.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::generateur {

namespace {

using solveur::TConclusion;
using solveur::TGenreEtape;
using TIndices = std::vector<indices::TIndiceGrille>;

// The step finder's budget for a clue read alone: its readings are kept
// apart from those against the board.
constexpr long kBudgetSeul = solveur::kBudgetModele + 1;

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
// takes it; nothing when the four kinds have none.
std::optional<TConclusion> Conclure(const TDocGrille& doc, const TIndices& indices,
                                    solveur::TLecturesIndices& lectures) {
    const auto premiere = [](const std::vector<TConclusion>& c, TGenreEtape genre) {
        std::optional<TConclusion> p;
        if (!c.empty()) {
            p = c.front();
            p->Genre = genre;
        }
        return p;
    };
    if (auto c =
            premiere(solveur::ConclureRegles(doc, doc.Cases).Conclusions, TGenreEtape::Regle)) {
        return c;
    }
    for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
        if (auto c = premiere(lectures.Conclure(doc.Cases, {i}, solveur::kBudgetModele).Conclusions,
                              TGenreEtape::IndicePlateau)) {
            return c;
        }
    }
    for (const TTrouvaille& t : ChercherDeductions(doc)) {
        if (doc.Case(t.Cellule) == kBlanc) {
            TConclusion c;
            c.Cellule = t.Cellule;
            c.Marque = kNon;
            c.Genre = TGenreEtape::Deduction;
            return c;
        }
    }
    for (const std::vector<int>& paire : solveur::PairesDIndices(indices)) {
        if (auto c =
                premiere(lectures.Conclure(doc.Cases, paire, solveur::kBudgetPaire).Conclusions,
                         TGenreEtape::DeuxIndices)) {
            return c;
        }
    }
    return std::nullopt;
}

void Ajouter(std::vector<TConclusion>& vers, const std::vector<TConclusion>& de) {
    vers.insert(vers.end(), de.begin(), de.end());
}

// Every conclusion of the rules, or else of the first single clue that has any.
std::vector<TConclusion> ConclureSimples(const TDocGrille& doc, const TIndices& indices,
                                         solveur::TLecturesIndices& lectures) {
    std::vector<TConclusion> c = solveur::ConclureRegles(doc, doc.Cases).Conclusions;
    for (int i = 0; c.empty() && i < static_cast<int>(indices.size()); ++i) {
        Ajouter(c, lectures.Conclure(doc.Cases, {i}, solveur::kBudgetModele).Conclusions);
    }
    return c;
}

// Every conclusion of the simplest kind that has any.
std::vector<TConclusion> ConclureTout(const TDocGrille& doc, const TIndices& indices,
                                      solveur::TLecturesIndices& lectures) {
    std::vector<TConclusion> c = ConclureSimples(doc, indices, lectures);
    if (c.empty()) {
        for (const TTrouvaille& t : ChercherDeductions(doc)) {
            TConclusion conclusion;
            conclusion.Cellule = t.Cellule;
            conclusion.Marque = kNon;
            c.push_back(conclusion);
        }
    }
    if (c.empty()) {
        for (const std::vector<int>& paire : solveur::PairesDIndices(indices)) {
            Ajouter(c, lectures.Conclure(doc.Cases, paire, solveur::kBudgetPaire).Conclusions);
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
                         return ConclureTout(doc, indices, lectures);
                     });
}

bool ResoluParIndicesSeuls(const TDocGrille& plateau, const TIndices& indices,
                           solveur::TPlacementsPartages* partages) {
    return Complete(plateau, indices, partages,
                    [&](const TDocGrille& doc, solveur::TLecturesIndices& lectures) {
                        return ConclureSimples(doc, indices, lectures);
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
        const solveur::TBilan& bilan = lectures.Conclure(vierges, {i}, kBudgetSeul);
        for (const TConclusion& c : bilan.Conclusions) {
            if (doc.Case(c.Cellule) == kBlanc) {
                c.Marque == kOui ? marqueur.Oui(c.Cellule) : marqueur.Non(c.Cellule);
            }
        }
    }
    return Complet(doc);
}

}  // namespace amarovelis::generateur
