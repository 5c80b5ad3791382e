// An advisory lock on a file, held while it is read, changed and written back.
#pragma once

#include <string>

namespace amarovelis {

// Two programs that update one file under this lock do so in turn, so neither
// loses the other's update. It waits for the lock; the file must be a regular
// file. Throws ErreurFichier.
class TVerrouFichier {
  public:
    explicit TVerrouFichier(const std::string& nom);
    TVerrouFichier(const TVerrouFichier&) = delete;
    TVerrouFichier& operator=(const TVerrouFichier&) = delete;
    ~TVerrouFichier();

  private:
    int fd_ = -1;
};

}  // namespace amarovelis
