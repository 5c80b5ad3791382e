// The reasoning of the chronological assistant: from a clue "P comes before
// M, which comes before G" in an ordered category, optionally with the
// distances between them, the pairs of elements that the clue rules out. The
// board is not read. The reasoning is on typed elements; the texts are the
// dialog's own, in Windows-1252 bytes, and serve only what is shown.
#pragma once

#include <string>
#include <vector>

#include "Paires.hpp"

namespace amarovelis {

struct TDocGrille;

namespace indices {
struct TIndiceChrono;
}  // namespace indices

// A radio group "Moins" or "Plus": "?" or a distance. The value is the
// distance itself, 0 when unknown; past 2, a distance is written
// static_cast<TDistance>(d) (see DistanceDe).
enum class TDistance : int { Inconnue = 0, Un = 1, Deux = 2 };

constexpr int ValeurDistance(TDistance distance) {
    return static_cast<int>(distance);
}
constexpr TDistance DistanceDe(int distance) {
    return static_cast<TDistance>(distance);
}

// The largest distance the radio groups offer: 2 on the 4 x 5 grid, as its
// dialog always has; elsewhere n - 2, the most that leaves G a place after M.
int DistanceMax(TForme forme);

// The dialog's choices as its lists show them, untrimmed; an element list
// with nothing chosen gives an empty text.
struct TSaisieChrono {
    std::string Chrono;                     // CBChrono
    std::string RubriqueP, ElementP;        // CBPetit, CBlistePetit
    std::string RubriqueM, ElementM;        // CbMoyen, CbListeMoyen
    std::string RubriqueG, ElementG;        // CbGrand, CbListeGrand
    TDistance Moins = TDistance::Inconnue;  // from P to M
    TDistance Plus = TDistance::Inconnue;   // from M to G
};

// The chronology and the three elements all chosen, with names.
bool SaisieComplete(const TSaisieChrono& saisie);

// One item of the list: the two elements that do not go together, and the
// row of the table of exclusions (1 to 18) that found it. On five elements
// each row finds one item; on other shapes a row of the distances may find
// several, one for each place the distance leaves out.
struct TNonChrono {
    TElementIndice Premier;
    TElementIndice Second;
    int Rangee = 0;
    TCellule Cellule;
    friend bool operator==(const TNonChrono&, const TNonChrono&) = default;
};

enum class TIssueChrono {
    Trouve,      // the list holds what the clue rules out, maybe nothing
    Incomplet,   // "l'écran n'est saisi entierement"
    MemeElement  // "Erreur 2 fois le même élément saisi"
};

struct TRechercheChrono {
    TIssueChrono Issue = TIssueChrono::Trouve;
    std::vector<TNonChrono> Non;
};

// "Rechercher les Indices" on the clue's elements: MemeElement when two of
// the three are one element. Two elements of one category give no item; an
// item already listed, either way round, is not listed again.
TRechercheChrono RechercherIndices(const TDocGrille& doc, const indices::TIndiceChrono& indice);

// Appends x and y unless both come from one category or the list already
// holds them, either way round. True when appended.
bool AjouterNon(std::vector<TNonChrono>& liste, TForme forme, const TElementIndice& x,
                const TElementIndice& y, int rangee);

// Which part of the clue rules out the item of a row, with the trimmed names:
// « Bruno vient avant Lion », « deux éléments suivent Bruno », « écart de 2
// entre Lion et Rouge »...
std::string ExpliquerNon(const TDocGrille& doc, const indices::TIndiceChrono& indice, int rangee);

}  // namespace amarovelis
