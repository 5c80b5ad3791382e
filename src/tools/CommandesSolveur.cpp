// "verifier" and "indice": the window's "Vérifier la grille" and "Indice
// suivant" on a grid file and its notebook, nothing written.
#include <iostream>
#include <string>
#include <string_view>

#include "Commandes.hpp"
#include "Echappement.hpp"
#include "ErreurSysteme.hpp"
#include "EtapeJson.hpp"
#include "Partie.hpp"
#include "SortieStandard.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Rapport.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/SolutionCommentee.hpp"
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
        if (!MoteurPresent(TMoteur::Solveur, partie.Document())) {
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

// With --json, standard output holds only JSON objects, one a line, for a
// program to read; how the solving ends goes to standard error.
void SignalerFin(std::string_view message) {
    std::cerr << EchapperLigne(message) << '\n';
}

}  // namespace

int ExecuterVerifier(const std::string& fichier) {
    return SurGrille(fichier, [](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
        const solveur::TVerification v = solveur::VerifierGrille(doc, retenus.Indices);
        return "solutions : " + std::to_string(v.Nombre) + "\n" +
               solveur::RapportVerification(doc, v, retenus);
    });
}

int ExecuterIndice(const std::string& fichier, bool json) {
    return SurGrille(
        fichier, [json](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
            const solveur::TResultatEtape r = solveur::EtapeSuivante(doc, retenus.Indices);
            if (json && r.Issue == solveur::TIssueEtape::Etape && r.Etape) {
                return EtapeEnJson(doc, *r.Etape, retenus.Numeros) + "\n";
            }
            if (json) {
                SignalerFin(r.Message);
                return std::string();
            }
            return solveur::RapportEtape(r);
        });
}

int ExecuterResoudre(const std::string& fichier, bool json, bool commentee) {
    if (commentee) {
        return SurGrille(
            fichier, [](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
                return solveur::TexteCommente(solveur::SolutionCommentee(doc, retenus));
            });
    }
    return SurGrille(
        fichier, [json](const TDocGrille& doc, const indices::TIndicesRetenus& retenus) {
            // On a copy, without automatic rules: every mark is a step of its own.
            TDocGrille copie = doc;
            const solveur::TResolution r = solveur::Resoudre(copie, retenus.Indices, TRegles{});
            std::string texte;
            for (const solveur::TEtape& etape : r.Etapes) {
                texte +=
                    json ? EtapeEnJson(doc, etape, retenus.Numeros)
                         : solveur::NomMarque(etape.Proposition.Cellule, etape.Proposition.Marque) +
                               " : " + etape.Proposition.Explication;
                texte += "\n";
            }
            if (json) {
                SignalerFin(r.Message);
                return texte;
            }
            return texte + r.Message + "\n";
        });
}

}  // namespace amarovelis::outil
