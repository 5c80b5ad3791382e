// The sample grid with its moves replayed: the board the fuzz targets play
// their inputs on.
#pragma once

#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Journal.hpp"

namespace amarovelis::fuzz {

inline TDocGrille GrilleZoo() {
    TDocGrille doc;
    ChargerFichier(AMAROVELIS_FIXTURES "/zoo.GRD", doc);
    RejouerJournal(doc);
    return doc;
}

}  // namespace amarovelis::fuzz
