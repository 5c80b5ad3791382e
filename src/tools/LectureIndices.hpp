// Reading the "vraifaux" and "chrono" lines of a play script. What only the
// grid can tell (an ordered category, a name) is checked by VerifierIndices.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "LectureScript.hpp"

namespace amarovelis::outil {

// The instruction of a "vraifaux" or "chrono" line, or the message saying
// what is wrong with it.
std::variant<TInstruction, std::string> LireIndice(const std::vector<std::string_view>& champs);

}  // namespace amarovelis::outil
