#include "solveur/Lectures.hpp"

#include <cstddef>

#include "Zones.hpp"
#include "solveur/Evaluation.hpp"

namespace amarovelis::solveur {

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// The zones whose two categories the clues both read.
unsigned ZonesLues(const std::vector<indices::TIndiceGrille>& liste,
                   const std::vector<int>& choisis) {
    unsigned rubriques = 0;
    for (const int i : choisis) {
        rubriques |= RubriquesLues(liste[I(i)]);
    }
    unsigned zones = 0;
    for (int z = 1; z <= kNombreZones; ++z) {
        const TRubriquesZone& rz = ZonesRubriques[I(z)];
        if ((rubriques & (1U << static_cast<unsigned>(rz.Ligne))) != 0 &&
            (rubriques & (1U << static_cast<unsigned>(rz.Colonne))) != 0) {
            zones |= 1U << static_cast<unsigned>(z);
        }
    }
    return zones;
}

}  // namespace

const TBilan& TLecturesIndices::Conclure(const TMarques& marques, const std::vector<int>& choisis,
                                         long budget) {
    const auto [place, nouvelle] = lectures_.try_emplace({choisis, budget});
    TLecture& lecture = place->second;
    if (nouvelle) {
        lecture.Zones = ZonesLues(liste_, choisis);
    } else {
        bool memes = true;
        for (int z = 1; memes && z <= kNombreZones; ++z) {
            memes = (lecture.Zones & (1U << static_cast<unsigned>(z))) == 0 ||
                    lecture.Vues[I(z)] == marques[I(z)];
        }
        if (memes) {
            return lecture.Bilan;
        }
    }
    for (int z = 1; z <= kNombreZones; ++z) {
        if ((lecture.Zones & (1U << static_cast<unsigned>(z))) != 0) {
            lecture.Vues[I(z)] = marques[I(z)];
        }
    }
    lecture.Bilan = ConclureIndices(noms_, marques, liste_, choisis, budget, &lecture.Placements);
    return lecture.Bilan;
}

}  // namespace amarovelis::solveur
