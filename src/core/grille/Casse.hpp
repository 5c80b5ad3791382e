// Letter-case-blind comparison of Windows-1252 texts, the way a list box finds
// an item whatever the case of its letters.
#pragma once

#include <string_view>

namespace amarovelis {

// The lower-case byte of a Windows-1252 letter, accented letters included
// ("É" gives "é", "Š" gives "š"); any other byte is returned unchanged.
char MinusculeCp1252(char octet);

// Whether two texts are equal once their letters are folded to lower case.
bool MemeTexteSansCasse(std::string_view a, std::string_view b);

}  // namespace amarovelis
