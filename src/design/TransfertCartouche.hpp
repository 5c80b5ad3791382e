// Moving a grid's design between the document and the design dialog.
#pragma once

#include "Cartouche.hpp"
#include "DocGrille.hpp"

namespace amarovelis {

// Empties every control; the difficulty goes back to 4, the boxes unticked.
void ViderEcranCartouche(TCartouche& cartouche);

// Fills the dialog from the document, as "Modifier grille" shows it: a
// category whose name ends with '>' appears without it, trimmed, its "Suite"
// box ticked. Element edits are filled category 1 first, each one firing the
// duplicate check. Throws std::runtime_error (French text) before touching
// the dialog when Force is not a digit 1 to 7.
void RemplirCartouche(TCartouche& cartouche, const TDocGrille& doc);

// Copies the dialog into the document's design fields, each cut to its
// capacity; a ticked "Suite" appends " >" within the 12 characters. Elements
// keep their blanks; memo line breaks become CR LF. The document takes the
// dialog's shape. The journal, the marks, IndexJournal and Modifie are left
// alone.
void RecupGrille(const TCartouche& cartouche, TDocGrille& doc);

}  // namespace amarovelis
