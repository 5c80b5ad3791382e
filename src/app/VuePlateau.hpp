// The board image on screen: shows the picture 1:1, reports pointer moves and
// presses in image pixels, and lets the keyboard walk a current cell over the
// six zones. The keyboard highlight is painted over the picture, never into
// it, so the printed and rendered board stay clean.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "Zones.hpp"

namespace amarovelis {

class TVuePlateau : public QWidget {
    Q_OBJECT
  public:
    explicit TVuePlateau(QWidget* parent = nullptr);

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    // Call after drawing into Image().
    void Rafraichir() { update(); }

    // The cell the keyboard acts on; nothing while no grid is shown.
    std::optional<TCellule> CelluleClavier() const { return celluleClavier_; }
    void DefinirCelluleClavier(std::optional<TCellule> cellule);

    QSize sizeHint() const override;

  signals:
    void SourisDeplacee(int x, int y);
    void SourisEnfoncee(int x, int y, QPoint global);
    // 'O', 'N' or 'B' pressed on the keyboard cell.
    void MarqueClavier(char marque);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Deplacer(int dLigne, int dColonne);

    QImage image_;
    std::optional<TCellule> celluleClavier_;
};

// Moves a cell by one board row or column across the staircase of zones;
// the cell stays where it is when no zone lies there.
TCellule CelluleVoisine(const TCellule& cellule, int dLigne, int dColonne);

}  // namespace amarovelis
