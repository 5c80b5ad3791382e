#include "FichierSysteme.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include "Descripteur.hpp"
#include "ErreurSysteme.hpp"
#include "FichierTemporaire.hpp"

namespace amarovelis {

namespace {

const std::string kLire = "Impossible de lire";
const std::string kEcrire = "Impossible d'écrire";

// Past a file-size limit the system kills the program unless SIGXFSZ is
// ignored; ignored, the write fails with EFBIG, which the save reports.
class TSansSignalTaille {
  public:
    TSansSignalTaille() {
        struct sigaction ignorer {};
        ignorer.sa_handler = SIG_IGN;
        ::sigemptyset(&ignorer.sa_mask);
        ::sigaction(SIGXFSZ, &ignorer, &avant_);
    }
    TSansSignalTaille(const TSansSignalTaille&) = delete;
    TSansSignalTaille& operator=(const TSansSignalTaille&) = delete;
    ~TSansSignalTaille() { ::sigaction(SIGXFSZ, &avant_, nullptr); }

  private:
    struct sigaction avant_ {};
};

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
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// Everything up to and including the last '/', or "./" for a bare name.
std::string DossierDe(const std::string& nom) {
    const std::size_t barre = nom.rfind('/');
    return barre == std::string::npos ? std::string("./") : nom.substr(0, barre + 1);
}

// The end of a chain of symbolic links that leads to no file: saving there
// creates the file the last link names. A loop is an error.
std::string SuivreLiensPendants(const std::string& nom) {
    std::string chemin = nom;
    for (int saut = 0; saut < 40; ++saut) {
        struct stat lien {};
        if (::lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) {
            return chemin;
        }
        std::string cible(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t longueur = ::readlink(chemin.c_str(), cible.data(), cible.size());
        if (longueur < 0) {
            EchouerFichier(kEcrire, nom, errno);
        }
        cible.resize(static_cast<std::size_t>(longueur));
        chemin = cible.starts_with('/') ? cible : DossierDe(chemin) + cible;
    }
    EchouerFichier(kEcrire, nom, ELOOP);
}

// The file a save must replace, symbolic links followed, so that saving
// through a link updates the file it points to rather than replacing the
// link. Only a regular file may be replaced: renaming over a pipe or a device
// would put a plain file in its place.
std::string CibleDeSauvegarde(const std::string& nom) {
    struct stat etat {};
    if (::stat(nom.c_str(), &etat) != 0) {
        if (errno != ENOENT) {
            EchouerFichier(kEcrire, nom, errno);
        }
        return SuivreLiensPendants(nom);
    }
    if (!S_ISREG(etat.st_mode)) {
        EchouerFichier(kEcrire, nom, DecrireNature(etat.st_mode));
    }
    char* resolu = ::realpath(nom.c_str(), nullptr);
    if (resolu == nullptr) {
        EchouerFichier(kEcrire, nom, errno);
    }
    std::string cible(resolu);
    std::free(resolu);
    return cible;
}

// The new file keeps the old one's owner and group where the system allows
// it: the superuser can give both, an owner only a group of their own.
void GarderProprietaire(int fd, const struct stat& ancien) {
    if (::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
        (void)::fchown(fd, static_cast<uid_t>(-1), ancien.st_gid);
    }
}

TIdentiteFichier Identite(const struct stat& etat) {
    return {static_cast<std::uint64_t>(etat.st_dev), static_cast<std::uint64_t>(etat.st_ino),
            static_cast<std::int64_t>(etat.st_size), static_cast<std::int64_t>(etat.st_mtim.tv_sec),
            static_cast<std::int64_t>(etat.st_mtim.tv_nsec)};
}

}  // namespace

std::optional<TIdentiteFichier> IdentiteFichier(const std::string& nom) {
    struct stat etat {};
    if (::stat(nom.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return Identite(etat);
}

bool FichierChangeDepuis(const std::string& nom, const std::optional<TIdentiteFichier>& connue) {
    const auto actuelle = IdentiteFichier(nom);
    return actuelle.has_value() && actuelle != connue;
}

int OuvrirFichierOrdinaire(const std::string& nom, const std::string& action) {
    // Looked at before opening: opening a device can act on it, and opening
    // a pipe with no writer would wait forever.
    struct stat etat {};
    if (::stat(nom.c_str(), &etat) != 0) {
        EchouerFichier(action, nom, errno);
    }
    if (!S_ISREG(etat.st_mode)) {
        EchouerFichier(action, nom, DecrireNature(etat.st_mode));
    }
    const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        EchouerFichier(action, nom, errno);
    }
    // The name may have been given to something else in between.
    if (::fstat(fd, &etat) != 0) {
        const int erreur = errno;
        ::close(fd);
        EchouerFichier(action, nom, erreur);
    }
    if (!S_ISREG(etat.st_mode)) {
        ::close(fd);
        EchouerFichier(action, nom, DecrireNature(etat.st_mode));
    }
    return fd;
}

std::string LireFichier(const std::string& nom, std::size_t maximum, TIdentiteFichier* identite) {
    TDescripteur fd(OuvrirFichierOrdinaire(nom, kLire));
    struct stat etat {};
    if (identite != nullptr && ::fstat(fd.get(), &etat) == 0) {
        *identite = Identite(etat);
    }
    std::string contenu;
    char tampon[65536];
    while (contenu.size() < maximum) {
        const std::size_t voulu = std::min(sizeof tampon, maximum - contenu.size());
        const ssize_t n = ::read(fd.get(), tampon, voulu);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            EchouerFichier(kLire, nom, errno);
        }
        if (n == 0) {
            return contenu;
        }
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    return contenu;
}

TIdentiteFichier EcrireFichierAtomiquement(const std::string& nom, std::string_view contenu) {
    const std::string cible = CibleDeSauvegarde(nom);
    mode_t mode = ModeNouveauFichier();
    struct stat existant {};
    const bool remplace = ::stat(cible.c_str(), &existant) == 0;
    if (remplace) {
        // Renaming over a read-only file would bypass its protection.
        if (::access(cible.c_str(), W_OK) != 0) {
            EchouerFichier(kEcrire, nom, errno);
        }
        mode = existant.st_mode & 07777;
    }
    const TSansSignalTaille sansSignal;
    TFichierTemporaire temporaire;
    if (const int erreur = temporaire.Creer(DossierDe(cible)); erreur != 0) {
        EchouerFichier(kEcrire, nom, erreur);
    }
    if (remplace) {
        GarderProprietaire(temporaire.fd(), existant);
    }
    // The mode after the owner: changing the owner clears the set-id bits.
    struct stat ecrit {};
    if (::fchmod(temporaire.fd(), mode) != 0 || !EcrireTout(temporaire.fd(), contenu) ||
        ::fsync(temporaire.fd()) != 0 || ::fstat(temporaire.fd(), &ecrit) != 0) {
        EchouerFichier(kEcrire, nom, errno);
    }
    if (const int erreur = temporaire.Publier(cible); erreur != 0) {
        EchouerFichier(kEcrire, nom, erreur);
    }
    return Identite(ecrit);
}

}  // namespace amarovelis
