#include "DessinPlateau.hpp"

#include <QChar>
#include <QFontMetrics>
#include <QLatin1Char>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

#include "DocGrille.hpp"
#include "Solution.hpp"
#include "Textes.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

constexpr int kPointsParMetre96Dpi = 3780;

// Lines are one pixel wide and leave out their end point: the board's pixel
// layout counts on it. fillRect gives exactly that without pen rounding.
void LigneH(QPainter& p, int y, int x1, int x2) {
    p.fillRect(x1, y, x2 - x1, 1, Qt::black);
}
void LigneV(QPainter& p, int x, int y1, int y2) {
    p.fillRect(x, y1, 1, y2 - y1, Qt::black);
}

// A rectangle outlined in black and filled, right and bottom edges excluded.
void Cadre(QPainter& p, const QRect& r, const QColor& fond) {
    p.fillRect(r, fond);
    LigneH(p, r.top(), r.left(), r.right() + 1);
    LigneH(p, r.bottom(), r.left(), r.right() + 1);
    LigneV(p, r.left(), r.top(), r.bottom() + 1);
    LigneV(p, r.right(), r.top(), r.bottom() + 1);
}

void DessinerEntetes(QPainter& p, const TDocGrille& doc) {
    EcrireTexte(p, VersQString(doc.Rubrique(1).str()), 25, 325, 90);
    EcrireTexte(p, VersQString(doc.Rubrique(4).str()), 25, 425, 90);
    EcrireTexte(p, VersQString(doc.Rubrique(3).str()), 25, 525, 90);
    for (int n = 1; n <= 15; ++n) {
        EcrireTexte(p, QString::number(n), 20 * n + 215, 215, 0);
    }
    for (int i = 1; i <= kNombreElements; ++i) {
        EcrireTexte(p, VersQString(doc.Element(2, i).str()), 20 * i + 215, 205, 90);
        EcrireTexte(p, VersQString(doc.Element(3, i).str()), 20 * i + 315, 205, 90);
        EcrireTexte(p, VersQString(doc.Element(4, i).str()), 20 * i + 415, 205, 90);
    }
    EcrireTexte(p, VersQString(doc.Rubrique(2).str()), 235, 25, 0);
    EcrireTexte(p, VersQString(doc.Rubrique(3).str()), 335, 25, 0);
    EcrireTexte(p, VersQString(doc.Rubrique(4).str()), 435, 25, 0);
    for (int i = 1; i <= kNombreElements; ++i) {
        const int y = 20 * i;
        EcrireTexte(p, VersQString(doc.Element(1, i).str()), 45, y + 215, 0);
        EcrireTexte(p, QString(QChar('A' + i - 1)), 215, y + 215, 0);
        EcrireTexte(p, VersQString(doc.Element(4, i).str()), 45, y + 315, 0);
        EcrireTexte(p, QString(QChar('F' + i - 1)), 215, y + 315, 0);
        EcrireTexte(p, VersQString(doc.Element(3, i).str()), 45, y + 415, 0);
        EcrireTexte(p, QString(QChar('K' + i - 1)), 215, y + 415, 0);
    }
}

void DessinerLignes(QPainter& p) {
    for (const int y : {20, 40, 210}) {
        LigneH(p, y, 230, 530);
    }
    for (const int x : {20, 40, 210}) {
        LigneV(p, x, 230, 530);
    }
    // The staircase is symmetric about the diagonal: each block boundary has a
    // long line reaching the headers' outer edge (20) and four inner lines from
    // the element names (40), each as far as the zones of that block go.
    struct TBloc {
        int debut;
        int finBord;
        int finInterieur;
    };
    for (const TBloc b : {TBloc{230, 530, 530}, TBloc{330, 530, 430}, TBloc{430, 430, 330}}) {
        LigneV(p, b.debut, 20, b.finBord);
        LigneH(p, b.debut, 20, b.finBord);
        for (int k = 1; k <= 4; ++k) {
            LigneV(p, b.debut + 20 * k, 40, b.finInterieur);
            LigneH(p, b.debut + 20 * k, 40, b.finInterieur);
        }
    }
    LigneV(p, 530, 20, 330);
    LigneH(p, 530, 20, 330);
}

// The width a summary cell leaves its text, five pixels from each side.
constexpr int kLargeurCellule = 117;

