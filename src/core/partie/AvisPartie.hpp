// What the grid session says back: the outcome of a command to its caller,
// and what changed to every listener.
#pragma once

#include <optional>
#include <vector>

#include "Zones.hpp"

namespace amarovelis {

// The outcome of one command, for the caller that gave it.
struct TResultatCommande {
    int CoupsEcrits = 0;                   // moves appended to the journal
    int CoupsAnnules = 0;                  // moves taken back (undo, erase)
    bool JournalPlein = false;             // at least one mark was refused for lack of room
    bool Change = false;                   // the journal, hence the board, differs
    std::optional<TCellule> DerniereCase;  // the last cell a pair command addressed
};

// What a command changed, told once when it ends so that a view redraws once.
struct TAvisPartie {
    // Marks or journal changed: the board, the summary table, undo and erase.
    bool Plateau = false;
    // Without Grille, the cells whose mark changed, zone by zone, row by row:
    // a view repaints and announces these alone.
    std::vector<TCellule> Cases;
    // Another grid or design is shown: caption, clue panel, grid commands.
    bool Grille = false;
    // With Grille: no grid any more, the empty board, the grid commands off.
    bool Fermeture = false;
    bool NomFichier = false;
    bool Modifie = false;
    // The clue notebook changed: a clue added, removed, ticked or unticked.
    bool Carnet = false;
    // The hypotheses' save points changed: their colours and commands.
    bool Hypotheses = false;
};

// Follows a session: a window, or anything that shows a grid.
class IEcouteurPartie {
  public:
    virtual ~IEcouteurPartie() = default;
    virtual void PartieChangee(const TAvisPartie& avis) = 0;
};

}  // namespace amarovelis
