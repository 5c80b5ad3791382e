#include "Retenus.hpp"

#include <cstddef>

#include "Carnet.hpp"

namespace amarovelis::indices {

TIndicesRetenus IndicesRetenus(const TCarnet& carnet) {
    TIndicesRetenus retenus;
    if (carnet.Etranger()) {
        return retenus;
    }
    const auto& entrees = carnet.Entrees();
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        if (entrees[k].Indice && entrees[k].Coche) {
            retenus.Indices.push_back(*entrees[k].Indice);
            retenus.Numeros.push_back(static_cast<int>(k) + 1);
        }
    }
    return retenus;
}

}  // namespace amarovelis::indices
