#include "VuePlateau.hpp"

#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <utility>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "PlateauAccessible.hpp"

namespace amarovelis {

TVuePlateau::TVuePlateau(QWidget* parent)
    : QWidget(parent),
      dessin_([](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, Qt::white); }) {
    setFixedSize(kLargeurPlateau, kHauteurPlateau);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Before anything asks for this widget's interface, which Qt then keeps.
    InstallerAccessibilitePlateau();
    setAccessibleName(QStringLiteral("Plateau"));
}

QSize TVuePlateau::sizeHint() const {
    return {kLargeurPlateau, kHauteurPlateau};
}

void TVuePlateau::DefinirCelluleClavier(std::optional<TCellule> cellule) {
    const auto avant = CelluleLue();
    celluleClavier_ = cellule;
    if (!cellule) {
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

std::optional<TCellule> TVuePlateau::CelluleLue() const {
    if (celluleSurvolee_) {
        return celluleSurvolee_;
    }
    return hasFocus() ? celluleClavier_ : std::nullopt;
}

void TVuePlateau::DefinirTexteCellule(std::function<QString(const TCellule&)> texte) {
    texteCellule_ = std::move(texte);
}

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

QImage& TVuePlateau::ImagePlateau() const {
    if (image_.isNull()) {
        image_ = NouvelleImagePlateau();
        QPainter peintre(&image_);
        dessin_(peintre);
    }
    return image_;
}

void TVuePlateau::Afficher(std::function<void(QPainter&)> dessin,
                           std::shared_ptr<const TDocGrille> document) {
    // Drawn over the picture as it stands, the plain colour included.
    QPainter peintre(&ImagePlateau());
    dessin_ = std::move(dessin);
    dessin_(peintre);
    Montrer(std::move(document));
}

void TVuePlateau::Montrer(std::shared_ptr<const TDocGrille> document) {
    imageEcran_ = QImage();
    update();
    const auto avant = std::exchange(document_, std::move(document));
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
    update(region);
}

void TVuePlateau::AfficherPlateau(const TDocGrille& doc) {
    // A copy: the screen may need the board again at another density after
    // the document has moved on, and must show what the picture shows; the
    // cells read by assistive technologies say the same.
    auto copie = std::make_shared<const TDocGrille>(doc);
    Afficher([copie](QPainter& peintre) { DessinerPlateau(peintre, *copie); }, copie);
}

void TVuePlateau::AfficherCases(const TDocGrille& doc, const std::vector<TCellule>& cases) {
    if (document_ == nullptr || image_.isNull()) {
        AfficherPlateau(doc);
        return;
    }
    auto copie = std::make_shared<const TDocGrille>(doc);
    dessin_ = [copie](QPainter& peintre) { DessinerPlateau(peintre, *copie); };
    document_ = std::move(copie);
    if (cases.empty()) {
        return;
    }
    // A mark may give or take a partner in the summary table.
    QRegion region(kRectangleTableau);
    for (const TCellule& cellule : cases) {
        region += RectangleCase(cellule);
    }
    Redessiner(region);
    AnnoncerMarques(*this, cases);
}

void TVuePlateau::AfficherVide(const QColor& fond) {
    Afficher([fond](QPainter& peintre) { DessinerPlateauVide(peintre, fond); });
}

// A plain colour is painted straight onto the screen: no picture of the board
// is kept until something asks for one or draws over it.
void TVuePlateau::Remplir(const QColor& fond) {
    dessin_ = [fond](QPainter& peintre) { peintre.fillRect(kRectanglePlateau, fond); };
    image_ = QImage();
    Montrer(nullptr);
}

QImage TVuePlateau::ImageEcran(qreal densite) const {
    QImage image(qCeil(kLargeurPlateau * densite), qCeil(kHauteurPlateau * densite),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(densite);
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
