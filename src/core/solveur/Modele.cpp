// A few clues read together against the marks: each element they name gets
// a row (its partner in every category the clues read), rows either equal or
// apart in every category, each pair of partners allowed by the marks. What
// every such placement agrees on holds in every solution.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "solveur/Evaluation.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

using indices::TElementIndice;

std::vector<TElementIndice> ElementsDe(const indices::TIndiceGrille& indice) {
    std::vector<TElementIndice> liste = std::visit(
        [](const auto& c) -> std::vector<TElementIndice> {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, indices::TIndiceVraiFaux>) {
                return {c.Premier, c.Second};
            } else if constexpr (std::is_same_v<T, indices::TIndiceChrono>) {
                return {c.P, c.M, c.G};
            } else if constexpr (std::is_same_v<T, indices::TIndiceEcart>) {
                return {c.Un, c.Deux};
            } else {
                return {c.X, c.A, c.B};
            }
        },
        indice);
    std::vector<TElementIndice> uniques;
    for (const TElementIndice& x : liste) {
        if (std::find(uniques.begin(), uniques.end(), x) == uniques.end()) {
            uniques.push_back(x);
        }
    }
    return uniques;
}

namespace {

std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// Bit of the pair (z, w), both 1..5, in a 5 x 5 table.
std::uint32_t Bit(int z, int w) {
    return 1U << static_cast<unsigned>(5 * (z - 1) + (w - 1));
}

constexpr std::uint32_t kLigne = 0x1F;
constexpr std::uint32_t kColonne = 0x108421;
constexpr std::uint32_t kTable = 0x1FFFFFF;

using TTuple = std::array<int, 5>;

// A row's partners in categories 1 to 4, three bits each.
std::uint16_t Empaqueter(const TTuple& t) {
    return static_cast<std::uint16_t>(t[1] | (t[2] << 3) | (t[3] << 6) | (t[4] << 9));
}

TTuple Deballer(std::uint16_t v) {
    return {0, v & 7, (v >> 3) & 7, (v >> 6) & 7, (v >> 9) & 7};
}

// Per pair of categories, the pairs of elements some rows set together, and
// those they set apart.
struct TCumul {
    std::array<std::uint32_t, 20> Ensemble{};
    std::array<std::uint32_t, 20> Exclus{};
};

class TModele {
  public:
    TModele(const TMarques& marques, const std::vector<indices::TIndiceGrille>& liste,
            const std::vector<int>& choisis, long budget)
        : budget_(budget) {
        permis_ = PermisDesMarques(marques);
        for (const int i : choisis) {
            indices_.push_back(&liste[I(i)]);
            rubriques_ |= RubriquesLues(liste[I(i)]);
            for (const TElementIndice& x : ElementsDe(liste[I(i)])) {
                if (std::find(elements_.begin(), elements_.end(), x) == elements_.end()) {
                    elements_.push_back(x);
                }
            }
        }
        for (int r = 1; r <= kNombreRubriques; ++r) {
            if (Lue(r)) {
                rubs_.push_back(r);
            }
        }
        exclus_.fill(kTable);
        ensemble_.fill(kTable);
        for (const int a : rubs_) {
            for (const int b : rubs_) {
                if (a >= b) {
                    continue;
                }
                ouvertes_.emplace_back(a, b);
                for (int z = 1; z <= kNombreElements; ++z) {
                    for (int w = 1; w <= kNombreElements; ++w) {
                        const TMarque m = Lire(marques, CelluleDe(a, z, b, w));
                        if (m == kNon) {
                            nonMarques_[I(4 * a + b)] |= Bit(z, w);
                        } else if (m == kOui) {
                            ouiMarques_[I(4 * a + b)] |= Bit(z, w);
                        }
                    }
                }
            }
        }
    }

    // The search; when releve is given, each placement found is written there.
    void Lancer(std::vector<std::uint16_t>* releve) {
        releve_ = releve;
        Placer(0);
    }

