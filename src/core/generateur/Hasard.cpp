#include "generateur/Hasard.hpp"

#include <cassert>

namespace amarovelis::generateur {

std::uint64_t THasard::Sous(std::uint64_t n) {
    assert(n > 0);
    // 2^64 mod n: the values below it are the ones a modulo would favour.
    const std::uint64_t seuil = (0 - n) % n;
    for (;;) {
        const std::uint64_t tirage = moteur_();
        if (tirage >= seuil) {
            return tirage % n;
        }
    }
}

int THasard::Entre(int a, int b) {
    assert(a <= b);
    const auto etendue = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
    return static_cast<int>(static_cast<std::int64_t>(a) +
                            static_cast<std::int64_t>(Sous(etendue)));
}

bool THasard::Chance(int numerateur, int denominateur) {
    return Entre(0, denominateur - 1) < numerateur;
}

}  // namespace amarovelis::generateur
