/*
 * Decides whether an engine can be used on a grid of a given shape and, when it cannot, builds the
 * French sentence that says why. The sentence builder asks the yes-or-no function first, so the
 * answer and its explanation cannot disagree, and nothing here keeps state between calls.
 */
#include "MoteursDisponibles.hpp"

#include <string>

#include "generateur/FormesTheme.hpp"

namespace amarovelis {

namespace {

// The engine as the subject of its sentence, verb agreed.
const char* SujetMoteur(TMoteur moteur) {
    switch (moteur) {
        case TMoteur::Assistants:
            return "Les assistants ne sont disponibles";
        case TMoteur::Indices:
            return "Les indices du carnet ne sont disponibles";
        case TMoteur::Solveur:
            return "La résolution n'est disponible";
        case TMoteur::Generateur:
            return "La génération n'est disponible";
    }
    return "";
}

}  // namespace

bool MoteurDisponible(TMoteur moteur, TForme forme) {
    switch (moteur) {
        case TMoteur::Assistants:
        case TMoteur::Indices:
        case TMoteur::Solveur:
            // Only generation depends on the shape: these three answer before forme is looked at.
            return true;
        case TMoteur::Generateur:
            return generateur::FormeGeneree(forme);
    }
    // No default label above, so a compiler can warn when an engine is added without a case; this
    // return serves only values outside the enumeration.
    return false;
}

std::optional<std::string> MoteurIndisponible(TMoteur moteur, TForme forme) {
    if (MoteurDisponible(moteur, forme)) {
        return std::nullopt;
    }
    if (moteur == TMoteur::Generateur) {
        return "Aucun thème ne donne de grille de " + std::to_string(forme.Rubriques()) +
               " rubriques de " + std::to_string(forme.Elements()) + " éléments.";
    }
    return std::string(SujetMoteur(moteur)) + " que sur les grilles de " +
           std::to_string(kFormeGrd.Rubriques()) + " rubriques de " +
           std::to_string(kFormeGrd.Elements()) + " éléments pour l'instant ; celle-ci a " +
           std::to_string(forme.Rubriques()) + " rubriques de " + std::to_string(forme.Elements()) +
           " éléments.";
}

}  // namespace amarovelis
