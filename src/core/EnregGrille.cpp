/*
 * Converts a grid document to and from one fixed-size record and moves that record to and from
 * disk. EncoderEnreg and DecoderEnreg walk the same offsets, so a field changed in one has to
 * change in the other. Saving encodes the document, completes the file name, writes a temporary
 * file and renames it over the target, so a failed write leaves the old file in place. Loading
 * decodes only once a full record has been read. File failures are thrown as ErreurFichier with a
 * French message.
 */
#include "EnregGrille.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace amarovelis {

namespace {

// A text is stored as a length byte followed by its characters: "Sol" at offset 100 puts 3 in byte
// 100 and the letters in 101 to 103. The rest of the field is not touched and stays zero, because
// EncoderEnreg starts from a zeroed record.
template <std::size_t N>
void EcrireTexte(TEnregGrille& enreg, std::size_t offset, const TTexte<N>& texte) {
    enreg[offset] = static_cast<std::uint8_t>(texte.size());
    std::copy(texte.str().begin(), texte.str().end(), enreg.begin() + std::ptrdiff_t(offset) + 1);
}

template <std::size_t N>
void LireTexte(const TEnregGrille& enreg, std::size_t offset, TTexte<N>& texte) {
    // The length byte comes from the file and may exceed the field: 200 in a field of N = 20 is
    // cut to 20, so the read does not run into the next field.
    const std::size_t longueur = std::min<std::size_t>(enreg[offset], N);
    const auto* debut = reinterpret_cast<const char*>(enreg.data() + offset + 1);
    texte = std::string_view(debut, longueur);
}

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

std::string Message(const std::string& action, const std::string& nom, const std::string& raison) {
    return action + " « " + nom + " » : " + raison + ".";
}

// Closes a descriptor on every way out.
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
    // Closes early so that the caller can see the result, as close() may report a write error.
    // Setting fd_ to -1 keeps the destructor from closing the same number twice.
    int fermer() {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat;
    }

  private:
    int fd_;
};

// write() may accept only part of the data, so the loop advances by what was taken. An
// interruption by a signal is retried; any other error returns false with errno still set for the
// caller.
bool EcrireTout(int fd, const std::uint8_t* donnees, std::size_t taille) {
    while (taille > 0) {
        const ssize_t ecrit = ::write(fd, donnees, taille);
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        donnees += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
    return true;
}

mode_t ModeNouveauFichier() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

void EcrireAtomiquement(const std::string& nom, const TEnregGrille& enreg) {
    const auto echec = [&nom](int erreur) {
        throw ErreurFichier(Message("Impossible d'écrire", nom, Raison(erreur)));
    };
    mode_t mode = ModeNouveauFichier();
    struct stat existant {};
    if (::stat(nom.c_str(), &existant) == 0) {
        if (S_ISDIR(existant.st_mode)) {
            echec(EISDIR);
        }
        // Renaming over a file the user made read-only would bypass its protection.
        if (::access(nom.c_str(), W_OK) != 0) {
            echec(errno);
        }
        // An overwritten file keeps its permissions; the mask strips the file type bits from
        // st_mode.
        mode = existant.st_mode & 07777;
    }
    // Placed beside the target because rename() replaces a file atomically only within one file
    // system.
    std::string temporaire = nom + ".XXXXXX";
    // mkstemp() writes the chosen name into the string, so temporaire is the real file name from
    // here on.
    TDescripteur fd(::mkstemp(temporaire.data()));
    if (fd.get() < 0) {
        echec(errno);
    }
    // The error code is passed by value, so errno is read before unlink() can change it. The
    // lambda does not return, as echec throws.
    const auto abandonner = [&](int erreur) {
        ::unlink(temporaire.c_str());
        echec(erreur);
    };
    // mkstemp() creates the file with mode 0600, so the wanted mode is set explicitly. fsync()
    // comes before the rename so that the final name does not point to data that has not reached
    // the disk.
    if (::fchmod(fd.get(), mode) != 0 || !EcrireTout(fd.get(), enreg.data(), enreg.size()) ||
        ::fsync(fd.get()) != 0) {
        abandonner(errno);
    }
    if (fd.fermer() != 0) {
        abandonner(errno);
    }
    if (::rename(temporaire.c_str(), nom.c_str()) != 0) {
        abandonner(errno);
    }
}

}  // namespace

