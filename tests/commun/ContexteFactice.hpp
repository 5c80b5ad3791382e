// A main window in code for the assistant dialogs: the zoo grid, placement
// through the core's "Oui" and "Non" commands, and every placement, clue
// kept, preview and message box recorded.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Apercu.hpp"
#include "ContexteAssistant.hpp"
#include "DialoguesFactices.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Texte.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Proposition.hpp"

namespace amarovelis {

class TContexteFactice : public IContexteAssistant {
  public:
    TContexteFactice() {
        ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
        RejouerJournal(doc);
    }

    const TDocGrille& Document() const override { return doc; }
    indices::TResultatPlacement PlacerPropositions(
        const std::vector<indices::TProposition>& propositions,
        const std::optional<indices::TIndiceGrille>& indice,
        const indices::TSuitePlacement& suite) override {
        std::vector<TPaireMarquee> paires;
        TMarqueur marqueur(doc, TRegles{});
        for (const indices::TProposition& p : propositions) {
            paires.push_back(Paire(p));
            if (p.Marque == kOui) {
                marqueur.Oui(p.Cellule);
            } else {
                marqueur.Non(p.Cellule);
            }
        }
        Placees.push_back(paires);
        IndicesPlaces.push_back(indice);
        // What the automatic rules might add after the placement.
        if (Apres) {
            Apres(doc);
        }
        indices::TResultatPlacement resultat;
        if (suite.Chercher) {
            resultat.Suite = suite.Chercher(doc);
            if (!resultat.Suite.empty()) {
                resultat.Attention = std::string(suite.Attention);
            }
        }
        return resultat;
    }
    void RetenirIndice(const indices::TIndiceGrille& indice) override { Retenus.push_back(indice); }
    void MontrerApercu(const TApercu& apercu) override { Apercus.push_back(apercu); }
    IDialogues& Dialogues() override { return dialogues; }

    // The preview shown last; empty before any.
    TApercu DernierApercu() const { return Apercus.empty() ? TApercu{} : Apercus.back(); }

    // A proposal as the pair of names it marks, the lower category first.
    TPaireMarquee Paire(const indices::TProposition& p) const {
        const TRubriquesZone r = RubriquesZone(doc.Forme, p.Cellule.Zone);
        std::string ligne(Rogner(ElementLigne(doc, p.Cellule).str()));
        std::string colonne(Rogner(ElementColonne(doc, p.Cellule).str()));
        if (r.Ligne > r.Colonne) {
            ligne.swap(colonne);
        }
        return {ligne, colonne, p.Marque};
    }

    TDocGrille doc;
    TDialoguesFactices dialogues;
    // Each placement as pairs of names, and the clue it was given.
    std::vector<std::vector<TPaireMarquee>> Placees;
    std::vector<std::optional<indices::TIndiceGrille>> IndicesPlaces;
    std::vector<indices::TIndiceGrille> Retenus;
    std::vector<TApercu> Apercus;
    std::function<void(TDocGrille&)> Apres;
};

}  // namespace amarovelis
