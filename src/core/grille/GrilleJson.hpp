// The ".grille" file: a grid of any shape as one UTF-8 JSON object. This is
// the file's own model, checked against the format's bounds; what a document
// of this build can hold is decided apart (GrilleDocument.hpp).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Forme.hpp"
#include "Journal.hpp"

namespace amarovelis {

constexpr std::string_view kFormatGrille = "amarovelis-grille";
// The newest version this build reads and the one it writes.
constexpr int kVersionGrille = 1;

// The format's bounds, for every shape (the shape's own are TForme's).
constexpr std::size_t kTitreMaximum = 80;
constexpr std::size_t kEnonceMaximum = 255;
constexpr std::size_t kNomRubriqueMaximum = 12;
constexpr std::size_t kNomElementMaximum = 22;
constexpr std::size_t kIndicesGrilleMaximum = 50;
constexpr std::size_t kTexteIndiceMaximum = 1024;
constexpr std::size_t kCoupsGrilleMaximum = 9999;
// Deeper nesting is no grid of ours; the bound also spares the stack of
// whoever walks the tree, writing unknown fields back included.
constexpr int kProfondeurMaximum = 32;
// Past the notebook's bound, room for the texts and a full journal.
constexpr std::size_t kTailleGrilleMaximum = 2 * 1024 * 1024;

// A ".grille" text that cannot be read, or a grid that cannot be written as
// one; the message is French and names the field.
class ErreurGrille : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TRubriqueJson {
    std::string Nom;  // Windows-1252, as stored (an ordered one ends with ">")
    bool Ordonnee = false;
    std::vector<std::string> Elements;  // Windows-1252
    friend bool operator==(const TRubriqueJson&, const TRubriqueJson&) = default;
};

// Why a move was made, as the notebook keeps it (texts in UTF-8).
struct TRaisonJson {
    int Coup = 0;
    std::string Entree;
    std::string Texte;
    friend bool operator==(const TRaisonJson&, const TRaisonJson&) = default;
};

// The notebook inside the file: its clue lines as "NOM.GRD.indices" holds
// them, the reasons of the moves and the hypotheses' save points.
struct TCarnetJson {
    std::vector<std::string> Lignes;
    std::vector<TRaisonJson> Raisons;
    std::vector<int> Hypotheses;
    friend bool operator==(const TCarnetJson&, const TCarnetJson&) = default;
};

struct TGrilleJson {
    int NombreRubriques = 4;
    int NombreElements = 5;
    std::string Titre;   // Windows-1252, as every text of the grid
    std::string Enonce;  // Windows-1252
    int Force = 4;
    std::vector<TRubriqueJson> Rubriques;
    std::vector<std::string> Indices;  // the clue texts, Windows-1252
    std::vector<TCoup> Journal;
    TCarnetJson Carnet;
    // The object as read, compact: the fields this build does not know are
    // taken from it when the grid is written back. Empty for a new file.
    std::string Origine;
};

// Reads and checks every field and bound; the texts come back in
// Windows-1252. Throws ErreurGrille.
TGrilleJson LireGrilleJson(std::string_view texte);

// The file's text, with the fields of Origine that this build does not know
// kept in their place. Throws ErreurGrille for a value out of the format's
// bounds or a notebook line that is not UTF-8.
std::string EcrireGrilleJson(const TGrilleJson& grille);

}  // namespace amarovelis
