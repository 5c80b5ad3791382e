// Element-pair addressing: two elements, typed, and the cell that pairs them;
// and, for the commands that take names, a pair of element names becomes a
// mark on every cell that pairs elements so named.
#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis {

// One element of the grid: its category (1..k) and its rank in it (1..n).
struct TElementIndice {
    int Rubrique = 1;
    int Element = 1;
    friend auto operator<=>(const TElementIndice&, const TElementIndice&) = default;
};

// What an engine concludes of two elements: the mark that the cell pairing
// them takes.
struct TPaireTypee {
    TElementIndice Premier;
    TElementIndice Second;
    TMarque Marque = kNon;
    TCellule Cellule;
    friend bool operator==(const TPaireTypee&, const TPaireTypee&) = default;
};

// The cell that pairs two elements, whichever lies on its rows; zone 0 when
// both are of one category.
TCellule CelluleDePaire(TForme forme, const TElementIndice& a, const TElementIndice& b);

// Places one mark on one cell, the way the main window's "Oui" or "Non"
// command would (rules and summary table included).
using TPlacerCase = std::function<void(const TCellule& cellule, TMarque marque)>;

// Marks every cell that pairs an element named a with an element named b.
// Stored names are compared trimmed, exactly, letter case included; a and b
// are compared as passed. A mark other than 'O' or 'N' places nothing.
void PlacerParNoms(const TDocGrille& doc, std::string_view a, std::string_view b, TMarque marque,
                   const TPlacerCase& placerCase);

// One row of the addressing table: the zone, where to seek each name, and
// whether the first name lies on the zone's rows.
void ChercherPaire(const TDocGrille& doc, int zone, int rubriqueA, int rubriqueB,
                   std::string_view a, std::string_view b, TMarque marque, bool aEnLigne,
                   const TPlacerCase& placerCase);

// The double dagger of Windows-1252 that separates the names of a pair item.
constexpr char kDoubleCroix = '\x87';

// "A ‡ B" in Windows-1252 bytes: the two elements do not go together.
std::string FormerPaire(std::string_view a, std::string_view b);

// A pair of element names with the mark that placing it puts on their cell.
struct TPaireMarquee {
    std::string Premier;
    std::string Second;
    TMarque Marque = kNon;
    friend bool operator==(const TPaireMarquee&, const TPaireMarquee&) = default;
};

}  // namespace amarovelis
