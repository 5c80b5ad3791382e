#include "solveur/MarquesSures.hpp"

#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"

namespace amarovelis::solveur {

namespace {

// Writes each conclusion not there yet; false when one finds its cell marked
// the other way.
bool Ajouter(const TBilan& bilan, TMarques& marques, bool& change) {
    if (bilan.Contradiction) {
        return false;
    }
    for (const TConclusion& c : bilan.Conclusions) {
        const TMarque actuelle = Lire(marques, c.Cellule);
        if (actuelle == c.Marque) {
            continue;
        }
        if (actuelle == kOui || actuelle == kNon) {
            return false;
        }
        Ecrire(marques, c.Cellule) = c.Marque;
        change = true;
    }
    return true;
}

}  // namespace

std::optional<TMarques> MarquesSures(const TDocGrille& plateau,
                                     const std::vector<indices::TIndiceGrille>& liste) {
    TMarques marques = plateau.Cases;
    // A clue is read again only when the zones it reads have changed.
    TLecturesIndices lectures(plateau, liste);
    for (bool change = true; change;) {
        change = false;
        if (!Ajouter(ConclureRegles(plateau, marques), marques, change)) {
            return std::nullopt;
        }
        for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
            if (!Ajouter(lectures.Conclure(marques, {i}, kBudgetModele), marques, change)) {
                return std::nullopt;
            }
        }
    }
    return marques;
}

}  // namespace amarovelis::solveur
