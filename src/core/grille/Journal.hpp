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

std::string EncoderCoup(const TCoup& coup);

// Nothing unless the text is a valid move: two marks, then a zone 1..6, a row
// and a column 1..5 as digits.
std::optional<TCoup> DecoderCoup(std::string_view entree);

// Rebuilds the marks from the journal: every cell blank, then the moves from
// slot 1 on. A grid file may hold anything in its slots, so the replay stops at
// the sentinel, at the first slot that is not a valid move, or after the
// largest number of moves a journal can hold, and then writes the sentinel
// after the last move replayed. A move's previous mark is not trusted: it is
// set to the mark the cell has at that point. IndexJournal ends as the number
// of moves plus one.
void RejouerJournal(TDocGrille& doc);

}  // namespace amarovelis
