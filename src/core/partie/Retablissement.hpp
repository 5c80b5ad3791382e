// Redo: the moves that undo took back, put back in order until a new move is
// written. Kept in memory only: the grid file holds the journal as it stands,
// exactly as without redo.
#pragma once

#include <optional>
#include <vector>

#include "Journal.hpp"

namespace amarovelis {

struct TDocGrille;

class TPileRetablir {
  public:
    // Undo that keeps what it takes back: the newest move, or nothing.
    std::optional<TCoup> Annuler(TDocGrille& doc);
    // Erase that keeps every move, so that redo can put them all back in
    // their order; returns how many.
    int Effacer(TDocGrille& doc);
    // Puts back the move undone last, as a move of the journal again; like
    // undo it leaves Modifie alone. Nothing when none is kept.
    std::optional<TCoup> Retablir(TDocGrille& doc);
    // A new move, or another grid, ends what redo can put back.
    void Vider() { coups_.clear(); }
    bool PeutRetablir() const { return !coups_.empty(); }

  private:
    // The newest undone move last.
    std::vector<TCoup> coups_;
};

}  // namespace amarovelis
