#include "FichierTemporaire.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace amarovelis {

namespace {

// A short hidden name: a long file name cannot push it past the system's limit.
std::string NomAuHasard(const std::string& dossier) {
    static constexpr char kSignes[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device alea;
    std::string nom = dossier + ".amarovelis-";
    for (int k = 0; k < 6; ++k) {
        nom += kSignes[alea() % (sizeof kSignes - 1)];
    }
    return nom;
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
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!nom_.empty()) {
        ::unlink(nom_.c_str());
    }
}

int TFichierTemporaire::Creer(const std::string& dossier) {
    dossier_ = dossier;
    fd_ = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        return 0;
    }
    // Older kernels and some file systems (network ones among them) cannot
    // make an unnamed file.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    std::string modele = dossier + ".amarovelis-XXXXXX";
    fd_ = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd_ < 0) {
        return errno;
    }
    nom_ = modele;
    return 0;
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
    const int fermeture = ::close(fd_);
    fd_ = -1;
    if (fermeture != 0) {
        return errno;
    }
    if (::rename(nom_.c_str(), cible.c_str()) != 0) {
        return errno;
    }
    nom_.clear();
    return SynchroniserDossier(dossier_);
}

}  // namespace amarovelis
