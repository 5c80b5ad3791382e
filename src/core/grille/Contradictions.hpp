// Marks that cannot all be true: found on the board as it stands, shown to the
// person and never corrected, so that finding the wrong mark stays theirs.
#pragma once

#include <string>
#include <vector>

#include "Zones.hpp"

namespace amarovelis {

struct TDocGrille;

enum class TGenreContradiction {
    DeuxOui,                // a row or column of a zone holds more than one O
    CinqNon,                // a row or column of a zone holds five N
    OuiContredit,           // X goes with Y and with Z, yet the cell of Y and Z holds N
    PartenairesDifferents,  // X goes with Y, but their partners in a third category differ
};

struct TContradiction {
    TGenreContradiction Genre;
    // The cells taking part, in board order.
    std::vector<TCellule> Cellules;
    // What is wrong, in French (UTF-8) and in the grid's own names.
    std::string Explication;
    friend bool operator==(const TContradiction&, const TContradiction&) = default;
};

// Every contradiction of the board: the lines of each zone first, zone by zone,
// then those that span three zones. Empty when no grid is open.
std::vector<TContradiction> ChercherContradictions(const TDocGrille& doc);

// The cells of all the contradictions, each once, in board order.
std::vector<TCellule> CellulesEnContradiction(const std::vector<TContradiction>& contradictions);

// The cell that pairs element ea of category ra with element eb of category rb.
TCellule CelluleDesElements(int ra, int ea, int rb, int eb);

}  // namespace amarovelis
