// "&Imprimer": per copy, the board on one page and the clue panel on the next.
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "Dialogues.hpp"
#include "Form1.hpp"
#include "Impression.hpp"
#include "ImpressionGrille.hpp"
#include "Sablier.hpp"

namespace amarovelis {

void TForm1::Imprimer1Click() {
    Garder([this] {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setDocName(QStringLiteral("Impression"));
        if (!dialogues_->ChoisirImprimante(imprimante)) {
            return;
        }
        const TSablier sablier;
        const TEchelles echelles = EchellesImpression(imprimante, logicalDpiX(), logicalDpiY());
        // Each copy is its own pair of pages, so the printer must not repeat them.
        const int copies = std::max(1, imprimante.copyCount());
        imprimante.setCopyCount(1);
        QPainter peintre;
        if (!peintre.begin(&imprimante)) {
            throw std::runtime_error("L'impression n'a pas pu commencer.");
        }
        ImprimerPages(peintre, imprimante, Document(), MemoImprime(*Memoindice), copies, echelles);
        peintre.end();
    });
}

}  // namespace amarovelis
