#include "DessinPlateau.hpp"

#include <QChar>
#include <QFontMetrics>
#include <QLatin1Char>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

#include "DocGrille.hpp"
#include "GeometriePlateau.hpp"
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

void DessinerEntetes(QPainter& p, const TDocGrille& doc, const TGeometriePlateau& g) {
    const int k = doc.NombreRubriques();
    const int n = doc.NombreElements();
    const int t = g.TailleCase();
    const int m = g.Marge();
    const int bande = g.CoteZone();
    const int dx = g.DecalageTexteX();
    const int dy = g.DecalageTexteY();
    // Row bands: category 1, then k down to 3, each name read upward from the
    // band's foot.
    for (int b = 1; b < k; ++b) {
        EcrireTexte(p, VersQString(doc.Rubrique(RubriqueBandeLigne(doc.Forme, b)).str()), 25,
                    m + bande * b - 5, 90);
    }
    {
        // Two digits in a cell under 20 pixels would touch their neighbours.
        const QFont police = p.font();
        if (t < kTailleCase) {
            QFont petite = police;
            petite.setPixelSize(t - 4);
            p.setFont(petite);
        }
        const int decalage = t < kTailleCase ? 1 : dx;
        for (int c = 1; c <= g.CotesTable(); ++c) {
            EcrireTexte(p, QString::number(c), m + t * (c - 1) + decalage, m - 15, 0);
        }
        p.setFont(police);
    }
    for (int i = 1; i <= n; ++i) {
        for (int b = 1; b < k; ++b) {
            EcrireTexte(p, VersQString(doc.Element(RubriqueBandeColonne(b), i).str()),
                        m + bande * (b - 1) + t * (i - 1) + dx, m - 25, 90);
        }
    }
    for (int b = 1; b < k; ++b) {
        EcrireTexte(p, VersQString(doc.Rubrique(RubriqueBandeColonne(b)).str()),
                    m + bande * (b - 1) + 5, 25, 0);
    }
    for (int i = 1; i <= n; ++i) {
        for (int b = 1; b < k; ++b) {
            const int y = m + bande * (b - 1) + t * (i - 1) + dy;
            EcrireTexte(p, VersQString(doc.Element(RubriqueBandeLigne(doc.Forme, b), i).str()), 45,
                        y, 0);
            EcrireTexte(p, QString(QChar(LettreLigne(n * (b - 1) + i))), m - 15, y, 0);
        }
    }
}

void DessinerLignes(QPainter& p, const TGeometriePlateau& g) {
    const int m = g.Marge();
    const int fin = g.FinZones();
    constexpr int bord = TGeometriePlateau::kBord;
    constexpr int noms = TGeometriePlateau::kBandeRubriques;
    constexpr int numeros = TGeometriePlateau::kBandeNumeros;
    for (const int y : {bord, noms, numeros}) {
        LigneH(p, y, m, fin);
    }
    for (const int x : {bord, noms, numeros}) {
        LigneV(p, x, m, fin);
    }
    // The staircase is symmetric about the diagonal: each block boundary has a
    // long line reaching the headers' outer edge and inner lines from the
    // element names, each as far as the zones of that block go. A boundary
    // reaches as far as the longer of the blocks on its two sides.
    const int k = g.Forme().Rubriques();
    const int bande = g.CoteZone();
    for (int j = 0; j < k - 1; ++j) {
        const int debut = m + bande * j;
        const int finBord = m + bande * (k - std::max(j, 1));
        const int finInterieur = m + bande * (k - 1 - j);
        LigneV(p, debut, bord, finBord);
        LigneH(p, debut, bord, finBord);
        for (int i = 1; i < g.Forme().Elements(); ++i) {
            LigneV(p, debut + g.TailleCase() * i, noms, finInterieur);
            LigneH(p, debut + g.TailleCase() * i, noms, finInterieur);
        }
    }
    LigneV(p, fin, bord, m + bande);
    LigneH(p, fin, bord, m + bande);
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

void DessinerTableau(QPainter& p, const TDocGrille& doc, const TGeometriePlateau& g) {
    constexpr int ligne = TGeometriePlateau::kLigneTableau;
    const int k = doc.NombreRubriques();
    const int haut = g.HautTableau();
    const int droite = g.ColonneTableauX(k) + 2;
    for (int y = haut; y <= g.BasTableau(); y += ligne) {
        LigneH(p, y, g.GaucheTableau(), droite);
    }
    for (int c = 0; c <= k; ++c) {
        LigneV(p, g.ColonneTableauX(c), haut, g.BasTableau());
    }
    for (int c = 0; c < k; ++c) {
        EcrireTexte(p, VersQString(doc.Rubrique(c + 1).str()), g.ColonneTableauX(c) + 30, haut + 5,
                    0);
    }
    for (int i = 1; i <= doc.NombreElements(); ++i) {
        EcrireTexte(p, VersQString(doc.Element(1, i).str()), g.GaucheTableau() + 5,
                    haut + ligne * i + 5, 0);
    }
    // A row with two "O" in one zone (a contradiction) has two partners for
    // one cell: they share it.
    std::map<std::pair<int, int>, QStringList> cellules;
    for (const TEntreeSolution& entree : EntreesSolution(doc)) {
        cellules[{entree.Ligne, entree.Rubrique}] << VersQString(entree.Nom);
    }
    for (const auto& [cellule, noms] : cellules) {
        const auto [rang, rubrique] = cellule;
        const int x = g.ColonneTableauX(rubrique - 1) + 5;
        const int y = haut + ligne * rang + 5;
        if (noms.size() == 1) {
            EcrireTexte(p, noms.front(), x, y, 0);
        } else {
            EcrireCoteACote(p, noms, x, y);
        }
    }
}

void DessinerMarques(QPainter& p, const TDocGrille& doc, const TGeometriePlateau& g) {
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= doc.NombreElements(); ++l) {
            for (int c = 1; c <= doc.NombreElements(); ++c) {
                const TMarque marque = doc.Case({z, l, c});
                if (marque == kOui || marque == kNon) {
                    const TPoint a = g.PointAncrage({z, l, c});
                    EcrireTexte(p, QString(QChar(marque)), a.x, a.y, 0);
                }
            }
        }
    }
}

}  // namespace

