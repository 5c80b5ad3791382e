// The session's solving commands: one step, the steps to the end, and the
// way back to before the first wrong move.
#include <string>
#include <vector>

#include "Marquage.hpp"
#include "Partie.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis {

// A step whose mark is neither yes nor no, or whose cell the grid does not have, writes nothing:
// PlacerCase drops it and the result reports no change.
TResultatCommande TPartie::Appliquer(const solveur::TEtape& etape, const TRegles& regles) {
    return PlacerCase(etape.Proposition.Cellule, etape.Proposition.Marque, regles);
}

solveur::TResolution TPartie::ResoudrePasAPas(const std::vector<indices::TIndiceGrille>& indices,
                                              const TRegles& regles) {
    solveur::TResolution resolution;
    if (!doc_.GrilleOuverte()) {
        resolution.Message = "Aucune grille n'est ouverte.";
        return resolution;
    }
    // The whole resolution runs as one command, so however many marks it writes, listeners get one
    // notice and redo is emptied once. The command's own result is dropped; callers learn the
    // outcome from the resolution.
    ExecuterMarques(regles, [&](TMarqueur& marqueur, TResultatCommande&) {
        resolution = solveur::Resoudre(marqueur, doc_, indices);
    });
    return resolution;
}

TRetourAvantErreur TPartie::RevenirAvantErreur(const std::vector<indices::TIndiceGrille>& indices) {
    TRetourAvantErreur retour;
    if (!doc_.GrilleOuverte()) {
        return retour;
    }
    retour.Coup = solveur::PremierCoupFautif(doc_, indices);
    if (!retour.Coup) {
        // No move is at fault, yet the clues may still clash among themselves, so one solution is
        // looked for before the board is said to agree with them.
        retour.Message = solveur::CompterSolutions(doc_, indices, 1).Nombre > 0
                             ? "Le plateau ne contredit pas les indices."
                             : solveur::MessageContradiction(doc_, indices);
        return retour;
    }
    // Worded before the undo, while the journal still holds the move it speaks of.
    retour.Message = solveur::MessageCoupFautif(doc_, *retour.Coup);
    const TEtat avant = Etat();
    // The moves before the first wrong one stay.
    retour.Resultat.CoupsAnnules = Reculer(*retour.Coup - 1);
    retour.Resultat.Change = retour.Resultat.CoupsAnnules > 0;
    Signaler(avant, TPortee::Marques);
    return retour;
}

}  // namespace amarovelis
