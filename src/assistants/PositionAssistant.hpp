// Where the board assistants open: over the right-hand side of the main
// window, so that the board and the cells their results outline stay in view.
#pragma once

class QDialog;

namespace amarovelis {

// Right-aligned in the parent, centred vertically; nothing without a parent.
void PlacerACoteDuPlateau(QDialog& dialogue);

}  // namespace amarovelis
