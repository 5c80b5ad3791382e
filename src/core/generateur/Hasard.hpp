// The generator's random source: a fixed engine and draws of our own, so that
// a seed gives the same puzzle on every machine. The standard distributions
// are not used: their results differ between library implementations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace amarovelis::generateur {

class THasard {
  public:
    explicit THasard(std::uint64_t graine) : moteur_(graine) {}

    // A whole number in [0, n), n > 0, without bias: draws that would favour
    // the small values are thrown away (rejection), never reduced by a modulo.
    std::uint64_t Sous(std::uint64_t n);
    // A whole number in [a, b], a <= b.
    int Entre(int a, int b);
    // True with probability numerateur / denominateur.
    bool Chance(int numerateur, int denominateur);

    // Fisher-Yates with our own draws.
    template <typename T>
    void Melanger(std::vector<T>& valeurs) {
        for (std::size_t k = valeurs.size(); k > 1; --k) {
            const auto j = static_cast<std::size_t>(Sous(k));
            std::swap(valeurs[k - 1], valeurs[j]);
        }
    }

    // One value of a non-empty list.
    template <typename T>
    const T& Choisir(const std::vector<T>& valeurs) {
        return valeurs[static_cast<std::size_t>(Sous(valeurs.size()))];
    }

  private:
    // Specified to the bit by the standard, unlike the distributions.
    std::mt19937_64 moteur_;
};

}  // namespace amarovelis::generateur
