// The grid document: the puzzle as designed and its solving state.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Texte.hpp"
#include "Zones.hpp"

namespace amarovelis {

// A cell mark: 'O' (yes), 'N' (no), 'B' (blank). A document that holds no grid
// has no marks yet: its cells hold 0.
using TMarque = char;
constexpr TMarque kOui = 'O';
constexpr TMarque kNon = 'N';
constexpr TMarque kBlanc = 'B';

constexpr bool EstMarque(char c) {
    return c == kOui || c == kNon || c == kBlanc;
}

// One move: previous mark, new mark, zone, row and column digits.
using TEntreeJournal = TTexte<5>;
constexpr std::string_view kSentinelle = "XXXXX";

// The ".GRD" record's own sizes.
constexpr int kNombreRubriques = kFormeGrd.Rubriques();
constexpr int kNombreElements = kFormeGrd.Elements();
// What a document has room for: the largest shape.
constexpr TForme kFormeMax{TForme::kRubriquesMax, TForme::kElementsMax};
constexpr int kRubriquesStockees = kFormeMax.Rubriques();
constexpr int kElementsStockes = kFormeMax.Elements();
constexpr int kZonesStockees = NombreZones(kFormeMax);
constexpr int kNombreIndices = 7;
constexpr int kTailleJournal = 600;
constexpr int kCoupsMaximum = kTailleJournal - 1;  // the sentinel needs a slot
// What a person is told when a mark is refused for lack of room, in UTF-8.
std::string MessageJournalPlein();

using TNomRubrique = TTexte<12>;
using TNomElement = TTexte<22>;
using TIndice = TTexte<255>;

// Every array is indexed from 1, as the grid file and the board count; slot 0
// stays unused so that indexes read the same everywhere. The arrays have room
// for the largest shape; only the part inside Forme is used, the rest stays 0.
struct TDocGrille {
    TForme Forme = kFormeGrd;
    TTexte<80> Titre;
    TTexte<255> Enonce;
    TTexte<1> Force = "4";
    std::array<TNomRubrique, kRubriquesStockees + 1> Rubriques;
    std::array<std::array<TNomElement, kElementsStockes + 1>, kRubriquesStockees + 1> Elements;
    std::array<TEntreeJournal, kTailleJournal + 1> Journal;
    std::array<std::array<std::array<TMarque, kElementsStockes + 1>, kElementsStockes + 1>,
               kZonesStockees + 1>
        Cases{};
    std::array<TIndice, kNombreIndices + 1> Indices;
    int IndexJournal = 1;
    bool Modifie = false;

    bool GrilleOuverte() const { return !Titre.empty(); }
    int NombreRubriques() const { return Forme.Rubriques(); }
    int NombreElements() const { return Forme.Elements(); }
    int NombreZones() const { return amarovelis::NombreZones(Forme); }
    bool CelluleValide(const TCellule& c) const { return amarovelis::CelluleValide(Forme, c); }
    int NombreCoups() const { return IndexJournal - 1; }

    TMarque& Case(const TCellule& c) {
        return Cases[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
                    [static_cast<std::size_t>(c.Colonne)];
    }
    TMarque Case(const TCellule& c) const {
        return Cases[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
                    [static_cast<std::size_t>(c.Colonne)];
    }
    const TNomRubrique& Rubrique(int r) const { return Rubriques[static_cast<std::size_t>(r)]; }
    TNomRubrique& Rubrique(int r) { return Rubriques[static_cast<std::size_t>(r)]; }
    const TNomElement& Element(int r, int e) const {
        return Elements[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
    }
    TNomElement& Element(int r, int e) {
        return Elements[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
    }
    const TEntreeJournal& Entree(int k) const { return Journal[static_cast<std::size_t>(k)]; }
    TEntreeJournal& Entree(int k) { return Journal[static_cast<std::size_t>(k)]; }
    const TIndice& Indice(int i) const { return Indices[static_cast<std::size_t>(i)]; }
    TIndice& Indice(int i) { return Indices[static_cast<std::size_t>(i)]; }
};

// Every cell of the shape to blank (150 for 4 x 5); the room beyond it to 0.
void ReinitialiserMarques(TDocGrille& doc);
// All 600 journal slots to the sentinel.
void ReinitialiserJournal(TDocGrille& doc);
// What closing a grid leaves: no title, names, moves, marks or clues, and the
// 4 x 5 shape. The statement and the difficulty stay, as the design dialog
// last had them.
void ViderDocument(TDocGrille& doc);

// The design of a grid, as the design dialog edits it: shape, title,
// statement, difficulty, categories, elements and clues. Marks and journal
// stay.
void CopierConception(const TDocGrille& de, TDocGrille& vers);

// A category whose stored name ends with '>' is ordered.
bool EstOrdonnee(const TDocGrille& doc, int rubrique);

// The elements that a cell pairs: its row element and its column element.
const TNomElement& ElementLigne(const TDocGrille& doc, const TCellule& cellule);
const TNomElement& ElementColonne(const TDocGrille& doc, const TCellule& cellule);

}  // namespace amarovelis
