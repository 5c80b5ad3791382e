/*
 * Picks out the marks placed under a hypothesis, with their depth, and gives the colour for a
 * depth. The depths come from NiveauxCases; the marks themselves are read from the board.
 */
#include "MarquesHypothese.hpp"

#include <array>
#include <cstddef>

namespace amarovelis {

std::vector<TMarqueHypothese> MarquesHypothese(const TDocGrille& doc,
                                               const THypotheses& hypotheses) {
    std::vector<TMarqueHypothese> marques;
    if (hypotheses.Profondeur() == 0) {
        return marques;
    }
    // Indexed by zone, row and column from 1, like the cells, hence the loops starting at 1.
    const TNiveauxCases niveaux = NiveauxCases(doc, hypotheses);
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= doc.NombreElements(); ++l) {
            for (int c = 1; c <= doc.NombreElements(); ++c) {
                const TCellule cellule{z, l, c};
                const int niveau = niveaux[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                                          [static_cast<std::size_t>(c)];
                const TMarque marque = doc.Case(cellule);
                // Level 0 is a move made before the first save point. The mark is tested too, so a
                // cell holding neither "O" nor "N" is left out.
                if (niveau > 0 && (marque == kOui || marque == kNon)) {
                    marques.push_back({cellule, marque, niveau});
                }
            }
        }
    }
    return marques;
}

QColor CouleurHypothese(int niveau) {
    // Needs one entry per possible depth: raising kHypothesesMaximum alone would leave invalid
    // colours at the end.
    static const std::array<QColor, kHypothesesMaximum> couleurs = {
        QColor(0x00, 0x80, 0x30),  // green
        QColor(0xc0, 0x60, 0x00),  // orange
        QColor(0x80, 0x20, 0xc0),  // violet
        QColor(0x00, 0x80, 0x80),  // teal
        QColor(0x8b, 0x5a, 0x2b),  // brown
        QColor(0xc0, 0x15, 0x85),  // magenta
        QColor(0x6b, 0x8e, 0x23),  // olive
        QColor(0x4b, 0x00, 0x82),  // indigo
        QColor(0x70, 0x70, 0x70),  // grey
    };
    // Depths out of range take the nearest end: 0 gives index 0, green, as 1 does; 3 gives index
    // 2, violet.
    const int i = (niveau < 1 ? 1 : niveau > kHypothesesMaximum ? kHypothesesMaximum : niveau) - 1;
    return couleurs[static_cast<std::size_t>(i)];
}

}  // namespace amarovelis
