// A button with its picture above its caption, as the assistants' search and
// place buttons are.
#pragma once

#include <QString>
#include <QStyle>

class QToolButton;

namespace amarovelis {

QToolButton* BoutonImage(QWidget* parent, const QString& texte, QStyle::StandardPixmap image,
                         QRect geometrie);

}  // namespace amarovelis
