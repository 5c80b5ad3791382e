// What every generated puzzle must be, checked the same way by the table and
// by the property test.
#pragma once

#include <cstdint>
#include <optional>

#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur::essais {

// Reported through GoogleTest's failures.

// The clues: one solution, the one drawn; none that can go; the document's
// texts; memos holding every sentence, numbered, each within its limit; each
// sentence naming its clue's elements and no other.
void VerifierIndices(const TGrilleGeneree& grille, const TTheme& theme, std::uint64_t graine);

// Solved to the end by the step finder, into the solution, with that Force
// when one is given.
void VerifierResolution(const TGrilleGeneree& grille, std::optional<int> force);

// Both, and the Force's digit in the document.
void VerifierGrille(const TGrilleGeneree& grille, const TTheme& theme, int force,
                    std::uint64_t graine);

}  // namespace amarovelis::generateur::essais
