// Moves of the journal: their five-character form and the replay.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis {

struct TCoup {
    TMarque Avant = kBlanc;
    TMarque Apres = kBlanc;
    TCellule Cellule;
    friend bool operator==(const TCoup&, const TCoup&) = default;
};

// Zones 10 to 15 of the larger shapes are written "A" to "F", so that every
// move keeps its five characters; a 4 x 5 move is digits only.
std::string EncoderCoup(const TCoup& coup);

// Nothing unless the text is a valid move of the shape: two marks, then a
// zone, a row and a column, each one character.
std::optional<TCoup> DecoderCoup(std::string_view entree, TForme forme = kFormeGrd);

// Move k of the document's journal, read in the document's shape.
std::optional<TCoup> CoupDuJournal(const TDocGrille& doc, int k);

// Rebuilds the marks from the journal: every cell blank, then the moves from
// slot 1 on. A grid file may hold anything in its slots, so the replay stops at
// the sentinel, at the first slot that is not a valid move, or after the
// largest number of moves a journal can hold, and then writes the sentinel
// after the last move replayed. A move's previous mark is not trusted: it is
// set to the mark the cell has at that point. IndexJournal ends as the number
// of moves plus one.
void RejouerJournal(TDocGrille& doc);

}  // namespace amarovelis
