// The version text of an executable file, read from the version words that the
// build stores in it (a ".fileversion" section of the ELF file).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace amarovelis {

// The file version as two words: major << 16 | minor, then release << 16 | build.
using TMotsVersion = std::array<std::uint32_t, 2>;

// The words of the ".fileversion" section of the ELF file at chemin; nothing
// for a file without that section, unreadable, or not an ELF file.
std::optional<TMotsVersion> LireMotsVersion(const std::string& chemin);

// Major, ".", minor then release with no separator: 1.0.2.0 gives "1.02",
// 1.10.0.0 "1.100". The build number is not shown.
std::string TexteVersion(const TMotsVersion& mots);

// The version text of the file at chemin, or the empty text.
std::string VersionFichier(const std::string& chemin);

}  // namespace amarovelis
