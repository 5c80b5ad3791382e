// An assistant's main window in code: the zoo grid, placement through the
// core's "Non" command, and every preview and message box recorded.
#pragma once

#include <functional>
#include <vector>

#include "ContexteAssistant.hpp"
#include "DialoguesTest.hpp"
#include "EnregGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"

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
                          [&marqueur](const TCellule& c, TMarque) { marqueur.Non(c); });
        }
        // What the automatic rules might add after the placement.
        if (Apres) {
            Apres(doc);
        }
    }
    void MontrerApercu(const TApercu& apercu) override { Apercus.push_back(apercu); }
    IDialogues& Dialogues() override { return dialogues; }

    TDocGrille doc;
    TDialoguesTest dialogues;
    std::vector<std::vector<TPaireMarquee>> Placees;
    std::vector<TApercu> Apercus;
    std::function<void(TDocGrille&)> Apres;
};

}  // namespace amarovelis
