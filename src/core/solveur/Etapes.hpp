// The step finder: the next step a person could take on the board, the
// simplest kind first, each with its premises and a French sentence. The
// solver only guards it: every step holds in every solution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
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
    Regle = 1,          // a consequence of the automatic rules A, B, C
    Indice = 2,         // one clue read alone, without the board
    IndicePlateau = 3,  // one clue with marks of the board
    Deduction = 4,      // the one-to-one matching over several zones
    DeuxIndices = 5,    // two clues (or more) together
    Hypothese = 6,      // a hypothesis one level deep
    Profonde = 7,       // a hypothesis two levels deep
    Elimination = 8     // over the solutions themselves
};

// A mark a step reads: on the board, supposed, or drawn by an earlier link.
struct TPremisse {
    TCellule Cellule;
    TMarque Marque = kNon;
    friend bool operator==(const TPremisse&, const TPremisse&) = default;
};

// A step is a certificate that VerifierEtape checks: its cell and mark, the
// rule or the clues it uses, the marks it reads, and for a hypothesis the
// chain of links that ends in a contradiction. A link is itself a step: its
// premises may read the supposed mark and earlier links; a link that is a
// hypothesis (two levels deep) has its own chain.
struct TEtape {
    // What the certificate rests on, simplest first.
    TGenreEtape Genre = TGenreEtape::Regle;
    // The reasoning that found it, which grades a puzzle: a person reading a
    // clue against the board sees what that reading concludes, even when its
    // certificate then shows that the board's marks alone force it
    // (Genre Deduction) or that fewer clues do.
    TGenreEtape Niveau = TGenreEtape::Regle;
    // Cell, mark, premise cells and the French sentence.
    indices::TProposition Proposition;
    // 'A', 'B' or 'C' for a rule, 0 otherwise.
    char Regle = 0;
    // The clues it uses, as indexes into the list given (from 0), ascending.
    std::vector<int> Indices;
    // The marks it reads, each once.
    std::vector<TPremisse> Premisses;
    // For a hypothesis: the links, the last one a contradiction.
    std::vector<TEtape> Chaine;
    // A link whose premises and clues or rule admit no solution: it has no mark.
    bool Contradiction = false;
};

// The kind as programs name it: "regle", "indice", "indice+plateau",
// "deductions", "deux-indices", "hypothese", "hypothese-2", "elimination".
const char* NomGenre(TGenreEtape genre);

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

// Whether the steps are made into checked certificates with their sentences,
// or given as found (their cell, mark, clues read and Niveau, Genre the same
// as Niveau, no premise and no sentence): grading a puzzle needs no more, and
// the same cells are concluded either way. A hypothesis is chosen by the
// chain its reasoning found, then certified either way (without a sentence
// here): the grade reads the length of the chain a person is shown, and only
// the certificate has it.
enum class TPreuves { Certifiees, Aucune };

// The same for clues known to fix that one solution, with a board that agrees
// with it (a puzzle being made): the same step, without the search that
// would find the solution again. lectures, when given, keeps the clues'
// readings of the steps before (for these clues and this grid).
TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices,
                             const TSolution& solution, TLecturesIndices* lectures = nullptr,
                             TPreuves preuves = TPreuves::Certifiees);

}  // namespace amarovelis::solveur
