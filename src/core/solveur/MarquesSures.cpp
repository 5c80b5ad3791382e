#include "solveur/MarquesSures.hpp"

#include "solveur/Echelle.hpp"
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
    TLectureEchelle echelle(plateau, liste, &lectures);
    for (bool change = true; change;) {
        change = false;
        for (const TEchelon& echelon : kEchelle) {
            if (echelon.Moyen != TMoyen::Regles && echelon.Moyen != TMoyen::IndicePlateau) {
                continue;
            }
            const bool contradiction = echelle.Parcourir(
                echelon, marques,
                [&](const TBilan& bilan) { return !Ajouter(bilan, marques, change); });
            if (contradiction) {
                return std::nullopt;
            }
        }
    }
    return marques;
}

}  // namespace amarovelis::solveur
