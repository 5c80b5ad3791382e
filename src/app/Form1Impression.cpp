// "&Imprimer": per copy, the board on one page and the clue panel on the next;
// and the commented solution, printed from the solving window.
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <stdexcept>

#include "Dialogues.hpp"
#include "Form1.hpp"
#include "Impression.hpp"
#include "ImpressionGrille.hpp"
#include "PagesTexte.hpp"
#include "Sablier.hpp"
#include "Textes.hpp"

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

void TForm1::ImprimerSolutionCommentee(const QString& texte) {
    Garder([&] {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setDocName(QStringLiteral("Solution commentée"));
        if (!dialogues_->ChoisirImprimante(imprimante)) {
            return;
        }
        const TSablier sablier;
        QPainter peintre;
        if (!peintre.begin(&imprimante)) {
            throw std::runtime_error("L'impression n'a pas pu commencer.");
        }
        DessinerPagesTexte(
            peintre, imprimante,
            QStringLiteral("Solution commentée : ") + VersQString(Document().Titre.str()),
            texte.split('\n'));
        peintre.end();
    });
}

}  // namespace amarovelis
