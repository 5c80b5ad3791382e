#include "VerrouFichier.hpp"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ErreurSysteme.hpp"
#include "FichierSysteme.hpp"

namespace amarovelis {

namespace {

bool MemeFichier(int fd, const std::string& nom) {
    struct stat tenu {};
    struct stat actuel {};
    return ::fstat(fd, &tenu) == 0 && ::stat(nom.c_str(), &actuel) == 0 &&
           tenu.st_dev == actuel.st_dev && tenu.st_ino == actuel.st_ino;
}

}  // namespace

TVerrouFichier::TVerrouFichier(const std::string& nom) {
    for (;;) {
        const int fd = OuvrirFichierOrdinaire(nom, "Impossible de lire");
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int erreur = errno;
                ::close(fd);
                EchouerFichier("Impossible de verrouiller", nom, erreur);
            }
        }
        // A save puts a new file in the old one's place: a lock obtained on
        // the old file after another program's save protects nothing, so it
        // is taken again on the file that now bears the name.
        if (MemeFichier(fd, nom)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

TVerrouFichier::~TVerrouFichier() {
    // Closing the descriptor releases the lock.
    ::close(fd_);
}

}  // namespace amarovelis
