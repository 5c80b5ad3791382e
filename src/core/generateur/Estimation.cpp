#include "generateur/Estimation.hpp"

#include <algorithm>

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

void Ajouter(std::vector<TConclusion>& vers, const solveur::TBilan& bilan) {
    vers.insert(vers.end(), bilan.Conclusions.begin(), bilan.Conclusions.end());
}

// The conclusions of the simplest kind that has any, and that kind.
std::vector<TConclusion> Conclure(const TDocGrille& doc, const TIndices& indices,
                                  TGenreEtape& genre) {
    std::vector<TConclusion> c = solveur::ConclureRegles(doc, doc.Cases).Conclusions;
    genre = TGenreEtape::Regle;
    if (c.empty()) {
        genre = TGenreEtape::UnIndice;
        for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
            Ajouter(c,
                    solveur::ConclureIndices(doc, doc.Cases, indices, {i}, solveur::kBudgetModele));
        }
    }
    if (c.empty()) {
        genre = TGenreEtape::Deduction;
        for (const TTrouvaille& t : ChercherDeductions(doc)) {
            TConclusion conclusion;
            conclusion.Cellule = t.Cellule;
            conclusion.Marque = kNon;
            c.push_back(conclusion);
        }
    }
    if (c.empty()) {
        genre = TGenreEtape::DeuxIndices;
        for (const std::vector<int>& paire : solveur::PairesDIndices(indices)) {
            Ajouter(c, solveur::ConclureIndices(doc, doc.Cases, indices, paire,
                                                solveur::kBudgetModele));
        }
    }
    return c;
}

}  // namespace

TGenreEtape EstimerGenre(const TDocGrille& plateau, const TIndices& indices) {
    TDocGrille doc = plateau;
    TRegles regles;
    regles.DeduireOui = regles.BarrerLigneColonne = regles.ReporterNonZones = true;
    TMarqueur marqueur(doc, regles);
    TGenreEtape pire = TGenreEtape::Regle;
    while (!Complet(doc)) {
        TGenreEtape genre = TGenreEtape::Regle;
        const std::vector<TConclusion> conclusions = Conclure(doc, indices, genre);
        if (conclusions.empty()) {
            return TGenreEtape::Hypothese;
        }
        pire = std::max(pire, genre);
        for (const TConclusion& c : conclusions) {
            if (doc.Case(c.Cellule) == kBlanc) {
                c.Marque == kOui ? marqueur.Oui(c.Cellule) : marqueur.Non(c.Cellule);
            }
        }
    }
    return pire;
}

}  // namespace amarovelis::generateur
