// A number in a French text, in digits ("25 000", "7,5", "1er") or in words
// ("vingt et un", "quatre-vingt-dix-neuf", "deuxième", "une demi-heure").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {

// In hundredths, so that a half ("demi", "une demi-heure": 50) and a decimal
// written with a comma ("7,5": 750) need no other type. The words used are
// [Debut, Fin); for "une demi-heure" they stop before "heure", the unit.
struct TNombre {
    std::int64_t Centiemes = 0;
    std::size_t Debut = 0;
    std::size_t Fin = 0;
    bool Ordinal = false;  // "premier", "deuxième", "3e"

    bool operator==(const TNombre&) const = default;
};

// The longest number that starts at word `debut`, if one does. "un" and
// "une" read as 1: whether they are an article is the sentence's business.
std::optional<TNombre> LireNombre(const std::vector<TMot>& mots, std::size_t debut);

// The numbers of the text read from left to right, none overlapping: a
// number's words are never read again as the start of a shorter one
// ("vingt-cinq" holds no "cinq").
std::vector<TNombre> NombresDuTexte(const std::vector<TMot>& mots);

}  // namespace amarovelis::lecture
