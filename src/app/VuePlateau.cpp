/*
 * Shows the board in a fixed-size view with its own scroll bars, and tracks the cell being read.
 * The function dessin_ is the source of every picture: image_ and imageEcran_ hold its results and
 * can be dropped whenever it or the size changes. A new board goes through DefinirGeometrie first,
 * so that pictures have the right size, then Afficher and Montrer; a change of marks goes through
 * AfficherCases, which repaints only the places touched. The document shared with dessin_ is a
 * private copy, from which accessible names are read, so it is replaced before any announcement.
 */
#include "VuePlateau.hpp"

#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <utility>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "GeometriePlateau.hpp"
#include "PlateauAccessible.hpp"

namespace amarovelis {

TVuePlateau::TVuePlateau(QWidget* parent)
    : QWidget(parent),
      dessin_([](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, Qt::white); }) {
    setFixedSize(kLargeurPlateau, kHauteurPlateau);
    // Moves must be reported with no button held, for the cell under the mouse to be known.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so painting has to cover the whole view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Before anything asks for this widget's interface, which Qt then keeps.
    InstallerAccessibilitePlateau();
    setAccessibleName(QStringLiteral("Plateau"));
    barreH_ = new QScrollBar(Qt::Horizontal, this);
    barreV_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* barre : {barreH_, barreV_}) {
        barre->hide();
        // A click on a bar must not take the keyboard away from the board.
        barre->setFocusPolicy(Qt::NoFocus);
        connect(barre, &QScrollBar::valueChanged, this, [this] {
            decalage_ = {barreH_->value(), barreV_->value()};
            update();
        });
    }
}

void TVuePlateau::DefinirGeometrie(const TGeometriePlateau& geometrie) {
    const bool taille =
        geometrie.Largeur() != geometrie_.Largeur() || geometrie.Hauteur() != geometrie_.Hauteur();
    geometrie_ = geometrie;
    // Pictures of the same size are kept and painted over; another size makes them useless.
    if (taille) {
        image_ = QImage();
        imageEcran_ = QImage();
    }
    AjusterDefilement();
}

// The bars lie over the view's right and bottom edges, each shown only when
// the picture runs past the view that way, the other bar's room counted.
void TVuePlateau::AjusterDefilement() {
    if (barreH_ == nullptr) {
        return;
    }
    const int epaisseurV = barreV_->sizeHint().width();
    const int epaisseurH = barreH_->sizeHint().height();
    bool horizontale = geometrie_.Largeur() > width();
    bool verticale = geometrie_.Hauteur() > height();
    // One bar can call for the other. In a 600 by 600 view with bars 15 thick, a 590 by 700 board
    // needs the vertical bar; that leaves 585 across, less than 590, so the horizontal one is
    // needed too.
    horizontale = horizontale || (verticale && geometrie_.Largeur() > width() - epaisseurV);
    verticale = verticale || (horizontale && geometrie_.Hauteur() > height() - epaisseurH);
    const int visibleX = width() - (verticale ? epaisseurV : 0);
    const int visibleY = height() - (horizontale ? epaisseurH : 0);
    barreH_->setGeometry(0, height() - epaisseurH, visibleX, epaisseurH);
    barreV_->setGeometry(width() - epaisseurV, 0, epaisseurV, visibleY);
    // In the same example the range is 0 to 5. A bar not needed gets 0 to 0, which brings its
    // value, and so the offset, back to 0.
    barreH_->setRange(0, horizontale ? geometrie_.Largeur() - visibleX : 0);
    barreV_->setRange(0, verticale ? geometrie_.Hauteur() - visibleY : 0);
    barreH_->setPageStep(visibleX);
    barreV_->setPageStep(visibleY);
    barreH_->setSingleStep(geometrie_.TailleCase());
    barreV_->setSingleStep(geometrie_.TailleCase());
    barreH_->setVisible(horizontale);
    barreV_->setVisible(verticale);
    // Read after the ranges are set, since they may have pulled the values back within bounds.
    decalage_ = {barreH_->value(), barreV_->value()};
    update();
}

