// Small before-and-after pictures of a zone beside each rule's check box.
#pragma once

#include <QPixmap>

namespace amarovelis {

// One "O" becoming "N" in every other cell of its row and column (170 x 70).
QPixmap IllustrationBarrerLigneColonne();
// A column of four "N" receiving its "O", then "N" along its row (170 x 70).
QPixmap IllustrationDeduireOui();
// An "O" with its "N" carried over to two related zones (200 x 70).
QPixmap IllustrationReporterNonZones();

}  // namespace amarovelis
