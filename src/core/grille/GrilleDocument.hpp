// Between a ".grille" and the grid document with its notebook.
#pragma once

#include <optional>
#include <string>

#include "DocGrille.hpp"
#include "GrilleJson.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis {

// What the document cannot hold of a grid the format allows: more clues or
// moves than its slots, a longer clue. The one place that says so, to be
// lifted as the document grows. Nothing when it fits.
std::optional<std::string> RefusDocument(const TGrilleJson& grille);

// The grid's texts and journal into the document (its marks untouched, the
// journal not replayed). Throws ErreurGrille with RefusDocument's words.
void VersDocument(const TGrilleJson& grille, TDocGrille& doc);

// The notebook's text as "NOM.GRD.indices" would hold it, for
// indices::TCarnet::Lire against the same document.
std::string TexteCarnet(const TCarnetJson& carnet, const TDocGrille& doc);

// The ".grille" of a document after its replay and of its notebook (another
// grid's notebook is not written); origine is the object last read, whose
// unknown fields are kept. Throws ErreurGrille.
TGrilleJson DepuisDocument(const TDocGrille& doc, const indices::TCarnet& carnet,
                           std::string origine);

}  // namespace amarovelis
