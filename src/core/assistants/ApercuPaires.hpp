// What an assistant's result would mark, for the outline over the board.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Apercu.hpp"

namespace amarovelis {

struct TDocGrille;
struct TPaireTypee;

// Every cell the pairs address, each once, in placing order (every cell of
// the elements' names, as the dialogs place them); the selection is the
// first cell of pair `choisie`. A cell marked by a rule after a placement
// is not foreseen: only the pairs' own cells are.
TApercu ApercuPaires(const TDocGrille& doc, const std::vector<TPaireTypee>& paires,
                     std::optional<std::size_t> choisie = std::nullopt);

}  // namespace amarovelis
