// Texts bound for a terminal: a control character in a grid or a file name
// must show as what it is, never move the cursor or recolour the screen.
#pragma once

#include <string>
#include <string_view>

namespace amarovelis::outil {

// The UTF-8 text with each control character written \u00XX: the codes below
// 32 except tab and line feed, DEL, and the C1 controls U+0080 to U+009F.
// Inside a JSON string that is the same character, so JSON stays valid.
// A byte that is not part of well-formed UTF-8 is written \xNN.
std::string EchapperControles(std::string_view utf8);

// The same for a text bound for one line (a field of show, a message): its
// line feeds too are written \u000A.
std::string EchapperLigne(std::string_view utf8);

}  // namespace amarovelis::outil
