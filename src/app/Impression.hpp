// Drawing routines of the printout, for any page they are handed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

class QPlainTextEdit;

namespace amarovelis {

// The integer nearest to v, halves going to the even one.
int Arrondir(double v);

// Stretches a picture onto the painter's device at (x, y, largeur, hauteur);
// a width or height below 1 takes the picture's own size.
void DessinerImage(const QImage& image, QPainter& peintre, int x, int y, int largeur, int hauteur);

// Redraws a multi-line text box on a page, scaled from screen pixels: its
// frame, then as many of its displayed lines as fit in the scaled box.
void DessinerMemo(const QPlainTextEdit& memo, QPainter& peintre, QPoint origine, double echelleX,
                  double echelleY);

}  // namespace amarovelis
