// A label that acts as a link: blue, underlined, with the hand cursor; a click
// with the left button says so.
#pragma once

#include <QLabel>
#include <QString>

namespace amarovelis {

class TLien : public QLabel {
    Q_OBJECT
  public:
    TLien(const QString& texte, QWidget* parent);

  signals:
    void Clic(TLien* lien);

  protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};

}  // namespace amarovelis
