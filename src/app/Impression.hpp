// What the printout takes from the main window's widgets.
#pragma once

#include "MemoImprime.hpp"

class QPlainTextEdit;

namespace amarovelis {

// The clue panel as printed: its size, font, colour, alignment and text as
// the widget has them, and the width its lines wrap at, known even while the
// window has never been shown.
TMemoImprime MemoImprime(const QPlainTextEdit& memo);

}  // namespace amarovelis
