/*
 * Goes through the ways of placing the clues' elements in rows, one element per category read,
 * that respect the marks and make no clue false. Placer takes the elements in turn, Composer fills
 * a row for one that has none, and Ouvrir adds the row, goes back to Placer for the next element,
 * then undoes its changes. Each full placement reaches Retenir through Feuille, and only what all
 * of them share stays in the tables. The search ends early when the budget is spent or when no
 * pair of categories can still give a new mark.
 */
#include "solveur/Modele.hpp"

#include <algorithm>
#include <bit>

namespace amarovelis::solveur {

using indices::TElementIndice;

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

TModele::TModele(TForme forme, const TMarques& marques,
                 const std::vector<indices::TIndiceGrille>& liste, const std::vector<int>& choisis,
                 long budget)
    : budget_(budget), etat_(forme.Elements()) {
    permis_ = PermisDesMarques(marques, forme);
    const int n = forme.Elements();
    bits_ = BitsParElement(n);
    // Each element of the first category has eight bits in a table, so n must not exceed 8. With n
    // = 4, ligne_ is 15 and the second element's part of table_ is 15 << 8 = 3840.
    ligne_ = (TTablePaires{1} << static_cast<unsigned>(n)) - 1;
    for (int l = 1; l <= n; ++l) {
        colonne_ |= BitPaire(l, 1);
        table_ |= ligne_ << static_cast<unsigned>(8 * (l - 1));
    }
    for (const int i : choisis) {
        indices_.push_back(&liste[I(i)]);
        rubriques_ |= RubriquesLues(liste[I(i)]);
        for (const TElementIndice& x : ElementsDe(liste[I(i)])) {
            if (std::find(elements_.begin(), elements_.end(), x) == elements_.end()) {
                elements_.push_back(x);
            }
        }
    }
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        if (Lue(r)) {
            rubs_.push_back(r);
        }
    }
    // Full tables are the neutral start for the intersections in Retenir. They stay full when no
    // placement is found, so the leaf count must be read before them.
    exclus_.fill(table_);
    ensemble_.fill(table_);
    for (const int a : rubs_) {
        for (const int b : rubs_) {
            if (a < b) {
                ouvertes_.emplace_back(a, b);
            }
        }
    }
    for (int z = 1; z <= NombreZones(forme); ++z) {
        const TRubriquesZone rz = RubriquesZone(forme, z);
        if (!Lue(rz.Ligne) || !Lue(rz.Colonne)) {
            continue;
        }
        // Tables are kept with the smaller category first, while a zone may have it as its
        // columns. In that case the line and column are swapped.
        const bool droite = rz.Ligne < rz.Colonne;
        const std::size_t ab = droite ? Paire(rz.Ligne, rz.Colonne) : Paire(rz.Colonne, rz.Ligne);
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TMarque m = Lire(marques, {z, l, c});
                const TTablePaires bit = droite ? BitPaire(l, c) : BitPaire(c, l);
                if (m == kNon) {
                    nonMarques_[ab] |= bit;
                } else if (m == kOui) {
                    ouiMarques_[ab] |= bit;
                }
            }
        }
    }
}

bool TModele::Coherent() const {
    for (const auto* indice : indices_) {
        // Rows may still be missing here, so only a clue already false rejects the placement; one
        // that is undecided passes.
        if (Evaluer(*indice, etat_) == TVerite::Faux) {
            return false;
        }
    }
    return true;
}

void TModele::Feuille() {
    ++feuilles_;
    if (releve_ != nullptr) {
        // The record puts the number of rows before the packed rows, so that one placement can be
        // told from the next: two rows take three entries.
        releve_->push_back(static_cast<TLigneCodee>(lignes_.size()));
        for (const TTuple& t : lignes_) {
            releve_->push_back(Empaqueter(t, bits_));
        }
    }
    Retenir(cumuls_.back());
}

// Intersects one placement's tables with those of the placements before it. A pair of categories
// stays open while a shared bit is not yet marked: shared 0110 against marks 0010 leaves 0100.
// Tables only lose bits, so a closed pair can never give anything new and is dropped for good.
void TModele::Retenir(const TCumul& cumul) {
    std::size_t gardees = 0;
    for (const auto& [a, b] : ouvertes_) {
        const std::size_t ab = Paire(a, b);
        exclus_[ab] &= cumul.Exclus[ab];
        ensemble_[ab] &= cumul.Ensemble[ab];
        if (((exclus_[ab] & ~nonMarques_[ab]) | (ensemble_[ab] & ~ouiMarques_[ab])) != 0) {
            ouvertes_[gardees++] = {a, b};
        }
    }
    ouvertes_.resize(gardees);
}

