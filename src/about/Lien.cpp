/*
 * Styles a label through its own font and palette, and turns a left-button release into the Clic
 * signal.
 */
#include "Lien.hpp"

#include <QFont>
#include <QMouseEvent>
#include <QPalette>

namespace amarovelis {

TLien::TLien(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
    QFont police = font();
    police.setUnderline(true);
    setFont(police);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::WindowText, Qt::blue);
    setPalette(couleurs);
    setCursor(Qt::PointingHandCursor);
}

void TLien::mouseReleaseEvent(QMouseEvent* evenement) {
    QLabel::mouseReleaseEvent(evenement);
    // Dragging off the label before letting go cancels the click, as with a button.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        emit Clic(this);
    }
}

}  // namespace amarovelis
