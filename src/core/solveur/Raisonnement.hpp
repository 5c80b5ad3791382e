// The reasoning the step finder and its hypotheses share, on a set of marks:
// the automatic rules A, B, C, and a few clues read together against the
// marks. Each conclusion says which cells and clues it rests on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Permis.hpp"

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
    // 'A', 'B' or 'C' for a rule's consequence.
    char Regle = 0;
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
    // Found by reading the clues against the marks (not by a rule).
    bool DesIndices = false;
    // 'A', 'B' or 'C' when a rule found it.
    char Regle = 0;
};

struct TBilan {
    std::vector<TConclusion> Conclusions;  // each on a cell not holding its mark yet
    std::optional<TContradiction> Contradiction;
};

// What rules A, B and C conclude from the marks, ticked or not.
TBilan ConclureRegles(const TDocGrille& noms, const TMarques& marques);

// The placements a reading of some clues went through, kept to read the same
// clues again against more marks. More marks only narrow the masks, so the
// placements a new search would find are exactly those kept that the new
// masks allow: they are filtered, not searched for again, and when the masks
// are the same, what they agree on is taken as it stands.
// Pairs of elements of two categories, as bits of an 8 x 8 table (BitPaire).
using TTablePaires = std::uint64_t;
// One table per pair of categories a < b, at Paire(a, b): packed, since the
// search copies them at every row it places.
constexpr std::size_t Paire(int a, int b) {
    return static_cast<std::size_t>((b - 1) * (b - 2) / 2 + (a - 1));
}
using TTablesPaires = std::array<TTablePaires, kRubriquesStockees*(kRubriquesStockees - 1) / 2>;

struct TPlacements {
    // Every placement was seen: the search neither stopped early nor gave up.
    bool Complets = false;
    // Per pair of categories, the pairs of elements marked "N", those marked
    // "O", and the masks, when they were found.
    TTablesPaires Non{};
    TTablesPaires Oui{};
    TPermis Permis;
    // Per placement: its number of rows, then each row's partners
    // (Empaqueter).
    std::vector<std::uint32_t> Lignes;
    // What they agree on, per pair of categories: pairs apart in every one,
    // together in every one (a pair whose marks left nothing to conclude
    // may keep more), and how many there are.
    TTablesPaires Exclus{};
    TTablesPaires Ensemble{};
    long Feuilles = 0;

    // Every mark these were found against is among those (per pair of
    // categories, as Non and Oui).
    bool TrouveesParmi(const TTablesPaires& non, const TTablesPaires& oui) const;
};

// What the clues chosen (indexes into liste) allow together against the
// marks: every placement of their elements that the marks and the clues
// admit, and what holds in all of them. A search larger than budget nodes
// gives up and concludes nothing. Given placements kept from an earlier
// reading of the same clues, it filters them when it can, and keeps there the
// placements of this reading when it saw them all.
TBilan ConclureIndices(const TDocGrille& noms, const TMarques& marques,
                       const std::vector<indices::TIndiceGrille>& liste,
                       const std::vector<int>& choisis, long budget,
                       TPlacements* placements = nullptr);

// The elements a clue names, each once.
std::vector<indices::TElementIndice> ElementsDe(const indices::TIndiceGrille& indice);

}  // namespace amarovelis::solveur
