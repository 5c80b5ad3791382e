/*
 * Turns a document's clues into paragraphs, wraps them into lines and draws those in a framed box
 * at printer scale. The paragraphs go into a TMemoImprime together with the box's size, font and
 * text width, and DessinerMemo works from that alone. Wrapping is done in screen pixels with the
 * unscaled font, and only the resulting lines are scaled, so the printout breaks its lines where
 * the screen does.
 */
#include "MemoImprime.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <string>

#include "ImpressionGrille.hpp"
#include "PanneauIndices.hpp"
#include "Textes.hpp"

namespace amarovelis {

namespace {

constexpr int kCadreMemo = 1;
constexpr int kBarreDefilement = 14;
constexpr int kMargeTexte = 4;

void AjouterLignes(const QString& paragraphe, const TMemoImprime& memo, QStringList& lignes) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout disposition(paragraphe, memo.Police);
    disposition.setTextOption(option);
    disposition.beginLayout();
    for (QTextLine ligne = disposition.createLine(); ligne.isValid();
         ligne = disposition.createLine()) {
        // The width must be set before the line is read: it decides how many characters the line
        // takes and where the next one starts.
        ligne.setLineWidth(memo.LargeurTexte);
        lignes << paragraphe.mid(ligne.textStart(), ligne.textLength());
    }
    disposition.endLayout();
}

}  // namespace

QFont PoliceMemoIndices() {
    QFont police;
    police.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")});
    police.setPixelSize(12);
    return police;
}

QStringList ParagraphesIndices(const TDocGrille& doc) {
    QStringList paragraphes;
    for (const std::string& ligne : LignesPanneauIndices(doc)) {
        QString texte = VersQString(ligne);
        // CR LF goes first: if lone CRs were replaced before it, one line break would become two
        // and add an empty paragraph.
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        texte.replace('\r', '\n');
        paragraphes << texte.split('\n');
    }
    return paragraphes;
}

TMemoImprime MemoIndicesStandard(const QStringList& paragraphes) {
    TMemoImprime memo;
    memo.Taille = kTailleMemoIndices;
    memo.LargeurTexte =
        kTailleMemoIndices.width() - 2 * kCadreMemo - kBarreDefilement - 2 * kMargeTexte;
    memo.Police = PoliceMemoIndices();
    memo.Paragraphes = paragraphes;
    return memo;
}

QStringList LignesAffichees(const TMemoImprime& memo) {
    QStringList lignes;
    for (const QString& paragraphe : memo.Paragraphes) {
        AjouterLignes(paragraphe, memo, lignes);
    }
    return lignes;
}

void DessinerMemo(const TMemoImprime& memo, QPainter& peintre, QPoint origine, double echelleX,
                  double echelleY) {
    const int gauche = Arrondir(0 * echelleX) - origine.x();
    const int haut = Arrondir(0 * echelleY) - origine.y();
    const int droite = gauche + Arrondir(memo.Taille.width() * echelleX);
    const int bas = haut + Arrondir(memo.Taille.height() * echelleY);
    // Character height plus external leading, in screen pixels.
    const int hauteurLigne = QFontMetrics(memo.Police).lineSpacing();

    peintre.save();
    // One screen pixel wide, as the box shows it: a pen of one printer dot
    // would be a hairline. It runs inside the box's bounds, right and bottom
    // edges excluded.
    const int trait = std::max(1, Arrondir(echelleX));
    peintre.setPen(QPen(Qt::black, trait, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre.setBrush(memo.Fond);
    // The pen straddles the outline, so the rectangle shrinks by half its width on each side: at
    // scale 12.5 the pen is 12 dots and each edge moves in by 6.
    peintre.drawRect(QRectF(gauche, haut, droite - gauche, bas - haut)
                         .adjusted(trait / 2.0, trait / 2.0, -trait / 2.0, -trait / 2.0));
    peintre.setBrush(Qt::NoBrush);
    QFont police = memo.Police;
    // A font sized in points reports a pixel size of -1, so its height is used instead. A 12-pixel
    // font at scale 12.5 becomes 150 dots.
    const int taille = police.pixelSize() > 0 ? police.pixelSize() : QFontMetrics(police).height();
    police.setPixelSize(std::max(1, Arrondir(taille * echelleY)));
    peintre.setFont(police);
    const int format = static_cast<int>(memo.Alignement) | Qt::TextSingleLine | Qt::AlignTop;

    int y = 0;
    for (const QString& ligne : LignesAffichees(memo)) {
        const int h = Arrondir(hauteurLigne * echelleY);
        const int dessus = haut + Arrondir(2 * echelleY) + y;
        // QRect includes both corner points, hence the -1 on the right and at the bottom.
        const QRect rectangle(QPoint(gauche + Arrondir(2 * echelleX), dessus),
                              QPoint(droite - Arrondir(3 * echelleX) - 1, dessus + h - 1));
        // Only whole lines are drawn: at scale 1, with lines of 15 pixels, the 408-pixel box takes
        // 27 (405) and not a 28th (420). Since y keeps growing, no line after the first refused
        // one is drawn either.
        if (y + h + haut < bas) {
            peintre.save();
            peintre.setClipRect(rectangle);
            peintre.drawText(rectangle, format, ligne);
            peintre.restore();
        }
        y += h;
    }
    peintre.restore();
}

}  // namespace amarovelis
