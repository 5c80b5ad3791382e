#include "JouerScript.hpp"

#include <iostream>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "JouerIndices.hpp"
#include "LectureScript.hpp"
#include "Partie.hpp"
#include "ScriptPlateau.hpp"
#include "ScriptResolution.hpp"

namespace amarovelis::outil {

namespace {

TResultatCommande Jouer(TPartie& partie, const TRegles& regles, const TInstruction& instruction,
                        std::ostream& sortie) {
    switch (instruction.Ordre) {
        case TOrdre::Oui:
            return partie.Marquer(kOui, instruction.Cellule, regles);
        case TOrdre::Non:
            return partie.Marquer(kNon, instruction.Cellule, regles);
        case TOrdre::Blanc:
            return partie.Marquer(kBlanc, instruction.Cellule, regles);
        case TOrdre::Annuler:
            return partie.Annuler();
        case TOrdre::Effacer:
            return partie.Effacer();
        case TOrdre::Hypothese:
            return partie.PoserHypothese();
        case TOrdre::Abandonner:
            return partie.AbandonnerHypothese();
        case TOrdre::Garder:
            return partie.GarderHypothese();
        case TOrdre::Paire:
            return partie.PlacerParNoms(instruction.Nom1, instruction.Nom2, instruction.Marque,
                                        regles);
        case TOrdre::Deductions:
            return JouerDeductions(partie, regles, instruction, sortie);
        case TOrdre::Reappliquer:
            return JouerReapplication(partie, regles, instruction, sortie);
        case TOrdre::Resoudre:
            return JouerResolution(partie, regles, instruction, sortie);
        case TOrdre::Indice:
            return JouerIndice(partie, regles, instruction, sortie, std::cerr);
    }
    return {};
}

}  // namespace

std::optional<int> JouerScript(TPartie& partie, const TRegles& regles,
                               const std::vector<TInstruction>& instructions,
                               std::ostream& sortie) {
    std::optional<int> lignePlein;
    for (const TInstruction& instruction : instructions) {
        if (Jouer(partie, regles, instruction, sortie).JournalPlein && !lignePlein) {
            lignePlein = instruction.NumeroLigne;
        }
    }
    return lignePlein;
}

}  // namespace amarovelis::outil
