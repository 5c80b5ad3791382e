// What the settings file remembers beside the rule boxes: whether the board
// shows its contradictions, and the grids opened or saved last.
#pragma once

#include <QString>
#include <QStringList>

namespace amarovelis {

constexpr int kNombreGrillesRecentes = 8;

struct TReglagesAffichage {
    bool Contradictions = true;
    // Full paths, the newest first.
    QStringList GrillesRecentes;
};

// Section "Affichage", key "Contradictions": 0 turns the display off, anything
// else or nothing leaves it on. Section "GrillesRecentes", keys "Grille1" to
// "Grille8": the paths, in order; empty or missing keys are skipped.
TReglagesAffichage LireReglagesAffichage(const QString& dossierDonnees);

// False when the file could not be written.
bool EcrireReglagesAffichage(const QString& dossierDonnees, const TReglagesAffichage& reglages);

// Puts a path first, once, and keeps the newest eight.
void NoterGrilleRecente(QStringList& grilles, const QString& chemin);

}  // namespace amarovelis
