#include "FichierTemporaire.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

namespace amarovelis {

namespace {

constexpr std::string_view kPrefixe = ".amarovelis-";
constexpr std::string_view kSignes =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kLongueurSuffixe = 6;

// A short hidden name: a long file name cannot push it past the system's limit.
std::string NomAuHasard(const std::string& dossier) {
    std::random_device alea;
    std::string nom = dossier + std::string(kPrefixe);
    for (std::size_t k = 0; k < kLongueurSuffixe; ++k) {
        nom += kSignes[alea() % kSignes.size()];
    }
    return nom;
}

// A name this class gives (mkostemp draws from the same signs).
bool EstNomTemporaire(std::string_view nom) {
    return nom.size() == kPrefixe.size() + kLongueurSuffixe && nom.starts_with(kPrefixe) &&
           nom.substr(kPrefixe.size()).find_first_not_of(kSignes) == std::string_view::npos;
}

bool MemeFichier(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A leftover of a killed save: a regular file under one of our names that no
// running program holds locked. The name is checked to be still the locked
// file's before it goes, so a file made meanwhile under it is never removed.
void RetirerSiAbandonne(int dossier, const char* nom) {
    const int fd = ::openat(dossier, nom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat ouvert {};
    struct stat nomme {};
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dossier, nom, &nomme, AT_SYMLINK_NOFOLLOW) == 0 && MemeFichier(ouvert, nomme)) {
        ::unlinkat(dossier, nom, 0);
    }
    ::close(fd);
}

// Best effort: a folder that cannot be listed keeps its leftovers, and the
// save goes on.
void RetirerRestes(const std::string& dossier) {
    DIR* liste = ::opendir(dossier.c_str());
    if (liste == nullptr) {
        return;
    }
    while (const dirent* entree = ::readdir(liste)) {
        if (EstNomTemporaire(entree->d_name)) {
            RetirerSiAbandonne(::dirfd(liste), entree->d_name);
        }
    }
    ::closedir(liste);
}

// Without it, a crash soon after the rename could bring the old name back.
int SynchroniserDossier(const std::string& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int resultat = ::fsync(fd);
    const int erreur = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; the file itself is synced.
    return resultat == 0 || erreur == EINVAL ? 0 : erreur;
}

}  // namespace

TFichierTemporaire::~TFichierTemporaire() {
    // The name goes while the lock still holds.
    if (!nom_.empty()) {
        ::unlink(nom_.c_str());
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int TFichierTemporaire::Creer(const std::string& dossier) {
    dossier_ = dossier;
    RetirerRestes(dossier);
    return Ouvrir(dossier);
}

// Locked before it has a name, so no other program ever sees it unlocked.
int TFichierTemporaire::Ouvrir(const std::string& dossier) {
    fd_ = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        return ::flock(fd_, LOCK_EX) == 0 ? 0 : errno;
    }
    // Older kernels and some file systems (network ones among them) cannot
    // make an unnamed file.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    for (int essai = 0; essai < 100; ++essai) {
        std::string modele = dossier + std::string(kPrefixe) + "XXXXXX";
        fd_ = ::mkostemp(modele.data(), O_CLOEXEC);
        if (fd_ < 0) {
            return errno;
        }
        nom_ = modele;
        if (::flock(fd_, LOCK_EX) != 0) {
            return errno;
        }
        // Another program's cleaning may have taken the name between its
        // creation and the lock: then it names no file or another one.
        struct stat ouvert {};
        struct stat nomme {};
        if (::fstat(fd_, &ouvert) == 0 && ::lstat(nom_.c_str(), &nomme) == 0 &&
            MemeFichier(ouvert, nomme)) {
            return 0;
        }
        ::close(fd_);
        fd_ = -1;
        nom_.clear();
    }
    return EEXIST;
}

// linkat cannot replace a file, so the complete unnamed file first gets a
// hidden name that the rename then moves over the old file.
int TFichierTemporaire::Nommer() {
    const std::string parLeDescripteur = "/proc/self/fd/" + std::to_string(fd_);
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom = NomAuHasard(dossier_);
        int resultat =
            ::linkat(AT_FDCWD, parLeDescripteur.c_str(), AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW);
        if (resultat != 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
            // Without /proc, only a privileged process can link by descriptor.
            resultat = ::linkat(fd_, "", AT_FDCWD, nom.c_str(), AT_EMPTY_PATH);
        }
        if (resultat == 0) {
            nom_ = nom;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int TFichierTemporaire::Publier(const std::string& cible) {
    if (nom_.empty()) {
        if (const int erreur = Nommer(); erreur != 0) {
            return erreur;
        }
    }
    // The lock lives as long as one descriptor of the file is open: this one
    // holds it until the hidden name is gone, while the file is closed first
    // to learn of a write the close reports.
    const int verrou = ::dup(fd_);
    if (verrou < 0) {
        return errno;
    }
    const int fermeture = ::close(fd_);
    fd_ = verrou;
    if (fermeture != 0) {
        return errno;
    }
    if (::rename(nom_.c_str(), cible.c_str()) != 0) {
        return errno;
    }
    nom_.clear();
    ::close(fd_);
    fd_ = -1;
    return SynchroniserDossier(dossier_);
}

}  // namespace amarovelis
