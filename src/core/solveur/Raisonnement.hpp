// The reasoning the step finder and its hypotheses share, on a set of marks:
// the automatic rules A, B, C, and a few clues read together against the
// marks. Each conclusion says which cells and clues it rests on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::solveur {

using TMarques = decltype(TDocGrille::Cases);

inline TMarque Lire(const TMarques& m, const TCellule& c) {
    return m[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
            [static_cast<std::size_t>(c.Colonne)];
}
inline TMarque& Ecrire(TMarques& m, const TCellule& c) {
    return m[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Ligne)]
            [static_cast<std::size_t>(c.Colonne)];
}

struct TConclusion {
    TCellule Cellule;
    TMarque Marque = kNon;
    TGenreEtape Genre = TGenreEtape::Regle;
    std::vector<TCellule> Premisses;
    std::vector<int> Indices;
    // What it rests on, as a chain of reasoning names it: "règle B", "l'indice 3".
    std::string Source;
    // The whole reasoning in one sentence.
    std::string Explication;
};

// Marks that cannot all hold, and why ("contradiction avec l'indice 5").
struct TContradiction {
    std::vector<TCellule> Premisses;
    std::vector<int> Indices;
    std::string Texte;
};

struct TBilan {
    std::vector<TConclusion> Conclusions;  // each on a cell not holding its mark yet
    std::optional<TContradiction> Contradiction;
};

// What rules A, B and C conclude from the marks, ticked or not.
TBilan ConclureRegles(const TDocGrille& noms, const TMarques& marques);

// What the clues chosen (indexes into liste) allow together against the
// marks: every placement of their elements that the marks and the clues
// admit, and what holds in all of them. A search larger than budget nodes
// gives up and concludes nothing.
TBilan ConclureIndices(const TDocGrille& noms, const TMarques& marques,
                       const std::vector<indices::TIndiceGrille>& liste,
                       const std::vector<int>& choisis, long budget);

// The elements a clue names, each once.
std::vector<indices::TElementIndice> ElementsDe(const indices::TIndiceGrille& indice);

}  // namespace amarovelis::solveur