TEnregGrille EncoderEnreg(const TDocGrille& doc) {
    TEnregGrille enreg{};
    EcrireTexte(enreg, offsets::Titre, doc.Titre);
    EcrireTexte(enreg, offsets::Enonce, doc.Enonce);
    EcrireTexte(enreg, offsets::Force, doc.Force);
    for (int r = 1; r <= kNombreRubriques; ++r) {
        EcrireTexte(enreg, offsets::Rubrique(r), doc.Rubrique(r));
        for (int e = 1; e <= kNombreElements; ++e) {
            EcrireTexte(enreg, offsets::Element(r, e), doc.Element(r, e));
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        EcrireTexte(enreg, offsets::Entree(k), doc.Entree(k));
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        EcrireTexte(enreg, offsets::Indice(i), doc.Indice(i));
    }
    return enreg;
}

void DecoderEnreg(const TEnregGrille& enreg, TDocGrille& doc) {
    LireTexte(enreg, offsets::Titre, doc.Titre);
    LireTexte(enreg, offsets::Enonce, doc.Enonce);
    LireTexte(enreg, offsets::Force, doc.Force);
    for (int r = 1; r <= kNombreRubriques; ++r) {
        LireTexte(enreg, offsets::Rubrique(r), doc.Rubrique(r));
        for (int e = 1; e <= kNombreElements; ++e) {
            LireTexte(enreg, offsets::Element(r, e), doc.Element(r, e));
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        LireTexte(enreg, offsets::Entree(k), doc.Entree(k));
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        LireTexte(enreg, offsets::Indice(i), doc.Indice(i));
    }
}

void ChargerFichier(const std::string& nomFichier, TDocGrille& doc) {
    const auto echec = [&nomFichier](const std::string& raison) {
        throw ErreurFichier(Message("Impossible de lire", nomFichier, raison));
    };
    TDescripteur fd(::open(nomFichier.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        echec(Raison(errno));
    }
    struct stat etat {};
    // Opening a directory read-only succeeds, so it has to be recognised here to get its own
    // message.
    if (::fstat(fd.get(), &etat) == 0 && S_ISDIR(etat.st_mode)) {
        echec(Raison(EISDIR));
    }
    TEnregGrille enreg{};
    std::size_t lu = 0;
    // read() may return less than asked, so the record is gathered piece by piece. A file that
    // ends early is refused, while bytes after the record are never looked at.
    while (lu < enreg.size()) {
        const ssize_t n = ::read(fd.get(), enreg.data() + lu, enreg.size() - lu);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            echec(Raison(errno));
        }
        if (n == 0) {
            echec("Lecture au-delà de la fin du fichier (ce n'est pas une grille complète)");
        }
        lu += static_cast<std::size_t>(n);
    }
    // Reached only with a complete record, so a failed load leaves doc unchanged.
    DecoderEnreg(enreg, doc);
}

std::string AvecSuffixeGrd(const std::string& nomFichier) {
    // Only this copy of the last four characters is put in capitals, so the test ignores case but
    // the name keeps its own: "plan.grd" is returned as is and "plan" becomes "plan.GRD".
    std::string fin = nomFichier.size() > 4 ? nomFichier.substr(nomFichier.size() - 4) : nomFichier;
    for (char& c : fin) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return fin == ".GRD" ? nomFichier : nomFichier + ".GRD";
}

void SauverFichier(std::string& nomFichier, TDocGrille& doc) {
    const TEnregGrille enreg = EncoderEnreg(doc);
    nomFichier = AvecSuffixeGrd(nomFichier);
    EcrireAtomiquement(nomFichier, enreg);
    // Cleared only after the write, which throws on failure, so an unsaved document stays marked
    // as modified.
    doc.Modifie = false;
}

}  // namespace amarovelis
