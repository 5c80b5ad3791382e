// The file a save writes before it takes the place of the old one.
#pragma once

#include <string>

namespace amarovelis {

// On Linux the file has no name until it is published, so a program killed
// while writing it leaves nothing behind. Where the file system cannot make
// such a file, it gets a short hidden name of its own, removed if the save
// fails. A program killed between naming the file and publishing it leaves
// that hidden file: the file is locked (flock) as long as it exists, and the
// next temporary file made in the folder removes the unlocked ones. Methods
// return 0 or the system error number.
class TFichierTemporaire {
  public:
    TFichierTemporaire() = default;
    TFichierTemporaire(const TFichierTemporaire&) = delete;
    TFichierTemporaire& operator=(const TFichierTemporaire&) = delete;
    ~TFichierTemporaire();

    // A new empty file in the folder ("dir/", with its final slash).
    int Creer(const std::string& dossier);
    int fd() const { return fd_; }
    // Closes the complete file and gives it the name cible, replacing any
    // file of that name, then syncs the folder so that the new name lasts.
    int Publier(const std::string& cible);

  private:
    int Ouvrir(const std::string& dossier);
    int Nommer();

    std::string dossier_;
    std::string nom_;  // the hidden name while it has one, empty once published
    int fd_ = -1;
};

}  // namespace amarovelis