// Scrolls just enough to bring the whole cell into view: with 500 visible from 0, a cell of 20 at
// 490 moves the bar to 10. The bars' valueChanged then updates the offset and repaints.
void TVuePlateau::MontrerCellule(const TCellule& cellule) {
    const TPoint coin = geometrie_.CoinCase(cellule);
    const int t = geometrie_.TailleCase();
    const int visibleX = width() - (barreV_->isVisible() ? barreV_->width() : 0);
    const int visibleY = height() - (barreH_->isVisible() ? barreH_->height() : 0);
    if (coin.x < decalage_.x()) {
        barreH_->setValue(coin.x);
    } else if (coin.x + t > decalage_.x() + visibleX) {
        barreH_->setValue(coin.x + t - visibleX);
    }
    if (coin.y < decalage_.y()) {
        barreV_->setValue(coin.y);
    } else if (coin.y + t > decalage_.y() + visibleY) {
        barreV_->setValue(coin.y + t - visibleY);
    }
}

std::optional<TCellule> TVuePlateau::CelluleSousPointVue(QPoint point) const {
    // From view to board coordinates: the offset is what has been scrolled away.
    const QPoint p = point + decalage_;
    return geometrie_.CelluleSousPoint({p.x(), p.y()});
}

QSize TVuePlateau::sizeHint() const {
    return {kLargeurPlateau, kHauteurPlateau};
}

void TVuePlateau::DefinirCelluleClavier(std::optional<TCellule> cellule) {
    // The cell read is compared before and after, so listeners hear of real changes only: while
    // the mouse is over a cell, moving the keyboard cell changes nothing read.
    const auto avant = CelluleLue();
    celluleClavier_ = cellule;
    if (!cellule) {
        // No keyboard cell means no grid, so a hovered cell would be stale.
        celluleSurvolee_.reset();
    }
    update();
    AnnoncerCelluleClavier(*this);
    if (CelluleLue() != avant) {
        emit CelluleLueChangee();
    }
}

void TVuePlateau::DefinirCelluleSurvolee(std::optional<TCellule> cellule) {
    // No grid, no cell to read.
    if (!celluleClavier_) {
        cellule.reset();
    }
    if (cellule == celluleSurvolee_) {
        return;
    }
    const auto avant = CelluleLue();
    celluleSurvolee_ = cellule;
    update();
    if (CelluleLue() != avant) {
        emit CelluleLueChangee();
    }
}

// The mouse wins over the keyboard, whose cell counts only while the board has the focus.
std::optional<TCellule> TVuePlateau::CelluleLue() const {
    if (celluleSurvolee_) {
        return celluleSurvolee_;
    }
    return hasFocus() ? celluleClavier_ : std::nullopt;
}

void TVuePlateau::DefinirTexteCellule(std::function<QString(const TCellule&)> texte) {
    texteCellule_ = std::move(texte);
}

// Asks for a repaint only; the preview is not part of dessin_, so the pictures stay valid. The
// contradictions and the hypothesis marks work the same way.
void TVuePlateau::DefinirApercu(const TApercu& apercu) {
    if (apercu_ != apercu) {
        apercu_ = apercu;
        update();
    }
}

void TVuePlateau::DefinirContradictions(const std::vector<TCellule>& cellules) {
    if (contradictions_ != cellules) {
        contradictions_ = cellules;
        update();
    }
}

// Made on first need from the current geometry and dessin_, then kept. A reference is returned so
// that Afficher can paint on it.
QImage& TVuePlateau::ImagePlateau() const {
    if (image_.isNull()) {
        image_ = NouvelleImagePlateau(geometrie_);
        QPainter peintre(&image_);
        dessin_(peintre);
    }
    return image_;
}

void TVuePlateau::Afficher(std::function<void(QPainter&)> dessin,
                           std::shared_ptr<const TDocGrille> document) {
    // Drawn over the picture as it stands, the plain colour included.
    QPainter peintre(&ImagePlateau());
    // Replaced only now: if there was no picture, ImagePlateau has just painted one with the
    // former drawing.
    dessin_ = std::move(dessin);
    dessin_(peintre);
    Montrer(std::move(document));
}

