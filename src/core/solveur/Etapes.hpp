// The step finder: the next step a person could take on the board, the
// simplest kind first, each with its premises and a French sentence. The
// solver only guards it: every step holds in every solution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "indices/Indice.hpp"
#include "indices/Proposition.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis {
struct TDocGrille;
}

namespace amarovelis::solveur {

// From the simplest to the hardest; the generator grades a puzzle by the
// hardest kind its solving needs.
enum class TGenreEtape {
    Regle = 1,        // a consequence of the automatic rules A, B, C
    UnIndice = 2,     // one clue against the board
    Deduction = 3,    // the deductions assistant's items
    DeuxIndices = 4,  // two clues together
    Hypothese = 5,    // a hypothesis one level deep
    Profonde = 6      // two levels deep, or elimination over the solutions
};

struct TEtape {
    TGenreEtape Genre = TGenreEtape::Regle;
    indices::TProposition Proposition;
    // The clues it uses, as indexes into the list given (from 0).
    std::vector<int> Indices;
};

enum class TIssueEtape {
    Etape,         // Etape holds the next step
    Resolu,        // every cell is marked, in agreement with the clues
    Bloque,        // nothing sound is left to propose (several solutions)
    Contradiction  // the board contradicts the clues: no solution at all
};

struct TResultatEtape {
    TIssueEtape Issue = TIssueEtape::Bloque;
    std::optional<TEtape> Etape;
    // For Contradiction and Bloque: what to tell the person, in French.
    std::string Message;
};

// The next step from the board and the clues.
TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices);

class TLecturesIndices;

// The same for clues known to fix that one solution, with a board that agrees
// with it (a puzzle being made): the same step, without the search that
// would find the solution again. lectures, when given, keeps the clues'
// readings of the steps before (for these clues and this grid).
TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices,
                             const TSolution& solution, TLecturesIndices* lectures = nullptr);

}  // namespace amarovelis::solveur
