#include "PartieGeneree.hpp"

#include "indices/Indice.hpp"

namespace amarovelis {

void CreerPartieGeneree(TPartie& partie, const generateur::TGrilleGeneree& grille,
                        const std::string& nom) {
    partie.Creer(grille.Document, nom);
    for (const indices::TIndiceGrille& indice : grille.Indices) {
        partie.RetenirIndice(indice);
    }
    // Creer wrote the grid with an empty notebook; the clues go into it now.
    partie.Enregistrer();
}

}  // namespace amarovelis