void TModele::Placer(std::size_t k) {
    if (Depasse() || Conclu()) {
        // Notes that the search was cut short, so that its placements are not all there.
        coupe_ = true;
        return;
    }
    ++noeuds_;
    if (k == elements_.size()) {
        Feuille();
        return;
    }
    const TElementIndice& x = elements_[k];
    for (const TTuple& t : lignes_) {
        // A row opened for an earlier element may already hold this one, and then no new row is
        // needed.
        if (t[I(x.Rubrique)] == x.Element) {
            Placer(k + 1);
            return;
        }
    }
    TTuple t{};
    t[I(x.Rubrique)] = x.Element;
    Composer(k, t, 0);
}

void TModele::Composer(std::size_t k, TTuple& t, std::size_t n) {
    if (Depasse() || Conclu()) {
        coupe_ = true;
        return;
    }
    if (n == rubs_.size()) {
        Ouvrir(k, t);
        return;
    }
    const int r = rubs_[n];
    if (t[I(r)] != 0) {
        Composer(k, t, n + 1);
        return;
    }
    // Starts from the elements that no row uses, then keeps those the marks allow with each
    // category already filled in this row.
    unsigned candidats = Tous(permis_.Forme.Elements()) & ~utilises_[I(r)];
    for (std::size_t m = 0; m < n; ++m) {
        const int s = rubs_[m];
        candidats &= permis_.De(s, t[I(s)], r);
    }
    // The category of x may come later in rubs_ than r, where the loop above does not see it.
    // Testing it now avoids filling categories that x rules out.
    const int rx = elements_[k].Rubrique;
    candidats &= permis_.De(rx, t[I(rx)], r);
    while (candidats != 0) {
        // Element v is bit v, and candidates are tried from the lowest: 0110 gives element 1 and
        // leaves 0100.
        const int v = std::countr_zero(candidats);
        candidats &= candidats - 1;
        t[I(r)] = v;
        Composer(k, t, n + 1);
    }
    // Zero marks a category as unfilled, so it must be restored before the caller tries its next
    // candidate.
    t[I(r)] = 0;
}

void TModele::Ouvrir(std::size_t k, const TTuple& t) {
    // The row's own number: its partner in category 1 when read, else any free one.
    int id = t[1];
    // When category 1 is not read, the number only labels the row. One free number is enough, as
    // trying the others would repeat the same placement.
    if (id == 0) {
        id =
            std::countr_zero(static_cast<unsigned>(Tous(permis_.Forme.Elements()) & ~utilises_[1]));
    }
    for (const int r : rubs_) {
        utilises_[I(r)] |= Singleton(t[I(r)]);
        if (r != 1) {
            etat_.Placer(r, id, t[I(r)]);
        }
    }
    if (!Lue(1)) {
        utilises_[1] |= Singleton(id);
    }
    lignes_.push_back(t);
    if (Coherent()) {
        // What the rows so far set together and apart, for the pairs of
        // categories that may still conclude.
        TCumul cumul = cumuls_.back();
        Cumuler(cumul, t);
        cumuls_.push_back(cumul);
        Placer(k + 1);
        cumuls_.pop_back();
    }
    lignes_.pop_back();
    if (!Lue(1)) {
        utilises_[1] &= static_cast<TEnsemble>(~Singleton(id));
    }
    // Undoes exactly what was set above, with the same id, so that the next row tried finds the
    // state as it was.
    for (const int r : rubs_) {
        utilises_[I(r)] &= static_cast<TEnsemble>(~Singleton(t[I(r)]));
        if (r != 1) {
            etat_.Retirer(r, id, t[I(r)]);
        }
    }
}

void TModele::Cumuler(TCumul& cumul, const TTuple& t) const {
    for (const auto& [a, b] : ouvertes_) {
        const std::size_t ab = Paire(a, b);
        const TTablePaires ensemble = BitPaire(t[I(a)], t[I(b)]);
        cumul.Ensemble[ab] |= ensemble;
        cumul.Exclus[ab] |= ((ligne_ << static_cast<unsigned>(8 * (t[I(a)] - 1))) |
                             (colonne_ << static_cast<unsigned>(t[I(b)] - 1))) &
                            ~ensemble;
    }
}

// Applies the marks to a row already filled, taking each pair of read categories once. Unlike
// Composer, it does not ask whether the elements are still free.
bool TModele::Permise(const TTuple& t) const {
    for (std::size_t m = 0; m < rubs_.size(); ++m) {
        for (std::size_t p = m + 1; p < rubs_.size(); ++p) {
            const int s = rubs_[m];
            const int r = rubs_[p];
            if ((permis_.De(s, t[I(s)], r) & Singleton(t[I(r)])) == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace amarovelis::solveur
