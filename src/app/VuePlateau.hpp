// The board image on screen: shows the picture 1:1 (drawn again at the
// screen's density on a high-density screen), reports the cell a press fell
// on, and lets the keyboard walk a current cell over the zones. A board larger
// than the view shrinks its cells down to 14 pixels and scrolls past that. The keyboard highlight
// and the reading aids (labels of the cell being read, the cell under the pointer, its tooltip) are
// painted over the picture, never into it, so the printed and rendered board stay clean.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <QScrollBar>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Apercu.hpp"
#include "GeometriePlateau.hpp"
#include "MarquesHypothese.hpp"
#include "Zones.hpp"

namespace amarovelis {

struct TDocGrille;

class TVuePlateau : public QWidget {
    Q_OBJECT
  public:
    explicit TVuePlateau(QWidget* parent = nullptr);

    // The board picture, 545 x 674 for a 4 x 5 grid whatever the screen: what
    // the companion tool renders and the tests compare.
    const QImage& Image() const { return ImagePlateau(); }
    // Shows the board of a document as it stands, an empty board in a colour
    // inside its frame, or a plain colour.
    void AfficherPlateau(const TDocGrille& doc);
    // The same grid after a command: only the cells whose mark changed, and
    // the summary table under them, are drawn again and announced.
    void AfficherCases(const TDocGrille& doc, const std::vector<TCellule>& cases);
    void AfficherVide(const QColor& fond);
    void Remplir(const QColor& fond);
    // The document whose board is shown, as it was shown; null for none.
    const TDocGrille* DocumentAffiche() const { return document_.get(); }
    // The board as a screen of that pixel density shows it: drawn again at
    // the density rather than enlarged, so that lines and text stay sharp.
    QImage ImageEcran(qreal densite) const;

    // The cell the keyboard acts on; nothing while no grid is shown.
    std::optional<TCellule> CelluleClavier() const { return celluleClavier_; }
    void DefinirCelluleClavier(std::optional<TCellule> cellule);

    // Cells outlined over the board for an assistant's result; never drawn
    // into Image().
    const TApercu& Apercu() const { return apercu_; }
    void DefinirApercu(const TApercu& apercu);
    // Cells outlined in red because the marks on them contradict each other.
    const std::vector<TCellule>& Contradictions() const { return contradictions_; }
    void DefinirContradictions(const std::vector<TCellule>& cellules);

    // The marks made since a hypothesis's save point, drawn over the picture
    // in the colour of their depth; never drawn into Image().
    const std::vector<TMarqueHypothese>& MarquesHypothese() const { return marquesHypothese_; }
    void DefinirMarquesHypothese(const std::vector<TMarqueHypothese>& marques);

    // The cell under the pointer; nothing off the zones or without a grid.
    std::optional<TCellule> CelluleSurvolee() const { return celluleSurvolee_; }
    // The cell being read: the one under the pointer, else the keyboard cell
    // while the board has the focus. Its row and column labels are highlighted.
    std::optional<TCellule> CelluleLue() const;
    // The text of a cell's tooltip, given by the window that knows the names.
    void DefinirTexteCellule(std::function<QString(const TCellule&)> texte);

    // Where the shown board lies in the picture, and how much of the picture
    // the view leaves out above and left of what it shows.
    const TGeometriePlateau& Geometrie() const { return geometrie_; }
    QPoint Decalage() const { return decalage_; }
    // Scrolls so that the cell is in view.
    void MontrerCellule(const TCellule& cellule);
    // The cell under a point of the view; nothing off the zones.
    std::optional<TCellule> CelluleSousPointVue(QPoint point) const;

    QSize sizeHint() const override;

  signals:
    // A press on the board: the cell under it, nothing off the zones, and
    // where on the screen it happened.
    void CaseEnfoncee(std::optional<amarovelis::TCellule> cellule, QPoint global);
    // 'O', 'N' or 'B' pressed on the keyboard cell.
    void MarqueClavier(char marque);
    // The cell being read changed (see CelluleLue).
    void CelluleLueChangee();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Deplacer(int dLigne, int dColonne);
    void PeindreSuperpositions(QPainter& peintre) const;
    void PeindreLecture(QPainter& peintre) const;
    void PeindreHypotheses(QPainter& peintre) const;
    void DefinirCelluleSurvolee(std::optional<TCellule> cellule);
    // A new layout for the shape of the board to show; the picture is made
    // again when its size changes.
    void DefinirGeometrie(const TGeometriePlateau& geometrie);
    void AjusterDefilement();

    void Afficher(std::function<void(QPainter&)> dessin,
                  std::shared_ptr<const TDocGrille> document = nullptr);
    // The picture, drawn the first time it is needed.
    QImage& ImagePlateau() const;
    // The drawing just set goes to the screen, and its document to the cells
    // that assistive technologies read.
    void Montrer(std::shared_ptr<const TDocGrille> document);
    // Draws the drawing just set again inside region only, on the picture and
    // on its screen copy, and repaints that region.
    void Redessiner(const QRegion& region);

    // Draws the board in board pixels on any painter.
    std::function<void(QPainter&)> dessin_;
    std::shared_ptr<const TDocGrille> document_;
    // Null while the board shows a plain colour; Image() makes it then.
    mutable QImage image_;
    // The picture at the screen's density, made again when either changes.
    QImage imageEcran_;
    std::optional<TCellule> celluleClavier_;
    TApercu apercu_;
    std::vector<TCellule> contradictions_;
    std::vector<TMarqueHypothese> marquesHypothese_;
    std::optional<TCellule> celluleSurvolee_;
    std::function<QString(const TCellule&)> texteCellule_;
    TGeometriePlateau geometrie_{kFormeGrd};
    QPoint decalage_;
    QScrollBar* barreH_ = nullptr;
    QScrollBar* barreV_ = nullptr;
};

}  // namespace amarovelis
