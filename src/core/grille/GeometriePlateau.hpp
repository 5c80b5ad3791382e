// Where everything lies on the board picture of a shape, for a cell side: the
// headers, the staircase of zones, the summary table and the picture's size.
// The names keep their room whatever the cells, so a smaller cell shrinks the
// zones only. A 4 x 5 board with 20-pixel cells is the 545 x 674 picture whose
// layout the ".GRD" grids have always had.
#pragma once

#include <optional>

#include "Forme.hpp"
#include "Zones.hpp"

namespace amarovelis {

class TGeometriePlateau {
  public:
    // Below this a mark no longer fits inside its grid lines.
    static constexpr int kTailleCaseMin = 14;
    static constexpr int kTailleCaseMax = kTailleCase;
    // The outer strip, the category names' strip, and the element names'.
    static constexpr int kBord = 20;
    static constexpr int kBandeRubriques = 40;
    static constexpr int kBandeNumeros = kMargeZones - kTailleCase;
    // The summary table: rows of 20 pixels, one column per category.
    static constexpr int kLigneTableau = 20;
    static constexpr int kColonneTableau = 127;
    static constexpr int kEcartTableau = 10;

    // The cell side is brought within kTailleCaseMin..kTailleCaseMax.
    explicit TGeometriePlateau(TForme forme, int tailleCase = kTailleCase);

    TForme Forme() const { return forme_; }
    int TailleCase() const { return case_; }

    // The zones start at Marge() both ways and end at FinZones().
    int Marge() const { return kMargeZones; }
    int CoteZone() const { return case_ * forme_.Elements(); }
    int FinZones() const;
    // Rows (or columns) of cells from the first zone row to the last.
    int CotesTable() const { return (forme_.Rubriques() - 1) * forme_.Elements(); }

    TPoint OrigineZone(int zone) const;
    // The top-left grid-line corner of a cell.
    TPoint CoinCase(const TCellule& cellule) const;
    // Where a cell's mark is written; 5 pixels inside the corner at 20 pixels.
    TPoint PointAncrage(const TCellule& cellule) const;
    // The offset of a cell's text from its corner, across and down.
    int DecalageTexteX() const;
    int DecalageTexteY() const;
    // The cell under a picture point, or nothing off the zones. A grid line
    // belongs to the cell right of it or below it.
    std::optional<TCellule> CelluleSousPoint(TPoint point) const;

    // A cell's place in the square of CotesTable() rows and columns that the
    // staircase is cut from, from 0; and back, nothing below the staircase.
    int LigneTable(const TCellule& cellule) const;
    int ColonneTable(const TCellule& cellule) const;
    std::optional<TCellule> CelluleTable(int ligne, int colonne) const;
    // A cell moved by board rows and columns; itself where no zone lies.
    TCellule CelluleVoisine(const TCellule& cellule, int dLigne, int dColonne) const;

    // The summary table: top edge, left edge, and a column's left edge
    // (colonne 0 for the first category).
    int HautTableau() const { return FinZones() + kEcartTableau; }
    int GaucheTableau() const { return kBord; }
    int BasTableau() const { return HautTableau() + kLigneTableau * (forme_.Elements() + 1); }
    int ColonneTableauX(int colonne) const { return kBord + kColonneTableau * colonne; }

    int Largeur() const;
    int Hauteur() const;

  private:
    TForme forme_;
    int case_;
};

// The row label of the m-th board row from 1: A to Z, then a to z.
char LettreLigne(int m);

// The largest cell side from kTailleCaseMin to kTailleCaseMax whose picture
// fits in a width x height area; kTailleCaseMin when none does, since the
// smallest cells leave the most of the board in view.
int TailleCaseAjustee(TForme forme, int largeur, int hauteur);

}  // namespace amarovelis
