/*
 * Creates a tool button at a fixed geometry, owned by parent; parent must not be null, because its
 * style is what supplies the standard icon.
 */
#include "BoutonImage.hpp"

#include <QRect>
#include <QToolButton>
#include <QWidget>

namespace amarovelis {

QToolButton* BoutonImage(QWidget* parent, const QString& texte, QStyle::StandardPixmap image,
                         QRect geometrie) {
    auto* bouton = new QToolButton(parent);
    bouton->setText(texte);
    bouton->setIcon(parent->style()->standardIcon(image));
    bouton->setIconSize({24, 24});
    bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bouton->setGeometry(geometrie);
    return bouton;
}

}  // namespace amarovelis
