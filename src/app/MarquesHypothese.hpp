// The marks made under a hypothesis, as the board view colours them.
#pragma once

#include <QColor>
#include <vector>

#include "DocGrille.hpp"
#include "Hypotheses.hpp"
#include "Zones.hpp"

namespace amarovelis {

struct TMarqueHypothese {
    TCellule Cellule;
    TMarque Marque = kNon;
    int Niveau = 1;  // 1 to 9: how many save points lie before its move
    friend bool operator==(const TMarqueHypothese&, const TMarqueHypothese&) = default;
};

// Every "O" and "N" on the board whose move follows a save point.
std::vector<TMarqueHypothese> MarquesHypothese(const TDocGrille& doc,
                                               const THypotheses& hypotheses);

// One colour per depth, none of them the red of contradictions nor the blue
// of the keyboard cell's highlight.
QColor CouleurHypothese(int niveau);

}  // namespace amarovelis
