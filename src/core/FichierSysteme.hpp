// Whole-file reading and atomic writing, with failures told in French.
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace amarovelis {

// A file that could not be read or written; the text says why, in French.
class ErreurFichier : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The content of a file, at most maximum bytes of it. Throws ErreurFichier.
std::string LireFichier(const std::string& nom,
                        std::size_t maximum = std::numeric_limits<std::size_t>::max());

// Replaces the file by the given bytes, or leaves it as it was: the bytes go
// to a temporary file of the same folder, synced, that then takes the old
// one's place. A read-only file is refused rather than renamed over. Throws
// ErreurFichier.
void EcrireFichierAtomiquement(const std::string& nom, std::string_view contenu);

}  // namespace amarovelis
