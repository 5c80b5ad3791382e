// A main window in code for the assistant dialogs: the zoo grid, placement
// through the core's "Oui" and "Non" commands, and every placement, preview
// and message box recorded.
#pragma once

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
#include "Trouvaille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"

namespace amarovelis {

class TContexteFactice : public IContexteAssistant {
  public:
    TContexteFactice() {
        ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
        RejouerJournal(doc);
    }

    const TDocGrille& Document() const override { return doc; }
    void PlacerPaires(const std::vector<TPaireMarquee>& paires) override {
        Placees.push_back(paires);
        TMarqueur marqueur(doc, TRegles{});
        for (const TPaireMarquee& p : paires) {
            PlacerParNoms(doc, p.Premier, p.Second, p.Marque,
                          [&marqueur](const TCellule& c, TMarque m) {
                              if (m == kOui) {
                                  marqueur.Oui(c);
                              } else {
                                  marqueur.Non(c);
                              }
                          });
        }
        // What the automatic rules might add after the placement.
        if (Apres) {
            Apres(doc);
        }
    }
    void PlacerIndice(const std::vector<TPaireMarquee>& paires,
                      const indices::TIndiceGrille& indice) override {
        PlacerPaires(paires);
        Indices.push_back(indice);
    }
    indices::TResultatPlacement PlacerListe(
        const std::vector<TTrouvaille>& liste, const indices::TSuitePlacement& suite,
        const std::optional<indices::TIndiceGrille>& indice) override {
        PlacerPaires(PairesDe(liste));
        Indices.push_back(indice);
        indices::TResultatPlacement placement;
        if (suite.Chercher) {
            placement.Suite = suite.Chercher(doc);
            if (!placement.Suite.empty()) {
                placement.Attention = std::string(suite.Attention);
            }
        }
        return placement;
    }
    void MontrerApercu(const TApercu& apercu) override { Apercus.push_back(apercu); }
    IDialogues& Dialogues() override { return dialogues; }

    // The preview shown last; empty before any.
    TApercu DernierApercu() const { return Apercus.empty() ? TApercu{} : Apercus.back(); }

    TDocGrille doc;
    TDialoguesFactices dialogues;
    std::vector<std::vector<TPaireMarquee>> Placees;
    // The clue given with each list placed.
    std::vector<std::optional<indices::TIndiceGrille>> Indices;
    std::vector<TApercu> Apercus;
    std::function<void(TDocGrille&)> Apres;
};

}  // namespace amarovelis
