// Clues read against marks, kept from one board to the next. A reading
// depends only on the marks of the zones between the categories its clues
// read (the masks it searches with and the marks it names come from there),
// so it is taken again as long as those marks are unchanged: solving to the
// end reads each clue again after every step, and most steps touch other
// zones. When they have changed, a reading's placements are kept as well, and
// filtered through the new marks rather than searched for again.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// Placements shared between lists of clues that have clues in common: a
// puzzle being made is graded on several subsets of the clues drawn, each
// from a bare board, and a clue's placements there do not depend on the list.
class TPlacementsPartages {
  public:
    // The placements kept for these clues read together, or nullptr.
    const TPlacements* Trouver(const std::vector<indices::TIndiceGrille>& cles, long budget) const;
    // Kept when none are yet, or when found against fewer marks than those
    // kept: they can then stand for more readings.
    void Proposer(const std::vector<indices::TIndiceGrille>& cles, long budget,
                  const TPlacements& placements);

  private:
    struct TEntree {
        std::vector<indices::TIndiceGrille> Cles;
        long Budget = 0;
        TPlacements Placements;
    };
    std::vector<TEntree> entrees_;
};

// For one list of clues and one grid's names, both kept by the caller for as
// long as this lives, and the placements it shares, if any.
class TLecturesIndices {
  public:
    TLecturesIndices(const TDocGrille& noms, const std::vector<indices::TIndiceGrille>& liste,
                     TPlacementsPartages* partages = nullptr)
        : noms_(noms), liste_(liste), partages_(partages) {}

    // ConclureIndices(noms, marques, liste, choisis, budget), read again only
    // when the marks it depends on have changed.
    const TBilan& Conclure(const TMarques& marques, const std::vector<int>& choisis, long budget);

  private:
    struct TLecture {
        // Bit z: zone z is read.
        unsigned Zones = 0;
        TMarques Vues{};
        TBilan Bilan;
        TPlacements Placements;
    };

    const TDocGrille& noms_;
    const std::vector<indices::TIndiceGrille>& liste_;
    TPlacementsPartages* partages_;
    std::map<std::pair<std::vector<int>, long>, TLecture> lectures_;
};

}  // namespace amarovelis::solveur
