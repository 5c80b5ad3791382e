// The shape of a grid: how many categories it has and how many elements each
// category holds. Every category holds the same number of elements.
#pragma once

#include <optional>
#include <stdexcept>

namespace amarovelis {

class TForme {
  public:
    static constexpr int kRubriquesMin = 3;
    static constexpr int kRubriquesMax = 6;
    static constexpr int kElementsMin = 3;
    static constexpr int kElementsMax = 8;

    static constexpr bool Valide(int rubriques, int elements) {
        return rubriques >= kRubriquesMin && rubriques <= kRubriquesMax &&
               elements >= kElementsMin && elements <= kElementsMax;
    }

    // Throws on a shape out of bounds; evaluated at compile time, such a
    // shape does not build.
    constexpr TForme(int rubriques, int elements) : rubriques_(rubriques), elements_(elements) {
        if (!Valide(rubriques, elements)) {
            throw std::invalid_argument("forme de grille hors bornes");
        }
    }

    // For sizes read from outside: nothing when they are out of bounds.
    static constexpr std::optional<TForme> Creer(int rubriques, int elements) {
        if (!Valide(rubriques, elements)) {
            return std::nullopt;
        }
        return TForme(rubriques, elements);
    }

    constexpr int Rubriques() const { return rubriques_; }
    constexpr int Elements() const { return elements_; }

    friend constexpr bool operator==(const TForme&, const TForme&) = default;

  private:
    int rubriques_;
    int elements_;
};

// The shape of the ".GRD" record: four categories of five elements.
inline constexpr TForme kFormeGrd{4, 5};

}  // namespace amarovelis
