// The grid named on the command line (a double click on a ".GRD" file).
#include <QTimer>
#include <utility>

#include "Form1.hpp"

namespace amarovelis {

void TForm1::OuvrirFichierAuDemarrage() {
    if (FichierAuDemarrage.isEmpty()) {
        return;
    }
    // From the event loop, so that the window is on screen behind any error
    // box rather than still in the middle of being shown.
    QTimer::singleShot(0, this, [this] { OuvrirFichier(std::exchange(FichierAuDemarrage, {})); });
}

}  // namespace amarovelis
