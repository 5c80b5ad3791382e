// What the board view outlines over the board while an assistant holds a
// result: never drawn into the board image, so prints and renders stay clean.
#pragma once

#include <optional>
#include <vector>

#include "Zones.hpp"

namespace amarovelis {

struct TApercu {
    // The cells that placing the result would mark.
    std::vector<TCellule> Cibles;
    // The cell of the item the user selected, outlined more strongly.
    std::optional<TCellule> Selection;
    // The cells that prove the selected item, in a second colour.
    std::vector<TCellule> Premisses;

    bool Vide() const { return Cibles.empty() && !Selection && Premisses.empty(); }
    friend bool operator==(const TApercu&, const TApercu&) = default;
};

}  // namespace amarovelis
