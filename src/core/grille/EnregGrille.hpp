// The ".GRD" grid file: one fixed record of 6243 bytes, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FichierSysteme.hpp"
#include "Forme.hpp"

namespace amarovelis {

struct TDocGrille;

constexpr std::size_t kTailleEnreg = 6243;
using TEnregGrille = std::array<std::uint8_t, kTailleEnreg>;

// Where each length-prefixed text slot starts in the record.
namespace offsets {
constexpr std::size_t Titre = 0;
constexpr std::size_t Enonce = 81;
constexpr std::size_t Force = 337;
constexpr std::size_t Rubriques = 339;
constexpr std::size_t Elements = 391;
constexpr std::size_t Journal = 851;
constexpr std::size_t Indices = 4451;
constexpr std::size_t Rubrique(int r) {
    return Rubriques + static_cast<std::size_t>(r - 1) * 13;
}
constexpr std::size_t Element(int r, int e) {
    return Elements + static_cast<std::size_t>(r - 1) * 115 + static_cast<std::size_t>(e - 1) * 23;
}
constexpr std::size_t Entree(int k) {
    return Journal + static_cast<std::size_t>(k - 1) * 6;
}
constexpr std::size_t Indice(int i) {
    return Indices + static_cast<std::size_t>(i - 1) * 256;
}
}  // namespace offsets

// Why a grid of another shape than 4 x 5 cannot be written as a record.
std::string MessageFormeGrd(TForme forme);

// The record of a 4 x 5 document, padding zero.
TEnregGrille EncoderEnreg(const TDocGrille& doc);
// Copies the stored fields of a record into a document; a length byte larger
// than its slot is read as the slot's capacity. Marks, IndexJournal and
// Modifie are not stored and stay as they were.
void DecoderEnreg(const TEnregGrille& enreg, TDocGrille& doc);

// The record in the first 6243 bytes of a file's content. Throws
// ErreurFichier, naming the file, when there are fewer.
TEnregGrille EnregDeContenu(const std::string& nomFichier, std::string_view contenu);

// Reads the first 6243 bytes of a file into the document, only once the whole
// record is in hand, and returns the identity of the file read. Throws
// ErreurFichier, the document untouched.
TIdentiteFichier ChargerFichier(const std::string& nomFichier, TDocGrille& doc);

// The grid-file suffix rule: a name whose last four characters are not ".GRD"
// in any letter case gets ".GRD" appended, unless it names something that
// exists and is not a regular file.
std::string AvecSuffixeGrd(const std::string& nomFichier);

// Writes the document under nomFichier, after giving the name its suffix; a
// grid of another shape than 4 x 5 is refused.
// The file is replaced atomically: a failed write leaves the old one whole and
// Modifie as it was. Returns the identity of the file written. Throws
// ErreurFichier.
TIdentiteFichier SauverFichier(std::string& nomFichier, TDocGrille& doc);

}  // namespace amarovelis
