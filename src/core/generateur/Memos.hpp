// The clues' sentences written into the grid's seven clue memos, numbered
// « 1. », « 2. »…, one sentence a line, several in a memo when there are more
// than seven.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis::generateur {

using TMemos = std::array<std::string, kNombreIndices>;

// A memo's capacity in bytes, as the record stores it.
constexpr std::size_t kTailleMemo = TIndice::capacite;

// The sentences (Windows-1252 bytes) in their order, spread as evenly as the
// capacity lets; lines are separated by CR LF as the design dialog's memos
// keep them. Nothing when they do not fit.
std::optional<TMemos> RangerPhrases(const std::vector<std::string>& phrases);

}  // namespace amarovelis::generateur
