// Labels placed at fixed points keep their whole text whatever the font: a
// label is widened to its text, and the dialog to its widest label.
#pragma once

class QDialog;

namespace amarovelis {

// Every one-line label of the dialog as wide as its text at least; a
// right-aligned one grows to the left. The dialog keeps its fixed size unless
// a label would then cross its right margin.
void AjusterEtiquettes(QDialog& dialogue);

}  // namespace amarovelis
