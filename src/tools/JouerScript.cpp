#include "JouerScript.hpp"

#include "Paires.hpp"

namespace amarovelis::outil {

std::optional<int> JouerScript(TDocGrille& doc, const TRegles& regles,
                               const std::vector<TInstruction>& instructions) {
    TMarqueur marqueur(doc, regles);
    // An assistant's pair reaches the board through the "Oui" and "Non"
    // commands, so the rules follow each of its marks.
    const TPlacerCase placerCase = [&marqueur](const TCellule& cellule, TMarque marque) {
        if (marque == kOui) {
            marqueur.Oui(cellule);
        } else {
            marqueur.Non(cellule);
        }
    };
    std::optional<int> lignePlein;
    for (const TInstruction& instruction : instructions) {
        switch (instruction.Ordre) {
            case TOrdre::Oui:
                marqueur.Oui(instruction.Cellule);
                break;
            case TOrdre::Non:
                marqueur.Non(instruction.Cellule);
                break;
            case TOrdre::Blanc:
                marqueur.Blanc(instruction.Cellule);
                break;
            case TOrdre::Annuler:
                AnnulerCoup(doc);
                break;
            case TOrdre::Effacer:
                EffacerCoups(doc);
                break;
            case TOrdre::Paire:
                PlacerParNoms(doc, instruction.Nom1, instruction.Nom2, instruction.Marque,
                              placerCase);
                break;
        }
        if (marqueur.JournalPlein() && !lignePlein) {
            lignePlein = instruction.NumeroLigne;
        }
    }
    return lignePlein;
}

}  // namespace amarovelis::outil
