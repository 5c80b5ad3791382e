// What a start does once the window is shown: the first-start grids, then the
// grid named on the command line (a double click on a ".GRD" file).
#include <QFile>
#include <QTimer>
#include <utility>

#include "Form1.hpp"
#include "GrillesDeDepart.hpp"
#include "Sablier.hpp"

namespace amarovelis {

void TForm1::CreerGrillesDeDepart() {
    if (!std::exchange(DossierCree, false)) {
        return;
    }
    // From the event loop, once the splash is gone: the window is drawn before
    // the wait, and never waits for them before it maps.
    QTimer::singleShot(0, this, [this] {
        Garder([this] {
            const TSablier sablier;
            amarovelis::CreerGrillesDeDepart(QFile::encodeName(DossierDonnees).toStdString());
        });
    });
}

void TForm1::OuvrirFichierAuDemarrage() {
    if (FichierAuDemarrage.isEmpty()) {
        return;
    }
    // From the event loop, so that the window is on screen behind any error
    // box rather than still in the middle of being shown.
    QTimer::singleShot(0, this, [this] { OuvrirFichier(std::exchange(FichierAuDemarrage, {})); });
}

}  // namespace amarovelis
