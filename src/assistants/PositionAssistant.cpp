#include "PositionAssistant.hpp"

#include <QDialog>

namespace amarovelis {

void PlacerACoteDuPlateau(QDialog& dialogue) {
    const QWidget* parent = dialogue.parentWidget();
    if (!parent) {
        return;
    }
    constexpr int kMarge = 8;
    const QPoint coin(parent->width() - dialogue.width() - kMarge,
                      (parent->height() - dialogue.height()) / 2);
    dialogue.move(parent->mapToGlobal(coin));
}

}  // namespace amarovelis
