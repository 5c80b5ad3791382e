// The desktop's "open" for links and documents, behind an interface that tests
// replace to see exactly what would be opened.
#pragma once

#include <QString>

namespace amarovelis {

class IBureau {
  public:
    virtual ~IBureau() = default;
    // Opens an address as it stands ("mailto:..." or a web address); false
    // when the desktop has nothing to open it with.
    virtual bool OuvrirAdresse(const QString& adresse) = 0;
    // Opens a local file with the application the desktop gives its type.
    virtual bool OuvrirFichier(const QString& chemin) = 0;
    // Whether some installed application declares that it opens this type.
    virtual bool ConnaitType(const QString& typeMime) = 0;
};

// The real desktop, through QDesktopServices: never a shell command line.
class TBureauQt : public IBureau {
  public:
    bool OuvrirAdresse(const QString& adresse) override;
    bool OuvrirFichier(const QString& chemin) override;
    bool ConnaitType(const QString& typeMime) override;
};

}  // namespace amarovelis
