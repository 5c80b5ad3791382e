/*
 * Keeps the journal positions to go back to as a stack of move counts in rising order. Poser and
 * Suivre hold that order by dropping points beyond the journal's length, and Definir restores it
 * for points read back. NiveauxCases replays the journal to give each cell its depth.
 */
#include "Hypotheses.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Journal.hpp"
#include "Zones.hpp"

namespace amarovelis {

bool THypotheses::Poser(int nombreCoups) {
    if (Profondeur() >= kHypothesesMaximum || nombreCoups < 0) {
        return false;
    }
    // Undo may have gone back below older points since they were set.
    Suivre(nombreCoups);
    points_.push_back(nombreCoups);
    return true;
}

std::optional<int> THypotheses::Derniere() const {
    if (points_.empty()) {
        return std::nullopt;
    }
    return points_.back();
}

void THypotheses::Retirer() {
    if (!points_.empty()) {
        points_.pop_back();
    }
}

void THypotheses::Suivre(int nombreCoups) {
    // A point equal to the length stays: nothing has been played since it.
    while (!points_.empty() && points_.back() > nombreCoups) {
        points_.pop_back();
    }
}

void THypotheses::Definir(std::vector<int> points, int nombreCoups) {
    std::erase_if(points, [&](int p) { return p < 0 || p > nombreCoups; });
    std::sort(points.begin(), points.end());
    // Sorted first, so the cut keeps the earliest points.
    if (points.size() > static_cast<std::size_t>(kHypothesesMaximum)) {
        points.resize(static_cast<std::size_t>(kHypothesesMaximum));
    }
    points_ = std::move(points);
}

// With a point set after 3 moves, move 3 is at level 0 and move 4 at level 1.
int THypotheses::Niveau(int coup) const {
    return static_cast<int>(
        std::count_if(points_.begin(), points_.end(), [&](int p) { return p < coup; }));
}

TNiveauxCases NiveauxCases(const TDocGrille& doc, const THypotheses& hypotheses) {
    TNiveauxCases niveaux{};
    // Oldest first, so the last move on a cell decides; an erasure resets it to 0.
    for (int k = 1; k < doc.IndexJournal; ++k) {
        const auto coup = CoupDuJournal(doc, k);
        if (!coup || !doc.CelluleValide(coup->Cellule)) {
            continue;
        }
        const auto& c = coup->Cellule;
        niveaux[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
               [static_cast<std::size_t>(c.Colonne)] =
                   coup->Apres == kBlanc ? 0 : hypotheses.Niveau(k);
    }
    return niveaux;
}

}  // namespace amarovelis
