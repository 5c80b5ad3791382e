// A generated puzzle becomes the session's grid: created under a file name,
// its clues in the notebook, both written, as "&Nouveau" writes a design.
#pragma once

#include <string>

#include "Partie.hpp"
#include "generateur/Generateur.hpp"

namespace amarovelis {

// Throws ErreurFichier as TPartie::Creer and Enregistrer do.
void CreerPartieGeneree(TPartie& partie, const generateur::TGrilleGeneree& grille,
                        const std::string& nom);

}  // namespace amarovelis