void TVuePlateau::Montrer(std::shared_ptr<const TDocGrille> document) {
    // It came from the former drawing.
    imageEcran_ = QImage();
    update();
    const auto avant = std::exchange(document_, std::move(document));
    // Going from one empty board to another is no change to a reader, so it is not announced.
    if (avant != nullptr || document_ != nullptr) {
        AnnoncerTable(*this);
    }
}

void TVuePlateau::Redessiner(const QRegion& region) {
    // The same drawing as the whole picture's, clipped: the pixels inside the
    // region come out as a full redraw would make them.
    for (QImage* image : {&image_, &imageEcran_}) {
        if (!image->isNull()) {
            QPainter peintre(image);
            peintre.setClipRegion(region);
            dessin_(peintre);
        }
    }
    // The region is in board coordinates, the widget's update in view coordinates.
    update(region.translated(-decalage_));
}

void TVuePlateau::AfficherPlateau(const TDocGrille& doc) {
    // A copy: the screen may need the board again at another density after
    // the document has moved on, and must show what the picture shows; the
    // cells read by assistive technologies say the same.
    auto copie = std::make_shared<const TDocGrille>(doc);
    // Captured by value below, with the copy, so the drawing does not depend on later changes to
    // geometrie_.
    const TGeometriePlateau geometrie(doc.Forme, TailleCaseAjustee(doc.Forme, width(), height()));
    DefinirGeometrie(geometrie);
    Afficher([copie, geometrie](QPainter& peintre) { DessinerPlateau(peintre, *copie, geometrie); },
             copie);
}

void TVuePlateau::AfficherCases(const TDocGrille& doc, const std::vector<TCellule>& cases) {
    // A partial repaint needs a grid already shown, a picture to repaint and the same shape;
    // otherwise the whole board is drawn.
    if (document_ == nullptr || image_.isNull() || doc.Forme != geometrie_.Forme()) {
        AfficherPlateau(doc);
        return;
    }
    auto copie = std::make_shared<const TDocGrille>(doc);
    const TGeometriePlateau geometrie = geometrie_;
    dessin_ = [copie, geometrie](QPainter& peintre) {
        DessinerPlateau(peintre, *copie, geometrie);
    };
    document_ = std::move(copie);
    // Even with no cell to repaint, the new copy is already in place for later drawings and for
    // readers.
    if (cases.empty()) {
        return;
    }
    // A mark may give or take a partner in the summary table.
    QRegion region(RectangleTableau(geometrie_));
    for (const TCellule& cellule : cases) {
        region += RectangleCase(geometrie_, cellule);
    }
    Redessiner(region);
    AnnoncerMarques(*this, cases);
}

void TVuePlateau::AfficherVide(const QColor& fond) {
    DefinirGeometrie(TGeometriePlateau(kFormeGrd));
    Afficher([fond](QPainter& peintre) { DessinerPlateauVide(peintre, fond); });
}

// A plain colour is painted straight onto the screen: no picture of the board
// is kept until something asks for one or draws over it.
void TVuePlateau::Remplir(const QColor& fond) {
    DefinirGeometrie(TGeometriePlateau(kFormeGrd));
    dessin_ = [fond](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, fond); };
    // Dropped even when the size is unchanged, or ImagePlateau would go on returning the former
    // board.
    image_ = QImage();
    Montrer(nullptr);
}

QImage TVuePlateau::ImageEcran(qreal densite) const {
    // Rounded up so that no edge is cut: 501 units at a density of 1.25 make 626.25, hence 627
    // pixels.
    QImage image(qCeil(geometrie_.Largeur() * densite), qCeil(geometrie_.Hauteur() * densite),
                 QImage::Format_RGB32);
    // Set before the painter opens, so that dessin_ keeps drawing in board units at any density.
    image.setDevicePixelRatio(densite);
    // A new QImage holds undefined pixels, and rounding up can leave an edge the drawing covers
    // only in part.
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessin_(peintre);
    return image;
}

void TVuePlateau::DefinirMarquesHypothese(const std::vector<TMarqueHypothese>& marques) {
    if (marquesHypothese_ != marques) {
        marquesHypothese_ = marques;
        update();
    }
}

}  // namespace amarovelis
