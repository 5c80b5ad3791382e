// Failures of the file system, told in French words.
#pragma once

#include <sys/types.h>
#include <stdexcept>
#include <string>

namespace amarovelis {

// A file that could not be read or written; the text says why, in French.
class ErreurFichier : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The words for a system error number ("Disque plein"); the number itself
// only for one the system does not define.
std::string DecrireErreurSysteme(int erreur);

// What a file that is not a regular file is ("C'est un tube nommé, pas un
// fichier ordinaire"), from its stat mode.
std::string DecrireNature(mode_t mode);

// Throws ErreurFichier: "<action> « <nom> » : <raison>."
[[noreturn]] void EchouerFichier(const std::string& action, const std::string& nom,
                                 const std::string& raison);
[[noreturn]] void EchouerFichier(const std::string& action, const std::string& nom, int erreur);

}  // namespace amarovelis
