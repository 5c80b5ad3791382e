/*
 * Keeps the result of each reading under its clue positions and budget, and gives it back while
 * the marks of the zones it reads are unchanged. When they have changed, ConclureIndices runs
 * again with the placements kept from the time before. A first reading may start from placements
 * found for another list holding the same clues, and offers its own to that shared store
 * afterwards.
 */
#include "solveur/Lectures.hpp"

#include <cstddef>
#include <vector>

#include "Zones.hpp"
#include "solveur/Evaluation.hpp"

namespace amarovelis::solveur {

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// The zones whose two categories the clues both read.
unsigned ZonesLues(TForme forme, const std::vector<indices::TIndiceGrille>& liste,
                   const std::vector<int>& choisis) {
    unsigned rubriques = 0;
    for (const int i : choisis) {
        rubriques |= RubriquesLues(liste[I(i)]);
    }
    unsigned zones = 0;
    for (int z = 1; z <= NombreZones(forme); ++z) {
        const TRubriquesZone rz = RubriquesZone(forme, z);
        // A zone counts only when both its categories are read. With categories 1 and 3 read the
        // mask is 10, so the zone between 1 and 3 is kept and one between 1 and 2 is not.
        if ((rubriques & (1U << static_cast<unsigned>(rz.Ligne))) != 0 &&
            (rubriques & (1U << static_cast<unsigned>(rz.Colonne))) != 0) {
            zones |= 1U << static_cast<unsigned>(z);
        }
    }
    return zones;
}

// Copies the clues themselves, because a position in one list means nothing in another.
std::vector<indices::TIndiceGrille> Cles(const std::vector<indices::TIndiceGrille>& liste,
                                         const std::vector<int>& choisis) {
    std::vector<indices::TIndiceGrille> cles;
    for (const int i : choisis) {
        cles.push_back(liste[I(i)]);
    }
    return cles;
}

}  // namespace

// The clues must match in the same order. The pointer leads into entrees_, so it holds only until
// the next Proposer, which may move or replace the entry; Conclure copies from it at once.
const TPlacements* TPlacementsPartages::Trouver(const std::vector<indices::TIndiceGrille>& cles,
                                                long budget) const {
    for (const TEntree& e : entrees_) {
        if (e.Budget == budget && e.Cles == cles) {
            return &e.Placements;
        }
    }
    return nullptr;
}

void TPlacementsPartages::Proposer(const std::vector<indices::TIndiceGrille>& cles, long budget,
                                   const TPlacements& placements) {
    if (!placements.Complets) {
        return;
    }
    for (TEntree& e : entrees_) {
        if (e.Budget == budget && e.Cles == cles) {
            // The second test turns away placements found against the same marks, so an entry is
            // replaced only for a gain. Returning in either case keeps one entry for each set of
            // clues and budget.
            if (placements.TrouveesParmi(e.Placements.Non, e.Placements.Oui) &&
                !e.Placements.TrouveesParmi(placements.Non, placements.Oui)) {
                e.Placements = placements;
            }
            return;
        }
    }
    entrees_.push_back({cles, budget, placements});
}

// The reference stays valid when other readings are added, since a map does not move its entries,
// but a later call with the same clues and budget may rewrite what it refers to.
const TBilan& TLecturesIndices::Conclure(const TMarques& marques, const std::vector<int>& choisis,
                                         long budget) {
    const auto [place, nouvelle] = lectures_.try_emplace({choisis, budget});
    TLecture& lecture = place->second;
    if (nouvelle) {
        lecture.Zones = ZonesLues(noms_.Forme, liste_, choisis);
        if (partages_ != nullptr) {
            if (const TPlacements* p = partages_->Trouver(Cles(liste_, choisis), budget)) {
                lecture.Placements = *p;
            }
        }
    } else {
        bool memes = true;
        for (int z = 1; memes && z <= noms_.NombreZones(); ++z) {
            memes = (lecture.Zones & (1U << static_cast<unsigned>(z))) == 0 ||
                    lecture.Vues[I(z)] == marques[I(z)];
        }
        if (memes) {
            return lecture.Bilan;
        }
    }
    // These copies are what the next call compares with, so they must cover the same zones as the
    // test above.
    for (int z = 1; z <= noms_.NombreZones(); ++z) {
        if ((lecture.Zones & (1U << static_cast<unsigned>(z))) != 0) {
            lecture.Vues[I(z)] = marques[I(z)];
        }
    }
    lecture.Bilan = ConclureIndices(noms_, marques, liste_, choisis, budget, &lecture.Placements);
    if (partages_ != nullptr && nouvelle) {
        partages_->Proposer(Cles(liste_, choisis), budget, lecture.Placements);
    }
    return lecture.Bilan;
}

}  // namespace amarovelis::solveur
