// What every generated puzzle must be, checked the same way by the table and
// by the property test.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::generateur::essais {

// Reported through GoogleTest's failures.

// The clues: one solution, the one drawn; none that can go; the document's
// texts; memos holding every sentence, numbered, each within its limit; each
// sentence naming its clue's elements and no other.
void VerifierIndices(const TGrilleGeneree& grille, const TTheme& theme, std::uint64_t graine);

// The Force that the steps' reasoning gives, read from the Forces' own
// definitions, apart from the generator's grading: 1 rules and clues read
// alone; 2 a clue against the board; 3 the deductions or one or two pairs of
// clues; 4 three to five pairs; 5 six pairs or more; 6 a hypothesis, each
// chain at most 4 links that are not the rules'; 7 a hypothesis two levels
// deep or a chain of 5 such links or more; 8 past the scale.
int ForceSelonDefinition(const std::vector<solveur::TEtape>& etapes);

// Solved to the end by the step finder, into the solution, each step held in
// it and its certificate checked, with that Force when one is given.
void VerifierResolution(const TGrilleGeneree& grille, std::optional<int> force);

// Both, and the Force's digit in the document.
void VerifierGrille(const TGrilleGeneree& grille, const TTheme& theme, int force,
                    std::uint64_t graine);

}  // namespace amarovelis::generateur::essais
