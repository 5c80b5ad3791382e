#include "generateur/Estimation.hpp"

#include <optional>

#include "Deductions.hpp"
#include "Marquage.hpp"
#include "Trouvaille.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::generateur {

namespace {

using solveur::TConclusion;
using solveur::TGenreEtape;
using TIndices = std::vector<indices::TIndiceGrille>;

bool Complet(const TDocGrille& doc) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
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
std::optional<TConclusion> Conclure(const TDocGrille& doc, const TIndices& indices) {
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
        if (auto c = premiere(
                solveur::ConclureIndices(doc, doc.Cases, indices, {i}, solveur::kBudgetModele)
                    .Conclusions,
                TGenreEtape::UnIndice)) {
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
        if (auto c = premiere(
                solveur::ConclureIndices(doc, doc.Cases, indices, paire, solveur::kBudgetModele)
                    .Conclusions,
                TGenreEtape::DeuxIndices)) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace

TNote EstimerNote(const TDocGrille& plateau, const TIndices& indices, TGenreEtape plafond) {
    TDocGrille doc = plateau;
    TRegles regles;
    regles.DeduireOui = regles.BarrerLigneColonne = regles.ReporterNonZones = true;
    TMarqueur marqueur(doc, regles);
    TNote note;
    while (!Complet(doc)) {
        const std::optional<TConclusion> c = Conclure(doc, indices);
        const TGenreEtape genre = c ? c->Genre : TGenreEtape::Hypothese;
        if (genre > note.Genre) {
            note.Genre = genre;
            note.Nombre = 0;
        }
        if (!c || genre > plafond) {
            return note;
        }
        note.Nombre += genre == note.Genre ? 1 : 0;
        ++note.Etapes;
        c->Marque == kOui ? marqueur.Oui(c->Cellule) : marqueur.Non(c->Cellule);
    }
    return note;
}

}  // namespace amarovelis::generateur
