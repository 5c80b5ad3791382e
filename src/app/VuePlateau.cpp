#include "VuePlateau.hpp"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QToolTip>
#include <QtMath>
#include <utility>

#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "PlateauAccessible.hpp"

namespace amarovelis {

TCellule CelluleVoisine(const TCellule& cellule, int dLigne, int dColonne) {
    const TPoint ancrage = PointAncrage(cellule);
    const TPoint cible{ancrage.x + dColonne * kTailleCase, ancrage.y + dLigne * kTailleCase};
    return CelluleSousPoint(cible).value_or(cellule);
}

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

namespace {

// A frame just inside the cell's grid lines, inset by retrait pixels, so the
// mark and the lines stay readable under it.
void EncadrerCellule(QPainter& peintre, const TCellule& cellule, const QPen& stylo, int retrait) {
    const TPoint a = PointAncrage(cellule);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    const int cote = kTailleCase - 2 - 2 * retrait;
    peintre.drawRect(a.x - 4 + retrait, a.y - 4 + retrait, cote, cote);
}

}  // namespace

void TVuePlateau::PeindreSuperpositions(QPainter& peintre) const {
    const QPen cible(QColor(230, 120, 0), 2);
    const QPen premisse(QColor(0, 150, 80), 2, Qt::DashLine);
    const QPen selection(QColor(200, 60, 0), 3);
    const QPen contradiction(QColor(220, 0, 0), 2);
    for (const TCellule& cellule : apercu_.Cibles) {
        EncadrerCellule(peintre, cellule, cible, 1);
    }
    for (const TCellule& cellule : apercu_.Premisses) {
        EncadrerCellule(peintre, cellule, premisse, 1);
    }
    if (apercu_.Selection) {
        EncadrerCellule(peintre, *apercu_.Selection, selection, 1);
    }
    for (const TCellule& cellule : contradictions_) {
        EncadrerCellule(peintre, cellule, contradiction, 0);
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
    AnnoncerMarques(*this, avant.get(), document_.get());
}

void TVuePlateau::AfficherPlateau(const TDocGrille& doc) {
    // A copy: the screen may need the board again at another density after
    // the document has moved on, and must show what the picture shows; the
    // cells read by assistive technologies say the same.
    auto copie = std::make_shared<const TDocGrille>(doc);
    Afficher([copie](QPainter& peintre) { DessinerPlateau(peintre, *copie); }, copie);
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

// The row's label strip (names and letters) and the column's (names and
// numbers) in a light tint; the text stays black on it.
void TVuePlateau::PeindreLecture(QPainter& peintre) const {
    if (const auto lue = CelluleLue()) {
        const TPoint a = PointAncrage(*lue);
        const QColor teinte(255, 200, 0, 90);
        const int debut = 41;
        const int longueur = OrigineZones[1].x - debut;
        peintre.fillRect(debut, a.y - 4, longueur, kTailleCase - 1, teinte);
        peintre.fillRect(a.x - 4, debut, kTailleCase - 1, longueur, teinte);
    }
    if (celluleSurvolee_) {
        EncadrerCellule(peintre, *celluleSurvolee_, QPen(QColor(60, 60, 60), 1, Qt::DotLine), 2);
    }
}

void TVuePlateau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal densite = devicePixelRatioF();
    if (image_.isNull()) {
        dessin_(p);
    } else if (qFuzzyCompare(densite, 1.0)) {
        p.drawImage(0, 0, image_);
    } else {
        if (imageEcran_.isNull() || !qFuzzyCompare(imageEcran_.devicePixelRatio(), densite)) {
            imageEcran_ = ImageEcran(densite);
        }
        p.drawImage(0, 0, imageEcran_);
    }
    PeindreHypotheses(p);
    PeindreLecture(p);
    PeindreSuperpositions(p);
    if (celluleClavier_ && hasFocus()) {
        const TPoint a = PointAncrage(*celluleClavier_);
        // Just inside the cell's grid lines, so the mark and the lines stay readable.
        p.setPen(QPen(QColor(0, 90, 200), 1));
        p.setBrush(QColor(0, 90, 200, 45));
        p.drawRect(a.x - 4, a.y - 4, 18, 18);
    }
}

void TVuePlateau::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    DefinirCelluleSurvolee(CelluleSousPoint({p.x(), p.y()}));
    emit SourisDeplacee(p.x(), p.y());
}

void TVuePlateau::leaveEvent(QEvent* event) {
    DefinirCelluleSurvolee(std::nullopt);
    QWidget::leaveEvent(event);
}

bool TVuePlateau::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* aide = static_cast<QHelpEvent*>(event);
    const auto cellule = CelluleSousPoint({aide->pos().x(), aide->pos().y()});
    if (!cellule || !celluleClavier_ || !texteCellule_) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const TPoint a = PointAncrage(*cellule);
    // Bound to the cell, so the tip goes when the pointer leaves it.
    QToolTip::showText(aide->globalPos(), texteCellule_(*cellule), this,
                       QRect(a.x - 5, a.y - 5, kTailleCase, kTailleCase));
    return true;
}

void TVuePlateau::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The press happens where the pointer is, whether or not a move was seen.
    emit SourisDeplacee(p.x(), p.y());
    emit SourisEnfoncee(p.x(), p.y(), event->globalPosition().toPoint());
}

void TVuePlateau::Deplacer(int dLigne, int dColonne) {
    if (celluleClavier_) {
        DefinirCelluleClavier(CelluleVoisine(*celluleClavier_, dLigne, dColonne));
    }
}

void TVuePlateau::keyPressEvent(QKeyEvent* event) {
    if (!celluleClavier_ ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            Deplacer(0, -1);
            break;
        case Qt::Key_Right:
            Deplacer(0, 1);
            break;
        case Qt::Key_Up:
            Deplacer(-1, 0);
            break;
        case Qt::Key_Down:
            Deplacer(1, 0);
            break;
        case Qt::Key_O:
            emit MarqueClavier('O');
            break;
        case Qt::Key_N:
        case Qt::Key_Space:
            emit MarqueClavier('N');
            break;
        case Qt::Key_B:
            emit MarqueClavier('B');
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TVuePlateau::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    AnnoncerCelluleClavier(*this);
    emit CelluleLueChangee();
}

void TVuePlateau::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    emit CelluleLueChangee();
}

void TVuePlateau::DefinirMarquesHypothese(const std::vector<TMarqueHypothese>& marques) {
    if (marquesHypothese_ != marques) {
        marquesHypothese_ = marques;
        update();
    }
}

void TVuePlateau::PeindreHypotheses(QPainter& peintre) const {
    peintre.save();
    peintre.setFont(PolicePlateau());
    for (const TMarqueHypothese& m : marquesHypothese_) {
        const TPoint a = PointAncrage(m.Cellule);
        const QColor couleur = CouleurHypothese(m.Niveau);
        // Inside the cell's grid lines: the black mark of the picture goes,
        // the lines stay.
        const QRect interieur(a.x - 4, a.y - 4, kTailleCase - 1, kTailleCase - 1);
        peintre.fillRect(interieur, Qt::white);
        QColor teinte = couleur;
        teinte.setAlpha(40);
        peintre.fillRect(interieur, teinte);
        peintre.setPen(couleur);
        EcrireTexte(peintre, QString(QChar(m.Marque)), a.x, a.y, 0);
    }
    peintre.restore();
}

}  // namespace amarovelis
