// Clue placement in code for the clue assistants: each clue recorded, its
// proposals marked on the stand-in window's grid.
#pragma once

#include <vector>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "PlaceurIndices.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

class TPlaceurFactice : public IPlaceurIndices {
  public:
    explicit TPlaceurFactice(TDocGrille& doc) : doc_(doc) {}

    void PlacerIndice(const indices::TIndiceGrille& indice) override {
        Places.push_back(indice);
        TMarqueur marqueur(doc_, TRegles{});
        for (const indices::TProposition& p : indices::Propositions(indice, doc_)) {
            if (p.Marque == kOui) {
                marqueur.Oui(p.Cellule);
            } else {
                marqueur.Non(p.Cellule);
            }
        }
    }

    std::vector<indices::TIndiceGrille> Places;

  private:
    TDocGrille& doc_;
};

}  // namespace amarovelis
