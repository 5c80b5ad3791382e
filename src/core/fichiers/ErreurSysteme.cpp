/*
 * Words the failures of file operations in French and throws them as ErreurFichier. An error
 * number or a stat mode first becomes a phrase without a final full stop, then EchouerFichier sets
 * it after the action and the file name and closes the sentence.
 */
#include "ErreurSysteme.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "ErreursPosix.hpp"

namespace amarovelis {

std::string DecrireErreurSysteme(int erreur) {
    switch (erreur) {
        case ENOENT:
            return "Fichier introuvable";
        case ENOTDIR:
            return "Un élément du chemin n'est pas un dossier";
        case EISDIR:
            return "C'est un dossier, pas un fichier";
        case EACCES:
        case EPERM:
            return "Accès refusé";
        case EROFS:
            return "Système de fichiers en lecture seule";
        case ENOSPC:
            return "Disque plein";
        case EDQUOT:
            return "Quota de disque dépassé";
        case EFBIG:
            return "Fichier trop volumineux";
        case ENAMETOOLONG:
            return "Nom de fichier trop long";
        case ELOOP:
            return "Trop de liens symboliques, ou une boucle de liens";
        case EMLINK:
            return "Trop de liens";
        case EIO:
            return "Erreur d'entrée/sortie";
        case EBUSY:
        case ETXTBSY:
            return "Fichier occupé";
        default:
            break;
    }
    // Numbers without a case above are looked up here; a null answer leads to the sentence that
    // shows the bare number.
    if (const char* mots = MotsErreurPosix(erreur)) {
        return mots;
    }
    return "Erreur du système inconnue (numéro " + std::to_string(erreur) + ")";
}

std::string DecrireNature(mode_t mode) {
    if (S_ISDIR(mode)) {
        // Same words as for EISDIR, so a folder reads alike whether stat or a failed call reveals
        // it.
        return DecrireErreurSysteme(EISDIR);
    }
    // Kept when no test below matches, which includes a regular file: callers check S_ISREG first.
    const char* nature = "un fichier spécial";
    if (S_ISFIFO(mode)) {
        nature = "un tube nommé";
    } else if (S_ISSOCK(mode)) {
        nature = "une socket";
    } else if (S_ISCHR(mode)) {
        nature = "un périphérique en mode caractère";
    } else if (S_ISBLK(mode)) {
        nature = "un périphérique en mode bloc";
    }
    return std::string("C'est ") + nature + ", pas un fichier ordinaire";
}

void EchouerFichier(const std::string& action, const std::string& nom, const std::string& raison) {
    throw ErreurFichier(action + " « " + nom + " » : " + raison + ".");
}

// The number is a parameter rather than read from errno here, so a caller can save it before a
// close that may change errno.
void EchouerFichier(const std::string& action, const std::string& nom, int erreur) {
    EchouerFichier(action, nom, DecrireErreurSysteme(erreur));
}

}  // namespace amarovelis
