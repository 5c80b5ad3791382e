// Letter case in Windows-1252 texts, accented letters included, for the
// presence tests of list boxes that ignore it.
#pragma once

#include <string_view>

namespace amarovelis {

// The small letter of a capital (A-Z, À-Þ but ×, Š, Œ, Ž, Ÿ); any other byte as is.
char MinusculeCp1252(char c);

// Whole texts equal once both are folded to small letters.
bool EgauxSansCasse(std::string_view a, std::string_view b);

}  // namespace amarovelis
