// A session listener that writes down every notice, for the session tests.
#pragma once

#include <string>
#include <vector>

#include "Aides.hpp"
#include "AvisPartie.hpp"

namespace amarovelis::essais {

// Each notice as one word list: "grille fermeture plateau case:121 case:131
// nom modifie hypotheses", a "case:" for each cell whose mark changed.
struct TEcouteurNote : IEcouteurPartie {
    std::vector<std::string> Avis;
    void PartieChangee(const TAvisPartie& avis) override {
        std::string texte;
        const auto ajouter = [&texte](const std::string& mot) {
            texte += (texte.empty() ? "" : " ") + mot;
        };
        if (avis.Grille) {
            ajouter("grille");
        }
        if (avis.Fermeture) {
            ajouter("fermeture");
        }
        if (avis.Plateau) {
            ajouter("plateau");
        }
        for (const TCellule& cellule : avis.Cases) {
            ajouter("case:" + EcrireCellule(cellule));
        }
        if (avis.NomFichier) {
            ajouter("nom");
        }
        if (avis.Modifie) {
            ajouter("modifie");
        }
        if (avis.Carnet) {
            ajouter("carnet");
        }
        if (avis.Hypotheses) {
            ajouter("hypotheses");
        }
        Avis.push_back(texte);
    }
};

}  // namespace amarovelis::essais
