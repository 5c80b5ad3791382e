/*
 * Runs a script line by line on one session and gathers the refusals. For each instruction,
 * RefusHypothese first compares the order with the hypotheses open at that moment; if it has no
 * objection, Jouer passes the order to the matching session command or to a helper that also
 * writes a listing. A refusal is recorded with its line number and the loop moves on, so later
 * lines act on the board as the earlier ones left it.
 */
#include "JouerScript.hpp"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Hypotheses.hpp"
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
            // Warnings go to the standard error stream, apart from the listings on sortie.
            return JouerIndice(partie, regles, instruction, sortie, std::cerr);
        case TOrdre::Revenir:
            return JouerRetour(partie, instruction, sortie);
    }
    return {};
}

// What the window's hypothesis commands, disabled, would not let a person do.
std::optional<std::string> RefusHypothese(const TPartie& partie, const TInstruction& instruction) {
    if (instruction.Ordre == TOrdre::Hypothese && !partie.PeutPoserHypothese()) {
        return "hypothese refusée : " + std::to_string(kHypothesesMaximum) +
               " hypothèses sont déjà posées, le plateau reste tel quel.";
    }
    // The depth is read anew for each instruction, since an earlier line may have opened or closed
    // a hypothesis. Checking the whole script beforehand would judge every line by the starting
    // state.
    const bool aucune = partie.Hypotheses().Profondeur() == 0;
    if (instruction.Ordre == TOrdre::Abandonner && aucune) {
        return std::string(
            "abandonner refusé : aucune hypothèse n'est posée, le plateau reste tel quel.");
    }
    if (instruction.Ordre == TOrdre::Garder && aucune) {
        return std::string("garder refusé : aucune hypothèse n'est posée.");
    }
    return std::nullopt;
}

}  // namespace

std::vector<TErreurScript> JouerScript(TPartie& partie, const TRegles& regles,
                                       const std::vector<TInstruction>& instructions,
                                       std::ostream& sortie) {
    std::vector<TErreurScript> refus;
    bool plein = false;
    for (const TInstruction& instruction : instructions) {
        // This test must come before Jouer: a refused line goes straight to the next one and its
        // command is never given to the session.
        if (auto refusee = RefusHypothese(partie, instruction)) {
            refus.push_back({instruction.NumeroLigne, std::move(*refusee)});
            continue;
        }
        if (Jouer(partie, regles, instruction, sortie).JournalPlein && !plein) {
            plein = true;
            refus.push_back({instruction.NumeroLigne, MessageJournalPlein()});
        }
    }
    return refus;
}

}  // namespace amarovelis::outil
