/*
 * Reads files up to a size limit and replaces them atomically, reporting failed system calls as
 * ErreurFichier with a French message. Writing resolves a symbolic link, checks and copies the
 * permissions of an existing target, fills a temporary file in the same folder, flushes and closes
 * it, and only then renames it over the target. A failure before the rename leaves the previous
 * contents in place. Messages name the path the caller gave, even when a link led elsewhere.
 */
#include "FichierSysteme.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace amarovelis {

namespace {

// The French words for a failed system call, as the error box gives them.
std::string Raison(int erreur) {
    switch (erreur) {
        case ENOENT:
        case ENOTDIR:
            return "Fichier introuvable";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Accès refusé";
        case EISDIR:
            return "C'est un dossier, pas un fichier";
        case ENOSPC:
        case EDQUOT:
            return "Disque plein";
        default:
            return "Erreur d'entrée/sortie " + std::to_string(erreur);
    }
}

[[noreturn]] void Echouer(const std::string& action, const std::string& nom, int erreur) {
    throw ErreurFichier(action + " « " + nom + " » : " + Raison(erreur) + ".");
}

// Sole owner of a descriptor: it cannot be copied, and the destructor closes it when an exception
// leaves the function. A negative value means there is nothing to close.
class TDescripteur {
  public:
    explicit TDescripteur(int fd) : fd_(fd) {}
    TDescripteur(const TDescripteur&) = delete;
    TDescripteur& operator=(const TDescripteur&) = delete;
    ~TDescripteur() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Gives the caller the result of close(), which a destructor could not report, and disarms the
    // destructor.
    int fermer() {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat;
    }

  private:
    int fd_;
};

// Drops the written part from the front of the view until nothing is left, since write() may take
// less than it was given. Empty content succeeds without a call.
bool EcrireTout(int fd, std::string_view contenu) {
    while (!contenu.empty()) {
        const ssize_t ecrit = ::write(fd, contenu.data(), contenu.size());
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contenu.remove_prefix(static_cast<std::size_t>(ecrit));
    }
    return true;
}

mode_t ModeNouveauFichier() {
    // umask() returns the old mask only when setting a new one, hence the second call to restore
    // it. With a mask of 027 the result is 0640.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// Saving through a symbolic link updates the file it points to rather than
// replacing the link by a copy.
std::string CibleDuLien(const std::string& nom) {
    struct stat lien {};
    // lstat() describes the link itself, where stat() would follow it and never report one.
    if (::lstat(nom.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) {
        return nom;
    }
    char* resolu = ::realpath(nom.c_str(), nullptr);
    if (resolu == nullptr) {
        return nom;
    }
    std::string cible(resolu);
    // realpath() allocated the buffer with malloc because it was given a null one, so it is
    // released with free once copied.
    std::free(resolu);
    return cible;
}

// Everything up to and including the last '/', or "./" for a bare name.
std::string DossierDe(const std::string& nom) {
    const std::size_t barre = nom.rfind('/');
    // "/tmp/a.txt" gives "/tmp/" and "a.txt" gives "./", so a file name can be appended directly.
    return barre == std::string::npos ? std::string("./") : nom.substr(0, barre + 1);
}

}  // namespace

// Returns at most maximum bytes. A longer file is cut there without an error, so a caller that
// must tell the difference has to ask for more than it accepts.
std::string LireFichier(const std::string& nom, std::size_t maximum) {
    const std::string action = "Impossible de lire";
    TDescripteur fd(::open(nom.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        Echouer(action, nom, errno);
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) == 0 && S_ISDIR(etat.st_mode)) {
        Echouer(action, nom, EISDIR);
    }
    std::string contenu;
    char tampon[65536];
    while (contenu.size() < maximum) {
        // The last read is limited to what is still allowed: with a maximum of 100000 and full
        // reads, 65536 bytes are followed by 34464.
        const std::size_t voulu = std::min(sizeof tampon, maximum - contenu.size());
        const ssize_t n = ::read(fd.get(), tampon, voulu);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Echouer(action, nom, errno);
        }
        if (n == 0) {
            return contenu;
        }
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    return contenu;
}

void EcrireFichierAtomiquement(const std::string& nom, std::string_view contenu) {
    const std::string action = "Impossible d'écrire";
    const std::string cible = CibleDuLien(nom);
    mode_t mode = ModeNouveauFichier();
    struct stat existant {};
    if (::stat(cible.c_str(), &existant) == 0) {
        if (S_ISDIR(existant.st_mode)) {
            Echouer(action, nom, EISDIR);
        }
        // Renaming over a read-only file would bypass its protection.
        if (::access(cible.c_str(), W_OK) != 0) {
            Echouer(action, nom, errno);
        }
        // The new file takes over the old one's permission bits, without the file type that
        // st_mode also holds.
        mode = existant.st_mode & 07777;
    }
    // A short name of its own in the same folder: the rename stays atomic and a
    // long file name cannot push the temporary one past the system's limit.
    std::string temporaire = DossierDe(cible) + ".amarovelis-XXXXXX";
    TDescripteur fd(::mkstemp(temporaire.data()));
    if (fd.get() < 0) {
        Echouer(action, nom, errno);
    }
    // Removes the temporary file before throwing. The code arrives by value, so unlink() cannot
    // overwrite the errno being reported.
    const auto abandonner = [&](int erreur) {
        ::unlink(temporaire.c_str());
        Echouer(action, nom, erreur);
    };
    // The steps stop at the first failure, so errno belongs to the call that failed. The data is
    // flushed before the rename gives it the final name.
    if (::fchmod(fd.get(), mode) != 0 || !EcrireTout(fd.get(), contenu) || ::fsync(fd.get()) != 0) {
        abandonner(errno);
    }
    // Closed by hand before the rename, because an error reported here must still keep the old
    // file.
    if (fd.fermer() != 0) {
        abandonner(errno);
    }
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
        abandonner(errno);
    }
}

}  // namespace amarovelis
