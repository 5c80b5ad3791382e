// The gap clue: two elements k places apart in an ordered category, with or
// without the knowledge that (1) is the smaller. Its search lists the cells
// that the clue rules out given the marks on the board.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis {

struct TTrouvaille;

namespace indices {
struct TIndiceEcart;
}  // namespace indices

// An element's marks against the ordered elements 1..n (slot 0 unused, and
// the slots past n hold 0).
using TLigneEcart = std::array<TMarque, kElementsStockes + 1>;

// The working fields that the dialog keeps from one search to the next; each
// search overwrites them.
struct TEtatEcart {
    TLigneEcart LignePetit{};
    TLigneEcart LigneMoyen{};
    int ZonePetit = 0;
    int ZoneMoyen = 0;
    char SensTrouve = 0;  // 'L': the element is a row of its zone; 'C': a column
    char SensPetit = 0;
    char SensMoyen = 0;
    int RangPetit = 0;
    int RangMoyen = 0;
    int RubriqueChrono = 0;
};

// Whether the zone with row category a and column category b pairs the
// ordered category named chrono with the category named rubrique; sets
// SensTrouve on success only. Names are compared exactly.
bool TrouverZone(const TDocGrille& doc, int a, int b, std::string_view chrono,
                 std::string_view rubrique, char& sensTrouve);

// Row rang (sens 'L') or column rang (sens 'C') of zone z.
TLigneEcart LireLigne(const TDocGrille& doc, int zone, int rang, char sens);

// The highest entry holding "O"; 0 when none does.
int PositionOui(const TLigneEcart& ligne);

// The search of "Rechercher les Indices" for the clue (the dialog's sentence):
// appends its items to the list, never two elements already there, either
// way round.
void ChercherEcart(const TDocGrille& doc, const indices::TIndiceEcart& indice, TEtatEcart& etat,
                   std::vector<TTrouvaille>& liste);

}  // namespace amarovelis
