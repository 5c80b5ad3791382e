// Where the assistants open: beside the board they act on, so that the cells
// they mark and outline stay in sight.
#pragma once

class QDialog;
class QWidget;

namespace amarovelis {

// Right-aligned in the parent, centred vertically; nothing without a parent.
// For the dialogs narrow enough to fit right of the board inside the window.
void PlacerACoteDuPlateau(QDialog& dialogue);

// Just right of the main window's board, kept on the screen; centred on its
// parent when no board is found. For the dialogs wider than that strip.
void PlacerLoinDuPlateau(QWidget& dialogue);

}  // namespace amarovelis
