/*
 * Writes straight to the descriptor, below std::cout, so that a failure comes with the system's
 * reason.
 */
#include "SortieStandard.hpp"

#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <iostream>
#include <string>

#include "Echappement.hpp"
#include "ErreurSysteme.hpp"

namespace amarovelis::outil {

void EcrireSortieStandard(std::string_view octets) {
    // Text still held by std::cout must leave first, or it would come out after these bytes.
    std::cout.flush();
    if (!std::cout) {
        throw ErreurFichier("Impossible d'écrire sur la sortie standard.");
    }
    while (!octets.empty()) {
        // One call may take only part: 4 bytes of 10 leave 6 for the next turn.
        const ssize_t ecrit = ::write(STDOUT_FILENO, octets.data(), octets.size());
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErreurFichier("Impossible d'écrire sur la sortie standard : " +
                                DecrireErreurSysteme(errno) + ".");
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrit));
    }
}

void Afficher(std::string_view utf8) {
    EcrireSortieStandard(EchapperControles(utf8));
}

}  // namespace amarovelis::outil
