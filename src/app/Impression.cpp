#include "Impression.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

namespace amarovelis {

namespace {

// The lines as the box shows them, wrapped lines apart.
QStringList LignesAffichees(const QPlainTextEdit& memo) {
    QStringList lignes;
    for (QTextBlock bloc = memo.document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout* disposition = bloc.layout();
        if (disposition == nullptr || disposition->lineCount() == 0) {
            lignes << bloc.text();
            continue;
        }
        for (int i = 0; i < disposition->lineCount(); ++i) {
            const QTextLine ligne = disposition->lineAt(i);
            lignes << bloc.text().mid(ligne.textStart(), ligne.textLength());
        }
    }
    return lignes;
}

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

}  // namespace

int Arrondir(double v) {
    return static_cast<int>(std::nearbyint(v));
}

void DessinerImage(const QImage& image, QPainter& peintre, int x, int y, int largeur, int hauteur) {
    if (largeur < 1 || hauteur < 1) {
        largeur = image.width();
        hauteur = image.height();
    }
    peintre.save();
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.drawImage(QRect(x, y, largeur, hauteur), image);
    peintre.restore();
}

void DessinerMemo(const QPlainTextEdit& memo, QPainter& peintre, QPoint origine, double echelleX,
                  double echelleY) {
    const int gauche = Arrondir(0 * echelleX) - origine.x();
    const int haut = Arrondir(0 * echelleY) - origine.y();
    const int droite = gauche + Arrondir(memo.width() * echelleX);
    const int bas = haut + Arrondir(memo.height() * echelleY);
    const int hauteurLigne = QFontMetrics(memo.font()).lineSpacing();

    peintre.save();
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(memo.palette().color(QPalette::Base));
    // Right and bottom edges excluded, as the box's own bounds count them.
    peintre.drawRect(gauche, haut, droite - gauche - 1, bas - haut - 1);
    peintre.setBrush(Qt::NoBrush);
    QFont police = memo.font();
    const int taille = police.pixelSize() > 0 ? police.pixelSize() : QFontMetrics(police).height();
    police.setPixelSize(std::max(1, Arrondir(taille * echelleY)));
    peintre.setFont(police);
    const int flags = static_cast<int>(AlignementDe(memo)) | Qt::TextSingleLine | Qt::AlignTop;

    int y = 0;
    for (const QString& ligne : LignesAffichees(memo)) {
        const int h = Arrondir(hauteurLigne * echelleY);
        const QRect rectangle(
            QPoint(gauche + Arrondir(2 * echelleX), haut + Arrondir(2 * echelleY) + y),
            QPoint(droite - Arrondir(3 * echelleX) - 1, haut + Arrondir(2 * echelleY) + y + h - 1));
        if (y + h + haut < bas) {
            peintre.save();
            peintre.setClipRect(rectangle);
            peintre.drawText(rectangle, flags, ligne);
            peintre.restore();
        }
        y += h;
    }
    peintre.restore();
}

}  // namespace amarovelis