// Several names in one summary cell, each given an equal share of it and cut
// short with an ellipsis where it does not fit, separated by commas.
void EcrireCoteACote(QPainter& p, const QStringList& noms, int x, int y) {
    const QFontMetrics mesures(p.font(), p.device());
    const QString separateur = QStringLiteral(",");
    const int ecart = mesures.horizontalAdvance(separateur + QLatin1Char(' '));
    const auto n = static_cast<int>(noms.size());
    const int part = (kLargeurCellule - (n - 1) * ecart) / n;
    for (int k = 0; k < n; ++k) {
        const QString nom = mesures.elidedText(noms.at(k), Qt::ElideRight, part);
        const int debut = x + k * (part + ecart);
        EcrireTexte(p, nom, debut, y, 0);
        if (k + 1 < n) {
            EcrireTexte(p, separateur, debut + mesures.horizontalAdvance(nom), y, 0);
        }
    }
}

void DessinerTableau(QPainter& p, const TDocGrille& doc) {
    for (int y = 540; y <= 660; y += 20) {
        LigneH(p, y, 20, 530);
    }
    for (const int x : {20, 147, 274, 401, 528}) {
        LigneV(p, x, 540, 660);
    }
    for (int k = 0; k <= 3; ++k) {
        EcrireTexte(p, VersQString(doc.Rubrique(k + 1).str()), 127 * k + 50, 545, 0);
    }
    for (int i = 1; i <= kNombreElements; ++i) {
        EcrireTexte(p, VersQString(doc.Element(1, i).str()), 25, 20 * i + 545, 0);
    }
    // A row with two "O" in one zone (a contradiction) has two partners for
    // one cell: they share it.
    std::map<std::pair<int, int>, QStringList> cellules;
    for (const TEntreeSolution& entree : EntreesSolution(doc)) {
        cellules[{entree.Ligne, entree.Rubrique}] << VersQString(entree.Nom);
    }
    for (const auto& [cellule, noms] : cellules) {
        const auto [ligne, rubrique] = cellule;
        const int x = 127 * (rubrique - 1) + 25;
        const int y = 20 * ligne + 545;
        if (noms.size() == 1) {
            EcrireTexte(p, noms.front(), x, y, 0);
        } else {
            EcrireCoteACote(p, noms, x, y);
        }
    }
}

void DessinerMarques(QPainter& p, const TDocGrille& doc) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                const TMarque marque = doc.Case({z, l, c});
                if (marque == kOui || marque == kNon) {
                    const TPoint a = PointAncrage({z, l, c});
                    EcrireTexte(p, QString(QChar(marque)), a.x, a.y, 0);
                }
            }
        }
    }
}

}  // namespace

QImage NouvelleImagePlateau() {
    QImage image(kLargeurPlateau, kHauteurPlateau, QImage::Format_RGB32);
    image.setDotsPerMeterX(kPointsParMetre96Dpi);
    image.setDotsPerMeterY(kPointsParMetre96Dpi);
    image.fill(Qt::white);
    return image;
}

QRect RectangleCase(const TCellule& cellule) {
    const TPoint a = PointAncrage(cellule);
    return {a.x - 4, a.y - 4, kTailleCase - 1, kTailleCase - 1};
}

QFont PolicePlateau() {
    QFont police;
    // Liberation Serif has the metrics of Times New Roman; name both so the
    // board looks the same whether or not fontconfig maps the name.
    police.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    police.setPixelSize(13);
    police.setBold(true);
    return police;
}

void EcrireTexte(QPainter& peintre, const QString& texte, int x, int y, int angle) {
    const int ascent = QFontMetrics(peintre.font(), peintre.device()).ascent();
    peintre.save();
    peintre.setBackgroundMode(Qt::TransparentMode);
    peintre.translate(x, y);
    peintre.rotate(-angle);
    peintre.drawText(0, ascent, texte);
    peintre.restore();
}

void DessinerPlateau(QPainter& peintre, const TDocGrille& doc) {
    peintre.save();
    Cadre(peintre, kRectanglePlateau, Qt::white);
    peintre.setPen(Qt::black);
    peintre.setFont(PolicePlateau());
    DessinerEntetes(peintre, doc);
    DessinerLignes(peintre);
    DessinerTableau(peintre, doc);
    DessinerMarques(peintre, doc);
    peintre.restore();
}

void DessinerPlateau(QImage& image, const TDocGrille& doc) {
    QPainter p(&image);
    DessinerPlateau(p, doc);
}

void DessinerPlateauVide(QPainter& peintre, const QColor& fond) {
    Cadre(peintre, kRectanglePlateau, fond);
}

void DessinerPlateauVide(QImage& image, const QColor& fond) {
    QPainter p(&image);
    DessinerPlateauVide(p, fond);
}

void DessinerPlateauDans(QPainter& peintre, const TDocGrille& doc, const QRect& cible) {
    peintre.save();
    peintre.translate(cible.topLeft());
    peintre.scale(cible.width() / static_cast<double>(kLargeurPlateau),
                  cible.height() / static_cast<double>(kHauteurPlateau));
    DessinerPlateau(peintre, doc);
    peintre.restore();
}

}  // namespace amarovelis
