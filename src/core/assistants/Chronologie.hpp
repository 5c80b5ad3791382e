// The reasoning of the chronological assistant: from a clue "P comes before
// M, which comes before G" in an ordered category, optionally with the
// distances between them, the pairs of elements that the clue rules out. The
// board is not read. Texts are the dialog's own, in Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Paires.hpp"

namespace amarovelis {

struct TDocGrille;

// A radio group "Moins" or "Plus": "?", "1" or "2".
enum class TDistance { Inconnue, Un, Deux };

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

// One item of the list: "X ‡ Y", and the row of the table of exclusions
// (1 to 18) that found it.
struct TNonChrono {
    std::string Item;
    int Rangee = 0;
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

// "Rechercher les Indices". Two elements of one category (same category
// text) give no item; an item already listed either way round, letter case
// aside, is not listed again.
TRechercheChrono RechercherIndices(const TDocGrille& doc, const TSaisieChrono& saisie);

// Appends "x ‡ y" unless both come from one category (same text) or the list
// already holds it either way round, letter case aside. True when appended.
bool AjouterNon(std::vector<TNonChrono>& liste, std::string_view rubriqueX,
                std::string_view rubriqueY, std::string_view x, std::string_view y, int rangee);

// Which part of the clue rules out the item of a row, with the trimmed names:
// « Bruno vient avant Lion », « deux éléments suivent Bruno », « écart de 2
// entre Lion et Rouge »...
std::string ExpliquerNon(const TSaisieChrono& saisie, int rangee);

// The items as "&Placer les Indices" places them: each an N, trimmed names.
std::vector<TPaireMarquee> PairesChrono(const std::vector<TNonChrono>& liste);

}  // namespace amarovelis
