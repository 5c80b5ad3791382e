// What a few clues read together conclude against the marks, in the step
// finder's words: the placements' agreement turned into marks, premises and
// sentences, or a contradiction.
#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "solveur/Modele.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

using indices::TElementIndice;

// Gathers the elements a clue names, whatever its kind, and gives each one once in the order of
// the clue's fields. The TModele constructor appends them in this order, and Placer then places
// them in turn, so the order here is the order of the search.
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
    // A linear search keeps the first occurrence where it stands, which sorting would not do.
    // Fields holding x, y, x give x, y.
    std::vector<TElementIndice> uniques;
    for (const TElementIndice& x : liste) {
        if (std::find(uniques.begin(), uniques.end(), x) == uniques.end()) {
            uniques.push_back(x);
        }
    }
    return uniques;
}

// Has TModele go through the placements of the chosen clues, then turns what they all agree on
// into conclusions. The values in choisis are positions in liste. Without placements the model
// searches afresh; with them, it is handed the caller's record to work with.
TBilan ConclureIndices(const TDocGrille& noms, const TMarques& marques,
                       const std::vector<indices::TIndiceGrille>& liste,
                       const std::vector<int>& choisis, long budget, TPlacements* placements) {
    TBilan bilan;
    const TForme forme = noms.Forme;
    TModele modele(forme, marques, liste, choisis, budget);
    if (placements == nullptr) {
        modele.Lancer(nullptr);
    } else {
        modele.Lancer(*placements);
    }
    // Past the budget some placements were not seen, so neither the tables nor a count of zero
    // leaves proves anything. The empty result then means that nothing was learnt.
    if (modele.Depasse()) {
        return bilan;
    }
    // What holds in every placement and is not marked so yet; the premises
    // and sentences are written only when there is something to say.
    std::vector<std::pair<TCellule, TMarque>> trouvees;
    for (int a = 1; a <= forme.Rubriques(); ++a) {
        for (int b = a + 1; b <= forme.Rubriques(); ++b) {
            // The model narrows its tables only for pairs of categories that the clues read. The
            // others stay full, and each of their bits would pass for a conclusion.
            if (!modele.Lue(a) || !modele.Lue(b)) {
                continue;
            }
            for (int z = 1; z <= forme.Elements(); ++z) {
                for (int w = 1; w <= forme.Elements(); ++w) {
                    const bool non = (modele.Exclus(a, b) & BitPaire(z, w)) != 0;
                    const bool oui = (modele.Ensemble(a, b) & BitPaire(z, w)) != 0;
                    const TCellule c = CelluleDe(forme, a, z, b, w);
                    const TMarque marque = oui ? kOui : kNon;
                    // A pair of categories that the search closed early can keep bits that later
                    // placements would have cleared. Those bits are all marked on the board
                    // already, so this comparison drops them.
                    if ((non || oui) && Lire(marques, c) != marque) {
                        trouvees.emplace_back(c, marque);
                    }
                }
            }
        }
    }
    // With no leaf the tables are still full and trouvees means nothing. That case must go on to
    // the contradiction below, whatever the list holds.
    if (modele.Feuilles() != 0 && trouvees.empty()) {
        return bilan;
    }
    // The marks read: those on the lines of the clues' elements.
    std::vector<TCellule> premisses;
    for (const TElementIndice& x : modele.Elements()) {
        for (int r = 1; r <= forme.Rubriques(); ++r) {
            if (r == x.Rubrique || !modele.Lue(r)) {
                continue;
            }
            for (int v = 1; v <= forme.Elements(); ++v) {
                const TCellule c = CelluleDe(forme, x.Rubrique, x.Element, r, v);
                const TMarque m = Lire(marques, c);
                // Only firm marks count as premises. A cell that joins two of the clues' elements
                // lies on both their lines, hence the search for duplicates.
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
    // Replaces the first character of the name with a capital to open the sentence, so NomIndices
    // must return a name that is not empty and begins with a one-byte letter.
    std::string debut = "L" + source.substr(1) + (seul ? "" : " ensemble");
    if (!premisses.empty()) {
        debut += ", avec les marques du plateau,";
    }
    debut += seul ? " donne : " : " donnent : ";
    for (const auto& [c, marque] : trouvees) {
        TConclusion conclusion;
        conclusion.Cellule = c;
        conclusion.Marque = marque;
        conclusion.Genre = seul ? TGenreEtape::IndicePlateau : TGenreEtape::DeuxIndices;
        // Each conclusion carries the whole list of marks read, not the smallest set that would
        // prove it.
        conclusion.Premisses = premisses;
        conclusion.Indices = choisis;
        conclusion.Source = source;
        conclusion.Explication = debut + PhraseCase(noms, c, marque) + ".";
        bilan.Conclusions.push_back(std::move(conclusion));
    }
    return bilan;
}

}  // namespace amarovelis::solveur
