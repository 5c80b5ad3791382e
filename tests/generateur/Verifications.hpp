// What every generated puzzle must be, checked the same way by the table and
// by the property test.
#pragma once

#include <cstdint>

#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur::essais {

// One solution, the one drawn; minimal clues; solved to the end by the step
// finder with the grade asked; the document's texts; memos holding every
// sentence, numbered, each within its limit; each sentence naming its clue's
// elements and no other. Reported through GoogleTest's non-fatal failures.
void VerifierGrille(const TGrilleGeneree& grille, const TTheme& theme, int force,
                    std::uint64_t graine);

}  // namespace amarovelis::generateur::essais
