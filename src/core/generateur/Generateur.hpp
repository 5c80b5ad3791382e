// The puzzle generator: from a seed, a Force and a theme, a grid whose clues
// fix exactly one solution, that the step finder solves to the end, and whose
// solving needs what the Force asked stands for (see Note.hpp).
//
// Method: a random solution; clues true in it, drawn from every kind, added
// until the solver finds no other solution; every clue the others make
// unnecessary taken out; the steps that solve it graded; a new draw until
// the grade is the Force asked. The same seed gives the same bytes on every
// machine: one random source (Hasard.hpp), no floating point, no unordered
// container.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "generateur/Note.hpp"
#include "generateur/Parallele.hpp"
#include "generateur/Themes.hpp"
#include "generateur/Tirage.hpp"
#include "indices/Indice.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::generateur {

constexpr int kForceMinimum = 1;
constexpr int kForceMaximum = 7;

struct TGrilleGeneree {
    // Title with the seed, statement, categories, elements, the Force's
    // digit, the clues' sentences in the memos; blank board, no move.
    TDocGrille Document;
    // The clues, in the memos' order: the notebook's content.
    std::vector<indices::TIndiceGrille> Indices;
    solveur::TSolution Solution;
    TNote Note;
    // Puzzles drawn until one had the Force asked.
    int Essais = 0;
};

// Draws tried before giving up: on the smallest shapes a few Forces are rare
// or out of reach (six pairs of clues, a long hypothesis need room), and the
// search must end. A 4 x 5 puzzle of any Force comes within a few hundred.
constexpr std::uint64_t kTiragesMaximum = 20'000;

// force within kForceMinimum..kForceMaximum; a shape the theme gives
// (FormesTheme.hpp). Nothing when none of the first kTiragesMaximum draws has
// that Force, or once suivi->Annule is set: the draws then stop where they
// stand. suivi->Essais counts the puzzles drawn so far, for a progress bar.
std::optional<TGrilleGeneree> Generer(const TTheme& theme, TForme forme, int force,
                                      std::uint64_t graine, TSuiviTirages* suivi = nullptr);
// The same on a 4 x 5 grid, where every Force comes.
TGrilleGeneree Generer(const TTheme& theme, int force, std::uint64_t graine);

// Why no grid came, in French, when Generer gave nothing without being
// cancelled.
std::string MessageSansGrille(TForme forme, int force);

// How often each kind of clue is drawn for a Force.
TPoidsGenres PoidsDeForce(int force);

// The clues' sentences in the memos, numbered; false when they do not fit.
bool EcrireMemos(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::generateur
