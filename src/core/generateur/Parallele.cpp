/*
 * Derives each draw's seed and the default thread count.
 */
#include "generateur/Parallele.hpp"

#include <thread>

namespace amarovelis::generateur {

std::uint64_t GraineDuTirage(std::uint64_t graine, std::uint64_t j) {
    // With j alone, draw 0 would leave graine unmixed; the odd multiplier keeps draws distinct.
    std::uint64_t z = graine ^ ((j + 1) * 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace parallele {

unsigned FilsParDefaut() {
    const unsigned coeurs = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when unknown.
    return coeurs == 0 ? 1 : coeurs;
}

}  // namespace parallele

}  // namespace amarovelis::generateur
