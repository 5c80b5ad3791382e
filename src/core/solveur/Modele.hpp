// A few clues read together against the marks: each element they name gets
// a row (its partner in every category the clues read), rows either equal or
// apart in every category, each pair of partners allowed by the marks. What
// every such placement agrees on holds in every solution.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "indices/Indice.hpp"
#include "solveur/Evaluation.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

// Bit of the pair (z, w), both 1..n, in an 8 x 8 table, row by row.
inline TTablePaires BitPaire(int z, int w) {
    return TTablePaires{1} << static_cast<unsigned>(8 * (z - 1) + (w - 1));
}

// A row: its partner in each category 1..k (index 0 unused).
using TTuple = std::array<int, kRubriquesStockees + 1>;

// A row as kept: its partners in categories 1 to k, three bits each (four
// when a category has 8 elements), category 1 lowest.
using TLigneCodee = std::uint32_t;
inline unsigned BitsParElement(int elements) {
    return elements < 8 ? 3U : 4U;
}
inline TLigneCodee Empaqueter(const TTuple& t, unsigned bits) {
    TLigneCodee v = 0;
    for (std::size_t r = t.size() - 1; r >= 1; --r) {
        v = (v << bits) | static_cast<TLigneCodee>(t[r]);
    }
    return v;
}
inline TTuple Deballer(TLigneCodee v, unsigned bits) {
    TTuple t{};
    for (std::size_t r = 1; r < t.size(); ++r) {
        t[r] = static_cast<int>(v & ((1U << bits) - 1U));
        v >>= bits;
    }
    return t;
}

// Per pair of categories (Paire(a, b), a < b), the pairs of elements some
// rows set together, and those they set apart.
struct TCumul {
    TTablesPaires Ensemble{};
    TTablesPaires Exclus{};
};

class TModele {
  public:
    TModele(TForme forme, const TMarques& marques, const std::vector<indices::TIndiceGrille>& liste,
            const std::vector<int>& choisis, long budget);

    // The search; when releve is given, each placement found is written there.
    void Lancer(std::vector<TLigneCodee>* releve) {
        releve_ = releve;
        Placer(0);
    }
    // The same with placements kept from an earlier reading of these clues
    // (PlacementsGardes.cpp): filtered, or taken as they stand, when they
    // can stand for a search; then this reading's are kept there.
    void Lancer(TPlacements& placements);

    bool Depasse() const { return noeuds_ > budget_; }
    long Feuilles() const { return feuilles_; }
    // Pairs of categories a < b: excluded in every placement, together in every one.
    TTablePaires Exclus(int a, int b) const { return exclus_[Paire(a, b)]; }
    TTablePaires Ensemble(int a, int b) const { return ensemble_[Paire(a, b)]; }
    bool Lue(int r) const { return (rubriques_ & (1U << static_cast<unsigned>(r))) != 0; }
    const std::vector<indices::TElementIndice>& Elements() const { return elements_; }

  private:
    bool Coherent() const;
    // A placement found: what it leaves apart or together narrows what
    // every placement agrees on. A pair of categories whose placements
    // already disagree on every pair of elements not marked yet is left
    // alone: its marks can only narrow further, to nothing new. Once all are,
    // the other placements cannot conclude anything more.
    void Feuille();
    void Retenir(const TCumul& cumul);
    // Element k of the list: in a row already there, or in a new one.
    void Placer(std::size_t k);
    // Chooses the new row's partners category by category.
    void Composer(std::size_t k, TTuple& t, std::size_t n);
    void Ouvrir(std::size_t k, const TTuple& t);
    // Row t's pairs, for the pairs of categories that may still conclude.
    void Cumuler(TCumul& cumul, const TTuple& t) const;
    // Every pair of the row is allowed: the search checks no more of a row.
    bool Permise(const TTuple& t) const;

    // No pair of categories can conclude more, and a placement was found.
    // Clues that read one category only (the ordered one's own elements)
    // have no pair from the start: one placement tells them from a
    // contradiction.
    bool Conclu() const { return ouvertes_.empty() && feuilles_ > 0; }
    // Every placement was seen: no early stop, no give-up.
    bool Complet() const { return !coupe_ && !Depasse(); }
    // The placements kept from a search whose masks were these masks or wider,
    // filtered through these: exactly what a search would find, without the
    // search. When some are left out, those kept are written to gardees and
    // read; when none is, nothing is read and false is returned.
    bool Filtrer(const std::vector<TLigneCodee>& anciennes, std::vector<TLigneCodee>& gardees);
    // What the placements agree on, as a search that saw them would find it.
    void Relire(const std::vector<TLigneCodee>& placements);
    bool MemesMasques(const TPermis& autre) const;
    // What kept placements agree on, as this reading's own.
    void Reprendre(const TPlacements& p);
    // This reading's marks, masks and results, for the next one.
    void Garder(TPlacements& p) const;

    long budget_;
    long noeuds_ = 0;
    bool coupe_ = false;
    std::vector<TLigneCodee>* releve_ = nullptr;
    long feuilles_ = 0;
    TPermis permis_;
    unsigned bits_ = 3;
    // One row, one column and the whole of a pair's table, for n elements.
    TTablePaires ligne_ = 0;
    TTablePaires colonne_ = 0;
    TTablePaires table_ = 0;
    std::vector<const indices::TIndiceGrille*> indices_;
    std::vector<indices::TElementIndice> elements_;
    unsigned rubriques_ = 0;
    std::vector<int> rubs_;
    std::vector<TTuple> lignes_;
    // One entry per row placed, and one before the first.
    std::vector<TCumul> cumuls_ = std::vector<TCumul>(1);
    std::array<TEnsemble, kRubriquesStockees + 1> utilises_{};
    TEtatPartiel etat_;
    TTablesPaires exclus_{};
    TTablesPaires ensemble_{};
    // Per pair of categories read, the pairs marked "N" and those marked "O".
    TTablesPaires nonMarques_{};
    TTablesPaires ouiMarques_{};
    // The pairs of categories read, a < b, that may still conclude.
    std::vector<std::pair<int, int>> ouvertes_;
};

}  // namespace amarovelis::solveur
