// "&Imprimer": per copy, the board on one page and the clue panel on the next.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>

#include "Dialogues.hpp"
#include "Form1.hpp"
#include "Impression.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// The hourglass for the length of the job, whatever way the job ends.
class TSablier {
  public:
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;
    ~TSablier() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TForm1::Imprimer1Click() {
    Garder([this] {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setDocName(QStringLiteral("Impression"));
        if (!dialogues_->ChoisirImprimante(imprimante)) {
            return;
        }
        const TSablier sablier;
        const double echelleX = imprimante.logicalDpiX() / static_cast<double>(logicalDpiX());
        const double echelleY = imprimante.logicalDpiY() / static_cast<double>(logicalDpiY());
        // Each copy is its own pair of pages, so the printer must not repeat them.
        const int copies = std::max(1, imprimante.copyCount());
        imprimante.setCopyCount(1);
        QPainter peintre;
        if (!peintre.begin(&imprimante)) {
            throw std::runtime_error("L'impression n'a pas pu commencer.");
        }
        for (int copie = 1; copie <= copies; ++copie) {
            DessinerImage(Image1->Image(), peintre, 0, 0, Arrondir(imprimante.width() * 0.6),
                          Arrondir(imprimante.height() * 0.6));
            imprimante.newPage();
            DessinerMemo(*Memoindice, peintre, {20, 20}, echelleX, echelleY);
            if (copie < copies) {
                imprimante.newPage();
            }
        }
        peintre.end();
    });
}

}  // namespace amarovelis
