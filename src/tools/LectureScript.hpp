// The commands of "play", one a line: parsed and checked as a whole before any
// of them runs, so a bad line leaves the grid untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis::outil {

// Indice: the "vraifaux", "chrono", "ecart" and "oubien" lines.
enum class TOrdre {
    Oui,
    Non,
    Blanc,
    Annuler,
    Effacer,
    Paire,
    Indice,
    Deductions,
    Reappliquer,
    Hypothese,
    Abandonner,
    Garder,
    Resoudre,
    Revenir
};

struct TInstruction {
    TOrdre Ordre = TOrdre::Annuler;
    int NumeroLigne = 0;  // in the script, from 1
    TCellule Cellule;     // oui, non, blanc
    std::string Nom1;     // paire: the names in Windows-1252, exactly as written
    std::string Nom2;
    TMarque Marque = kNon;          // paire
    indices::TIndiceGrille Indice;  // the clue of its assistant
};

struct TErreurScript {
    int NumeroLigne = 0;
    std::string Message;  // UTF-8
};

// The script is UTF-8 text; fields are separated by one tab. Empty lines and
// lines starting with '#' are skipped; a carriage return ending a line is
// dropped, so scripts with CR LF line ends read the same.
std::variant<std::vector<TInstruction>, TErreurScript> LireScript(std::string_view texte);

// The first line whose cell lies outside the grid's shape: a script is read
// before its grid, with the largest shape's bounds.
std::optional<TErreurScript> VerifierCases(const TDocGrille& doc,
                                           const std::vector<TInstruction>& instructions);

}  // namespace amarovelis::outil
