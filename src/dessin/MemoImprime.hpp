// The clue panel as the printout redraws it: a framed box of text lines,
// described without its widget so that the main window and the companion
// tool print the same page.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QStringList>

namespace amarovelis {

struct TDocGrille;

struct TMemoImprime {
    QSize Taille;          // the box's size on screen, in pixels
    int LargeurTexte = 0;  // the width its lines wrap at on screen, in pixels
    QFont Police;
    QColor Fond = Qt::white;
    Qt::Alignment Alignement = Qt::AlignLeft;
    QStringList Paragraphes;  // its text, one entry per paragraph
};

// The clue panel of the main window: 385 x 408 pixels, Liberation Sans
// 12 pixels (the face that stands in for "Segoe UI").
constexpr QSize kTailleMemoIndices{385, 408};
QFont PoliceMemoIndices();

// The clue panel's paragraphs for a document, line breaks inside a clue
// starting paragraphs of their own, as the panel shows them.
QStringList ParagraphesIndices(const TDocGrille& doc);

// The clue panel as the main window shows it under Qt's own style, whose
// frame (1 pixel), scroll bar (14) and text margins (4) leave 361 pixels
// for the text.
TMemoImprime MemoIndicesStandard(const QStringList& paragraphes);

// The lines as the box shows them: each paragraph wrapped at the text width,
// at word boundaries where it can, as a plain text box wraps.
QStringList LignesAffichees(const TMemoImprime& memo);

// Redraws the box on a page scaled from screen pixels: its frame from the
// origin's opposite (-x, -y), then as many of its lines as fit in the scaled
// box; the others are not printed.
void DessinerMemo(const TMemoImprime& memo, QPainter& peintre, QPoint origine, double echelleX,
                  double echelleY);

}  // namespace amarovelis
