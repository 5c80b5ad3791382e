// Whole-file reading and atomic writing of regular files, with failures told
// in French.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace amarovelis {

// Which file a name designates and the state it was in: a file replaced by
// another program, or written over in place, no longer has the same identity.
struct TIdentiteFichier {
    std::uint64_t Peripherique = 0;
    std::uint64_t Inode = 0;
    std::int64_t Taille = 0;
    std::int64_t Secondes = 0;
    std::int64_t Nanosecondes = 0;
    friend bool operator==(const TIdentiteFichier&, const TIdentiteFichier&) = default;
};

// The identity of the file at the end of the name's symbolic links; nothing
// when there is none.
std::optional<TIdentiteFichier> IdentiteFichier(const std::string& nom);

// Opens a regular file for reading, after following symbolic links; anything
// else (a pipe, a device, a folder, a loop of links) is refused without
// blocking. Returns the descriptor. Throws ErreurFichier with the action's words.
int OuvrirFichierOrdinaire(const std::string& nom, const std::string& action);

// True when a file bears the name and it is not the one known: replaced or
// written over by another program, or created where there was none. A file
// removed since is no one's work to protect.
bool FichierChangeDepuis(const std::string& nom, const std::optional<TIdentiteFichier>& connue);

// The content of a regular file, at most maximum bytes of it, and when asked
// the identity of the very file read. Throws ErreurFichier.
std::string LireFichier(const std::string& nom,
                        std::size_t maximum = std::numeric_limits<std::size_t>::max(),
                        TIdentiteFichier* identite = nullptr);

// Replaces the file by the given bytes, or leaves it as it was: the bytes go
// to a temporary file of the same folder, synced, that then takes the old
// one's place with its mode, owner and group. Symbolic links are followed;
// the file at their end must be a regular file or not exist. A read-only file
// is refused rather than renamed over. Returns the identity of the file
// written. Throws ErreurFichier.
TIdentiteFichier EcrireFichierAtomiquement(const std::string& nom, std::string_view contenu);

}  // namespace amarovelis
