// "verifier" and "indice": the window's "Vérifier la grille" and "Indice
// suivant" on a grid file and its notebook, nothing written.
#include <string>
#include <string_view>

#include "Commandes.hpp"
#include "ErreurSysteme.hpp"
#include "Partie.hpp"
#include "SortieStandard.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Rapport.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::outil {

namespace {

// The grid and its notebook, or the error told and nothing.
template <typename TReponse>
int SurGrille(const std::string& fichier, TReponse reponse) {
    try {
        TPartie partie = OuvrirGrille(fichier);
        if (!partie.GrilleOuverte()) {
            SignalerErreur("« " + fichier + " » ne contient pas de grille (titre vide).");
            return kEchec;
        }
        if (partie.Carnet().Etranger()) {
            SignalerErreur(partie.PrendreAvisCarnet());
            return kEchec;
        }
        const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie.Carnet());
        const solveur::TNumerotationIndices numeros(retenus.Numeros);
        Afficher(reponse(partie.Document(), retenus));
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace

int ExecuterVerifier(const std::string& fichier) {
    return SurGrille(fichier, [](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
        const solveur::TVerification v = solveur::VerifierGrille(doc, retenus.Indices);
        return "solutions : " + std::to_string(v.Nombre) + "\n" +
               solveur::RapportVerification(doc, v, retenus);
    });
}

int ExecuterIndice(const std::string& fichier) {
    return SurGrille(fichier, [](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
        return solveur::RapportEtape(solveur::EtapeSuivante(doc, retenus.Indices));
    });
}

}  // namespace amarovelis::outil
