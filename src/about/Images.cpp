#include "Images.hpp"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>

// Q_INIT_RESOURCE declares its function at the global scope.
static void InitialiserRessources() {
    Q_INIT_RESOURCE(apropos);
    Q_INIT_RESOURCE(aide);
}

namespace amarovelis {

void ChargerRessourcesAPropos() {
    static const bool chargees = (InitialiserRessources(), true);
    Q_UNUSED(chargees);
}

namespace {

QPixmap Rendu(QSvgRenderer& dessin, QSize taille, qreal ratio) {
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    dessin.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    return image;
}

QString CheminImage(const QString& nom) {
    return QStringLiteral(":/amarovelis/%1.svg").arg(nom);
}

}  // namespace

QPixmap ImageProgramme(const QString& nom, QSize taille, qreal ratio) {
    ChargerRessourcesAPropos();
    QSvgRenderer dessin(CheminImage(nom));
    Q_ASSERT(dessin.isValid());
    return Rendu(dessin, taille, ratio);
}

// The sizes a window manager shows beside a title or in a task switcher: X
// carries every size to it at start, and launchers read the theme's own files.
// One reading of the picture serves them all.
QIcon IconeAmarovelis() {
    ChargerRessourcesAPropos();
    QSvgRenderer dessin(CheminImage(QStringLiteral("icone")));
    Q_ASSERT(dessin.isValid());
    QIcon icone;
    for (int cote : {16, 24, 32, 48, 64}) {
        icone.addPixmap(Rendu(dessin, QSize(cote, cote), 1.0));
    }
    return icone;
}

}  // namespace amarovelis
