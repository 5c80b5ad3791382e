// "Vérifier la grille": how many solutions the clues admit, alone and with
// the board's marks, and what to show when there are none or several.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::solveur {

struct TVerification {
    // Solutions of the clues alone, every one counted.
    int Nombre = 0;
    // Several: the cells on which the first two solutions differ.
    std::vector<TCellule> Differences;
    // None: a smallest set of clues that contradict each other (indexes from 0).
    std::vector<int> Conflit;
    // Solutions that the board's marks leave, every one counted.
    int NombreAvecPlateau = 0;
    // The clues admit solutions but the board none: the move (from 1) since
    // which the board contradicts them.
    std::optional<int> CoupFautif;
    // What to tell the person, one French sentence a line.
    std::string Message;
};

TVerification VerifierGrille(const TDocGrille& doc,
                             const std::vector<indices::TIndiceGrille>& indices);

// Clues that admit no solution together, each needed: the clues are removed
// one at a time, and one stays out when the rest still admit none. Empty when
// the clues admit a solution.
std::vector<int> IndicesEnConflit(const std::vector<indices::TIndiceGrille>& indices,
                                  TForme forme = kFormeGrd);

// The move since which no solution agrees with the board: every state of the
// journal from it on admits none, the one before it some. Nothing when the
// board agrees with the clues, or when the clues alone admit none.
std::optional<int> PremierCoupFautif(const TDocGrille& doc,
                                     const std::vector<indices::TIndiceGrille>& indices);

// "Le plateau contredit les indices depuis le coup 37 (Bruno ‡ Zèbre = O)."
std::string MessageCoupFautif(const TDocGrille& doc, int coup);

// Why the step finder proposes nothing on a board that contradicts the clues.
std::string MessageContradiction(const TDocGrille& doc,
                                 const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::solveur
