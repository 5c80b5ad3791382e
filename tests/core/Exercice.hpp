// Drives one grid record, whatever bytes it holds, through the grid session
// as a person would: open, commands with the rules, pairs, undo, redo,
// erase; the record it would save is checked too. Shared by the robustness
// test and the fuzzer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "DocGrille.hpp"
#include "EnregGrille.hpp"

namespace amarovelis::essais {

// The invariants of a document that the program made: journal and marks,
// texts, record. Returns the first one found broken, or nothing.
std::optional<std::string> VerifierDocument(const TDocGrille& doc);

// `commandes` is read two bytes per command: the kind of command and the
// rules ticked, then the cell or the elements. Returns the first invariant
// found broken, or nothing.
std::optional<std::string> ExercerEnreg(const TEnregGrille& enreg,
                                        std::span<const std::uint8_t> commandes);

}  // namespace amarovelis::essais
