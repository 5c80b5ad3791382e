#include "Impression.hpp"

#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <cmath>

namespace amarovelis {

namespace {

Qt::Alignment AlignementDe(const QPlainTextEdit& memo) {
    const Qt::Alignment a = memo.document()->defaultTextOption().alignment();
    if (a & Qt::AlignHCenter) {
        return Qt::AlignHCenter;
    }
    if (a & Qt::AlignRight) {
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The viewport gets its width only when the widget is laid out; the frame,
// the scroll bar the panel always shows and the margins give it beforehand.
int LargeurTexte(const QPlainTextEdit& memo) {
    int largeur = memo.contentsRect().width();
    if (memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        largeur -= memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                             memo.verticalScrollBar());
    }
    const auto marge = static_cast<int>(std::lround(memo.document()->documentMargin()));
    return largeur - 2 * marge;
}

}  // namespace

TMemoImprime MemoImprime(const QPlainTextEdit& memo) {
    TMemoImprime imprime;
    imprime.Taille = memo.size();
    imprime.LargeurTexte = LargeurTexte(memo);
    imprime.Police = memo.font();
    imprime.Fond = memo.palette().color(QPalette::Base);
    imprime.Alignement = AlignementDe(memo);
    for (QTextBlock bloc = memo.document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        imprime.Paragraphes << bloc.text();
    }
    return imprime;
}

}  // namespace amarovelis
