// Element-pair addressing: a pair of element names becomes a mark on the cell
// that pairs them, whichever zone that is and whichever name is on its rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis {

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

struct TNomsPaire {
    std::string Premier;
    std::string Second;
};
// The two names of a pair item, trimmed; nothing when it holds no dagger. The
// names lie one character away from the dagger on each side.
std::optional<TNomsPaire> DecouperPaire(std::string_view item);

// A pair of element names with the mark that placing it puts on their cell.
struct TPaireMarquee {
    std::string Premier;
    std::string Second;
    TMarque Marque = kNon;
    friend bool operator==(const TPaireMarquee&, const TPaireMarquee&) = default;
};

// Places an N for each pair item in turn.
void PlacerListePaires(const TDocGrille& doc, const std::vector<std::string>& items,
                       const TPlacerCase& placerCase);

// The cells that PlacerParNoms(a, b) would mark, in the order it would mark
// them; nothing is placed.
std::vector<TCellule> CellulesParNoms(const TDocGrille& doc, std::string_view a,
                                      std::string_view b);

}  // namespace amarovelis
