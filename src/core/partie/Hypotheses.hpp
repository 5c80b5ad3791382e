// Save points in the journal: a person tries a hypothesis from a point and
// goes back to it in one command, or keeps what followed. Nested up to nine.
// They live beside the grid, never in its record.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis {

constexpr int kHypothesesMaximum = 9;

class THypotheses {
  public:
    // A point after the journal's nombreCoups moves; false when nine are open.
    bool Poser(int nombreCoups);
    // The innermost point: the number of moves it was set after.
    std::optional<int> Derniere() const;
    // Drops the innermost point; the moves after it stay.
    void Retirer();
    // Drops the points that lie past the journal: undo or erase went below them.
    void Suivre(int nombreCoups);
    void Vider() { points_.clear(); }
    // Points read back from where they were kept: sorted, at most nine, each
    // within the journal; anything else is dropped.
    void Definir(std::vector<int> points, int nombreCoups);

    int Profondeur() const { return static_cast<int>(points_.size()); }
    const std::vector<int>& Points() const { return points_; }
    // How many points lie before move k (from 1): 0 outside every hypothesis.
    int Niveau(int coup) const;

    friend bool operator==(const THypotheses&, const THypotheses&) = default;

  private:
    // Oldest first; never decreasing.
    std::vector<int> points_;
};

// For each cell, the depth of the move that gave it its mark now: 0 for a
// blank cell or a mark set before every point. Indexed as TDocGrille::Cases.
using TNiveauxCases =
    std::array<std::array<std::array<int, kElementsStockes + 1>, kElementsStockes + 1>,
               kZonesStockees + 1>;
TNiveauxCases NiveauxCases(const TDocGrille& doc, const THypotheses& hypotheses);

}  // namespace amarovelis
