// A file descriptor closed when it goes out of scope.
#pragma once

#include <unistd.h>

namespace amarovelis {

class TDescripteur {
  public:
    explicit TDescripteur(int fd = -1) : fd_(fd) {}
    TDescripteur(const TDescripteur&) = delete;
    TDescripteur& operator=(const TDescripteur&) = delete;
    ~TDescripteur() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now, for the callers that must know whether closing failed.
    int fermer() {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat;
    }

  private:
    int fd_;
};

}  // namespace amarovelis
