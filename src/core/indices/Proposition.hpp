// A mark that some reasoning proposes for one cell, with what proves it.
#pragma once

#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis::indices {

struct TProposition {
    TCellule Cellule;
    TMarque Marque = kNon;
    // The cells whose marks the reasoning reads.
    std::vector<TCellule> Premisses;
    // The reasoning in one French sentence, UTF-8, in the grid's names.
    std::string Explication;
    friend bool operator==(const TProposition&, const TProposition&) = default;
};

}  // namespace amarovelis::indices
