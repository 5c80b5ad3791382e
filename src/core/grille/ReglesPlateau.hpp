// The three automatic rules as readings of a board, shared by the marker,
// which applies them as a person ticked them, and by the solver, which cites
// them in its steps. Each engine keeps its own sweep order; what a rule reads
// and what it concludes is said here only.
#pragma once

#include <array>
#include <cstddef>

#include "DocGrille.hpp"
#include "Zones.hpp"

namespace amarovelis {

// The rules' letters, as the check boxes' keys and the journal's reasons.
constexpr char kRegleA = 'A';  // "O" once n - 1 "N" in a line
constexpr char kRegleB = 'B';  // "N" beside an "O" in its row and column
constexpr char kRegleC = 'C';  // "N" carried across the zones an "O" relates

// Rule A on one line of a zone: its "N" and its blanks, in the line's order.
struct TLigneRegleA {
    std::array<TCellule, kElementsStockes> Non{};
    std::array<TCellule, kElementsStockes> Blancs{};
    std::size_t NombreNon = 0;
    std::size_t NombreBlancs = 0;
    int Taille = 0;

    // n - 1 "N" and one blank: that blank is "O".
    bool ConclutOui() const {
        return static_cast<int>(NombreNon) + 1 == Taille && NombreBlancs == 1;
    }
    // n "N": the element goes with nothing.
    bool Contradiction() const { return static_cast<int>(NombreNon) == Taille; }
};

// lire(cellule) gives the cell's mark; row rang of zone z when enLigne,
// column rang otherwise.
template <typename FLire>
TLigneRegleA LireLigneRegleA(TForme forme, int z, int rang, bool enLigne, const FLire& lire) {
    TLigneRegleA ligne;
    ligne.Taille = forme.Elements();
    for (int k = 1; k <= ligne.Taille; ++k) {
        const TCellule c = enLigne ? TCellule{z, rang, k} : TCellule{z, k, rang};
        const TMarque marque = lire(c);
        if (marque == kNon) {
            ligne.Non[ligne.NombreNon++] = c;
        } else if (marque != kOui) {
            ligne.Blancs[ligne.NombreBlancs++] = c;
        }
    }
    return ligne;
}

// Rule C: an "O" pairs X with Y; through element t of a third category, the
// cell X-t and the cell Y-t. An "N" on either side is carried to the other.
struct TTransfertRegleC {
    TCellule CoteX;
    TCellule CoteY;
};

// The transfers through one third category: its zones are found once, then
// each element t only moves along a line of them.
class TTransfertsRegleC {
  public:
    constexpr TTransfertsRegleC(TForme forme, const TPaireElements& oui, int tiers)
        : x_(Cote(forme, oui.A, oui.a, tiers)), y_(Cote(forme, oui.B, oui.b, tiers)) {}

    constexpr TTransfertRegleC operator()(int t) const { return {x_.En(t), y_.En(t)}; }

  private:
    // The cell of element e of category r with element 1 of the third
    // category, and whether that third category lies on the rows.
    struct TCote {
        TCellule Premiere;
        bool TiersEnLigne = false;
        constexpr TCellule En(int t) const {
            return TiersEnLigne ? TCellule{Premiere.Zone, t, Premiere.Colonne}
                                : TCellule{Premiere.Zone, Premiere.Ligne, t};
        }
    };
    static constexpr TCote Cote(TForme forme, int r, int e, int tiers) {
        const TCellule premiere = CelluleDePaire(forme, {r, e, tiers, 1});
        return {premiere, RubriquesZone(forme, premiere.Zone).Ligne == tiers};
    }

    TCote x_;
    TCote y_;
};

}  // namespace amarovelis
