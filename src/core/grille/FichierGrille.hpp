// Grid files of both formats: the 6243-byte ".GRD" record and the ".grille"
// JSON file, told apart by their content when read.
#pragma once

#include <string>
#include <string_view>

#include "DocGrille.hpp"
#include "FichierSysteme.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis {

enum class TFormatGrille { Grd, Grille };

constexpr std::string_view kSuffixeGrille = ".grille";

// ".grille" at the end of the name, in any letter case, is that format;
// anything else is a ".GRD" record.
TFormatGrille FormatSelonNom(std::string_view nom);

// A ".grille" opens with "{" (after a byte order mark and blanks) and holds
// no zero byte where a record would be; anything else is read as a record.
TFormatGrille FormatSelonContenu(std::string_view contenu);

// The name the file is written under: the ".GRD" rule of the record, or
// ".grille" appended to a name that does not end with it (in any case).
std::string AvecSuffixe(const std::string& nom, TFormatGrille format);

// What a read brought besides the document.
struct TGrilleLue {
    TFormatGrille Format = TFormatGrille::Grd;
    TIdentiteFichier Identite;
    // A ".grille": its notebook as the text "NOM.GRD.indices" would hold
    // (for indices::TCarnet::Lire) and the object as read. A ".GRD" keeps
    // its notebook beside it.
    std::string Carnet;
    std::string Origine;
};

// Reads a grid file of either format into the document, only once the whole
// file is read and checked: texts and journal, the marks untouched and the
// journal not replayed. Throws ErreurFichier, the document as it was.
TGrilleLue ChargerGrille(const std::string& nom, TDocGrille& doc);

// Writes the document, after its replay, and its notebook as a ".grille"
// under nom, after giving the name its suffix; the fields of origine this
// build does not know are kept. Atomic, as the record's save. Throws
// ErreurFichier, Modifie then as it was.
TIdentiteFichier SauverGrilleJson(std::string& nom, TDocGrille& doc, const indices::TCarnet& carnet,
                                  const std::string& origine);

}  // namespace amarovelis
