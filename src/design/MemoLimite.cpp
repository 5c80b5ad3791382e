#include "MemoLimite.hpp"

#include <QChar>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include "FiltreCp1252.hpp"
#include "Textes.hpp"

namespace amarovelis {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The document's blocks joined by '\n', without the conversions of
// toPlainText() (which turns a no-break space into a blank).
QString TexteBrut(const QTextDocument& document, const QString& saut) {
    QString texte;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (bloc != document.begin()) {
            texte += saut;
        }
        texte += bloc.text();
    }
    return texte;
}

}  // namespace

TMemoLimite::TMemoLimite(qsizetype limite, QWidget* parent)
    : QPlainTextEdit(parent), limite_(limite) {
    setTabChangesFocus(true);
}

QString TMemoLimite::Texte() const {
    QString texte = TexteBrut(*document(), kCrLf);
    texte.replace(QChar::LineSeparator, kCrLf);
    return texte;
}

qsizetype TMemoLimite::Place() const {
    return limite_ - LongueurStockee(TexteBrut(*document(), QStringLiteral("\n"))) +
           LongueurStockee(textCursor().selectedText());
}

QString TMemoLimite::Admettre(QString texte) {
    const QString refuses = CaracteresHorsCp1252(texte);
    if (!refuses.isEmpty()) {
        emit CaracteresRefuses(refuses);
        texte = GarderCp1252(texte);
    }
    return CouperALaPlace(texte, Place());
}

void TMemoLimite::keyPressEvent(QKeyEvent* evenement) {
    const bool saut = evenement->matches(QKeySequence::InsertParagraphSeparator) ||
                      evenement->matches(QKeySequence::InsertLineSeparator);
    const QString texte = saut ? QStringLiteral("\n") : evenement->text();
    // The same test as the editor's own before it inserts typed text.
    const bool insertion =
        saut || (!texte.isEmpty() && (texte.front().isPrint() || texte.front() == u'\t' ||
                                      texte.front().isSurrogate()));
    if (insertion && Admettre(texte) != texte) {
        // Accepted, not ignored: an ignored Enter would reach the dialog and
        // close it through the default button.
        evenement->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void TMemoLimite::inputMethodEvent(QInputMethodEvent* evenement) {
    const QString texte = evenement->commitString();
    const QString admis = texte.isEmpty() ? texte : Admettre(texte);
    if (admis == texte) {
        QPlainTextEdit::inputMethodEvent(evenement);
        return;
    }
    QInputMethodEvent coupe(evenement->preeditString(), evenement->attributes());
    coupe.setCommitString(admis, evenement->replacementStart(), evenement->replacementLength());
    QPlainTextEdit::inputMethodEvent(&coupe);
}

void TMemoLimite::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    // The editor makes one break of CR LF, and of a lone CR or LF: count them so.
    QString texte = source->text();
    texte.replace(kCrLf, QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    QMimeData coupe;
    coupe.setText(Admettre(texte));
    QPlainTextEdit::insertFromMimeData(&coupe);
}

}  // namespace amarovelis
