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

// For one list of clues and one grid's names, both kept by the caller for as
// long as this lives.
class TLecturesIndices {
  public:
    TLecturesIndices(const TDocGrille& noms, const std::vector<indices::TIndiceGrille>& liste)
        : noms_(noms), liste_(liste) {}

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
    std::map<std::pair<std::vector<int>, long>, TLecture> lectures_;
};

}  // namespace amarovelis::solveur