    // The placements kept from a search whose masks were these masks or wider,
    // filtered through these: exactly what a search would find, without the
    // search. When some are left out, those kept are written to gardees and
    // read; when none is, nothing is read and false is returned.
    bool Filtrer(const std::vector<std::uint16_t>& anciennes, std::vector<std::uint16_t>& gardees) {
        // Per row: 0 not seen yet, 1 allowed, 2 not.
        std::vector<std::uint8_t> rangs(std::size_t{1} << 12U, 0);
        bool retirees = false;
        long restantes = 0;
        std::size_t i = 0;
        while (i < anciennes.size()) {
            const std::size_t debut = i;
            i += anciennes[i] + std::size_t{1};
            bool permise = true;
            for (std::size_t j = debut + 1; permise && j < i; ++j) {
                std::uint8_t& rang = rangs[anciennes[j]];
                if (rang == 0) {
                    rang = Permise(Deballer(anciennes[j])) ? 1 : 2;
                }
                permise = rang == 1;
            }
            restantes += permise ? 1 : 0;
            if (!permise && !retirees) {
                gardees.assign(anciennes.begin(),
                               anciennes.begin() + static_cast<std::ptrdiff_t>(debut));
                retirees = true;
            } else if (permise && retirees) {
                gardees.insert(gardees.end(),
                               anciennes.begin() + static_cast<std::ptrdiff_t>(debut),
                               anciennes.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (retirees) {
            Relire(gardees);
            feuilles_ = restantes;
        }
        return retirees;
    }

    // What the placements agree on, as a search that saw them would find it.
    void Relire(const std::vector<std::uint16_t>& placements) {
        std::size_t i = 0;
        while (i < placements.size() && !ouvertes_.empty()) {
            const std::size_t debut = i;
            i += placements[i] + std::size_t{1};
            TCumul cumul;
            for (std::size_t j = debut + 1; j < i; ++j) {
                Cumuler(cumul, Deballer(placements[j]));
            }
            Retenir(cumul);
        }
    }

    // Kept placements can stand for this reading's: found against no marks
    // these do not hold. Then the masks are these or wider.
    bool Suit(const TPlacements& p) const {
        if (!p.Complets) {
            return false;
        }
        for (const int a : rubs_) {
            for (const int b : rubs_) {
                const std::size_t ab = I(4 * a + b);
                if (a < b &&
                    ((p.Non[ab] & ~nonMarques_[ab]) | (p.Oui[ab] & ~ouiMarques_[ab])) != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    bool MemesMasques(const TPermis& autre) const {
        for (const int s : rubs_) {
            for (const int r : rubs_) {
                for (int v = 1; v <= kNombreElements; ++v) {
                    if (s != r && permis_.De(s, v, r) != autre.De(s, v, r)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // What kept placements agree on, as this reading's own.
    void Reprendre(const TPlacements& p) {
        exclus_ = p.Exclus;
        ensemble_ = p.Ensemble;
        feuilles_ = p.Feuilles;
    }

    // This reading's marks, masks and results, for the next one.
    void Garder(TPlacements& p) const {
        p.Non = nonMarques_;
        p.Oui = ouiMarques_;
        p.Permis = permis_;
        p.Exclus = exclus_;
        p.Ensemble = ensemble_;
        p.Feuilles = feuilles_;
    }

    // Every placement was seen: no early stop, no give-up.
    bool Complet() const { return !coupe_ && !Depasse(); }
    bool Depasse() const { return noeuds_ > budget_; }
    long Feuilles() const { return feuilles_; }
    // Pairs of categories a < b: excluded in every placement, together in every one.
    std::uint32_t Exclus(int a, int b) const { return exclus_[I(4 * a + b)]; }
    std::uint32_t Ensemble(int a, int b) const { return ensemble_[I(4 * a + b)]; }
    bool Lue(int r) const { return (rubriques_ & (1U << static_cast<unsigned>(r))) != 0; }
    const std::vector<TElementIndice>& Elements() const { return elements_; }

  private:
    bool Coherent() const {
        for (const auto* indice : indices_) {
            if (Evaluer(*indice, etat_) == TVerite::Faux) {
                return false;
            }
        }
        return true;
    }

    // A placement found: what it leaves apart or together narrows what
    // every placement agrees on. A pair of categories whose placements
    // already disagree on every pair of elements not marked yet is left
    // alone: its marks can only narrow further, to nothing new. Once all are,
    // the other placements cannot conclude anything more.
    void Feuille() {
        ++feuilles_;
        if (releve_ != nullptr) {
            releve_->push_back(static_cast<std::uint16_t>(lignes_.size()));
            for (const TTuple& t : lignes_) {
                releve_->push_back(Empaqueter(t));
            }
        }
        Retenir(cumuls_.back());
    }

    void Retenir(const TCumul& cumul) {
        std::size_t gardees = 0;
        for (const auto& [a, b] : ouvertes_) {
            const std::size_t ab = I(4 * a + b);
            exclus_[ab] &= cumul.Exclus[ab];
            ensemble_[ab] &= cumul.Ensemble[ab];
            if (((exclus_[ab] & ~nonMarques_[ab]) | (ensemble_[ab] & ~ouiMarques_[ab])) != 0) {
                ouvertes_[gardees++] = {a, b};
            }
        }
        ouvertes_.resize(gardees);
    }

    // Element k of the list: in a row already there, or in a new one.
    void Placer(std::size_t k) {
        if (Depasse() || ouvertes_.empty()) {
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
            if (t[I(x.Rubrique)] == x.Element) {
                Placer(k + 1);
                return;
            }
        }
        TTuple t{};
        t[I(x.Rubrique)] = x.Element;
        Composer(k, t, 0);
    }

    // Chooses the new row's partners category by category.
    void Composer(std::size_t k, TTuple& t, std::size_t n) {
        if (Depasse() || ouvertes_.empty()) {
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
        unsigned candidats = kTous & ~utilises_[I(r)];
        for (std::size_t m = 0; m < n; ++m) {
            const int s = rubs_[m];
            candidats &= permis_.De(s, t[I(s)], r);
        }
        const int rx = elements_[k].Rubrique;
        candidats &= permis_.De(rx, t[I(rx)], r);
        while (candidats != 0) {
            const int v = std::countr_zero(candidats);
            candidats &= candidats - 1;
            t[I(r)] = v;
            Composer(k, t, n + 1);
        }
        t[I(r)] = 0;
    }

    void Ouvrir(std::size_t k, const TTuple& t) {
        // The row's own number: its partner in category 1 when read, else any free one.
        int id = t[1];
        if (id == 0) {
            id = std::countr_zero(static_cast<unsigned>(kTous & ~utilises_[1]));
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
        for (const int r : rubs_) {
            utilises_[I(r)] &= static_cast<TEnsemble>(~Singleton(t[I(r)]));
            if (r != 1) {
                etat_.Retirer(r, id, t[I(r)]);
            }
        }
    }

    // Row t's pairs, for the pairs of categories that may still conclude.
    void Cumuler(TCumul& cumul, const TTuple& t) const {
        for (const auto& [a, b] : ouvertes_) {
            const std::size_t ab = I(4 * a + b);
            const std::uint32_t ensemble = Bit(t[I(a)], t[I(b)]);
            cumul.Ensemble[ab] |= ensemble;
            cumul.Exclus[ab] |= ((kLigne << static_cast<unsigned>(5 * (t[I(a)] - 1))) |
                                 (kColonne << static_cast<unsigned>(t[I(b)] - 1))) &
                                ~ensemble;
        }
    }

    // Every pair of the row is allowed: the search checks no more of a row.
    bool Permise(const TTuple& t) const {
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

    long budget_;
    long noeuds_ = 0;
    bool coupe_ = false;
    std::vector<std::uint16_t>* releve_ = nullptr;
    long feuilles_ = 0;
    TPermis permis_;
    std::vector<const indices::TIndiceGrille*> indices_;
    std::vector<TElementIndice> elements_;
    unsigned rubriques_ = 0;
    std::vector<int> rubs_;
    std::vector<TTuple> lignes_;
    // One entry per row placed, and one before the first.
    std::vector<TCumul> cumuls_ = std::vector<TCumul>(1);
    std::array<TEnsemble, 5> utilises_{};
    TEtatPartiel etat_;
    std::array<std::uint32_t, 20> exclus_{};
    std::array<std::uint32_t, 20> ensemble_{};
    // Per pair of categories read, the pairs marked "N" and those marked "O".
    std::array<std::uint32_t, 20> nonMarques_{};
    std::array<std::uint32_t, 20> ouiMarques_{};
    // The pairs of categories read, a < b, that may still conclude.
    std::vector<std::pair<int, int>> ouvertes_;
};

}  // namespace

TBilan ConclureIndices(const TDocGrille& noms, const TMarques& marques,
                       const std::vector<indices::TIndiceGrille>& liste,
                       const std::vector<int>& choisis, long budget, TPlacements* placements) {
    TBilan bilan;
    TModele modele(marques, liste, choisis, budget);
    if (placements == nullptr) {
        modele.Lancer(nullptr);
    } else if (modele.Suit(*placements)) {
        if (modele.MemesMasques(placements->Permis)) {
            modele.Reprendre(*placements);
        } else {
            std::vector<std::uint16_t> gardees;
            if (modele.Filtrer(placements->Lignes, gardees)) {
                placements->Lignes = std::move(gardees);
            } else {
                modele.Reprendre(*placements);
            }
        }
        modele.Garder(*placements);
    } else {
        placements->Lignes.clear();
        modele.Lancer(&placements->Lignes);
        placements->Complets = modele.Complet();
        if (placements->Complets) {
            modele.Garder(*placements);
        } else {
            placements->Lignes = {};
        }
    }
    if (modele.Depasse()) {
        return bilan;
    }
    // What holds in every placement and is not marked so yet; the premises
    // and sentences are written only when there is something to say.
    std::vector<std::pair<TCellule, TMarque>> trouvees;
    for (int a = 1; a <= kNombreRubriques; ++a) {
        for (int b = a + 1; b <= kNombreRubriques; ++b) {
            if (!modele.Lue(a) || !modele.Lue(b)) {
                continue;
            }
            for (int z = 1; z <= kNombreElements; ++z) {
                for (int w = 1; w <= kNombreElements; ++w) {
                    const bool non = (modele.Exclus(a, b) & Bit(z, w)) != 0;
                    const bool oui = (modele.Ensemble(a, b) & Bit(z, w)) != 0;
                    const TCellule c = CelluleDe(a, z, b, w);
                    const TMarque marque = oui ? kOui : kNon;
                    if ((non || oui) && Lire(marques, c) != marque) {
                        trouvees.emplace_back(c, marque);
                    }
                }
            }
        }
    }
    if (modele.Feuilles() != 0 && trouvees.empty()) {
        return bilan;
    }
    // The marks read: those on the lines of the clues' elements.
    std::vector<TCellule> premisses;
    for (const TElementIndice& x : modele.Elements()) {
        for (int r = 1; r <= kNombreRubriques; ++r) {
            if (r == x.Rubrique || !modele.Lue(r)) {
                continue;
            }
            for (int v = 1; v <= kNombreElements; ++v) {
                const TCellule c = CelluleDe(x.Rubrique, x.Element, r, v);
                const TMarque m = Lire(marques, c);
                if ((m == kOui || m == kNon) &&
                    std::find(premisses.begin(), premisses.end(), c) == premisses.end()) {
                    premisses.push_back(c);
                }
            }
        }
    }
    const std::string source = NomIndices(choisis);
    if (modele.Feuilles() == 0) {
        bilan.Contradiction =
            TContradiction{premisses, choisis, "contradiction avec " + source, true};
        return bilan;
    }
    const bool seul = choisis.size() == 1;
    std::string debut = "L" + source.substr(1) + (seul ? "" : " ensemble");
    if (!premisses.empty()) {
        debut += ", avec les marques du plateau,";
    }
    debut += seul ? " donne : " : " donnent : ";
    for (const auto& [c, marque] : trouvees) {
        TConclusion conclusion;
        conclusion.Cellule = c;
        conclusion.Marque = marque;
        conclusion.Genre = seul ? TGenreEtape::UnIndice : TGenreEtape::DeuxIndices;
        conclusion.Premisses = premisses;
        conclusion.Indices = choisis;
        conclusion.Source = source;
        conclusion.Explication = debut + PhraseCase(noms, c, marque) + ".";
        bilan.Conclusions.push_back(std::move(conclusion));
    }
    return bilan;
}

}  // namespace amarovelis::solveur