QImage NouvelleImagePlateau() {
    return NouvelleImagePlateau(TGeometriePlateau(kFormeGrd));
}

QImage NouvelleImagePlateau(const TGeometriePlateau& geometrie) {
    QImage image(geometrie.Largeur(), geometrie.Hauteur(), QImage::Format_RGB32);
    image.setDotsPerMeterX(kPointsParMetre96Dpi);
    image.setDotsPerMeterY(kPointsParMetre96Dpi);
    image.fill(Qt::white);
    return image;
}

QRect RectanglePlateau(const TGeometriePlateau& geometrie) {
    return {0, 0, geometrie.Largeur(), geometrie.Hauteur()};
}

QRect RectangleTableau(const TGeometriePlateau& geometrie) {
    return {0, geometrie.HautTableau(), geometrie.Largeur(),
            geometrie.Hauteur() - geometrie.HautTableau()};
}

QRect RectangleCase(const TCellule& cellule) {
    return RectangleCase(TGeometriePlateau(kFormeGrd), cellule);
}

QRect RectangleCase(const TGeometriePlateau& geometrie, const TCellule& cellule) {
    const TPoint coin = geometrie.CoinCase(cellule);
    const int t = geometrie.TailleCase();
    return {coin.x + 1, coin.y + 1, t - 1, t - 1};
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
    DessinerPlateau(peintre, doc, TGeometriePlateau(doc.Forme));
}

void DessinerPlateau(QPainter& peintre, const TDocGrille& doc, const TGeometriePlateau& geometrie) {
    peintre.save();
    Cadre(peintre, RectanglePlateau(geometrie), Qt::white);
    peintre.setPen(Qt::black);
    peintre.setFont(PolicePlateau());
    DessinerEntetes(peintre, doc, geometrie);
    DessinerLignes(peintre, geometrie);
    DessinerTableau(peintre, doc, geometrie);
    DessinerMarques(peintre, doc, geometrie);
    peintre.restore();
}

void DessinerPlateau(QImage& image, const TDocGrille& doc) {
    QPainter p(&image);
    DessinerPlateau(p, doc);
}

QImage ImagePlateau(const TDocGrille& doc) {
    const TGeometriePlateau geometrie(doc.Forme);
    QImage image = NouvelleImagePlateau(geometrie);
    QPainter p(&image);
    DessinerPlateau(p, doc, geometrie);
    return image;
}

void DessinerPlateauVide(QPainter& peintre, const QColor& fond) {
    Cadre(peintre, kRectanglePlateau, fond);
}

void DessinerPlateauVide(QImage& image, const QColor& fond) {
    QPainter p(&image);
    DessinerPlateauVide(p, fond);
}

void DessinerPlateauDans(QPainter& peintre, const TDocGrille& doc, const QRect& cible) {
    const TGeometriePlateau geometrie(doc.Forme);
    peintre.save();
    peintre.translate(cible.topLeft());
    peintre.scale(cible.width() / static_cast<double>(geometrie.Largeur()),
                  cible.height() / static_cast<double>(geometrie.Hauteur()));
    DessinerPlateau(peintre, doc, geometrie);
    peintre.restore();
}

}  // namespace amarovelis
