/*
 * Turns what the reasoning concluded into a step that VerifierMaillon accepts, carrying no clue or
 * premise it could do without. Both public functions fill in a TEtape and hand it to Etablir,
 * which tries ever wider sets of marks as premises until one verifies. That set is then ordered,
 * thinned by Retrancher and named by Classer, in that order, since each works on what the one
 * before left. Sets of categories travel as bit masks, which decide the zones whose marks are
 * worth trying.
 */
#include "Certificat.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Zones.hpp"
#include "solveur/Evaluation.hpp"
#include "solveur/Permis.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis::solveur {

namespace {

unsigned Bit(int k) {
    return 1U << static_cast<unsigned>(k);
}

// The two categories that the cell's zone sets against each other, as a mask: categories 0 and 2
// give 1 | 4 = 5.
unsigned RubriquesCase(TForme forme, const TCellule& c) {
    const TPaire p = PaireDe(forme, c);
    return Bit(p.A) | Bit(p.B);
}

// The marks of the zones whose two categories are among those given (every
// mark for ~0U).
std::vector<TPremisse> MarquesEntre(TForme forme, const TMarques& m, unsigned rubriques) {
    std::vector<TPremisse> liste;
    const int n = forme.Elements();
    for (int z = 1; z <= NombreZones(forme); ++z) {
        const TCellule coin{z, 1, 1};
        // The zone's first cell stands for all of it. With rubriques 7 (categories 0 to 2), a zone
        // between 0 and 3 has mask 9, and 9 & ~7 = 8 leaves a category outside, so it is skipped.
        if ((RubriquesCase(forme, coin) & ~rubriques) != 0) {
            continue;
        }
        for (int l = 1; l <= n; ++l) {
            for (int k = 1; k <= n; ++k) {
                const TMarque marque = Lire(m, {z, l, k});
                if (marque == kOui || marque == kNon) {
                    liste.push_back({{z, l, k}, marque});
                }
            }
        }
    }
    return liste;
}

// Deletion by halves first: a block whose removal leaves the step holding
// goes at once, and a block that cannot go is split; what is left after the
// blocks of one is irreducible. Most of a step's candidate premises go, so
// this checks far fewer sets than leaving them out one at a time.
template <typename T>
void Retrancher(TForme forme, TEtape& etape, std::vector<T> TEtape::*membre,
                const std::vector<indices::TIndiceGrille>& liste) {
    // Works on a copy, so that a refused try leaves the step as it was.
    const auto sans = [&](std::size_t debut, std::size_t n) {
        TEtape essai = etape;
        auto& v = essai.*membre;
        v.erase(v.begin() + static_cast<long>(debut), v.begin() + static_cast<long>(debut + n));
        return essai;
    };
    // Five entries are tried in blocks of 2, then of 1. An empty list starts at 1 as well, and
    // leaves after one idle pass.
    for (std::size_t taille = std::max<std::size_t>((etape.*membre).size() / 2, 1);; taille /= 2) {
        for (std::size_t k = 0; k < (etape.*membre).size();) {
            const std::size_t n = std::min(taille, (etape.*membre).size() - k);
            TEtape essai = sans(k, n);
            if (VerifierMaillon(forme, essai, liste)) {
                // k stays put here: the entries after the removed block have slid down to k and
                // are the next to try.
                etape = std::move(essai);
            } else {
                k += n;
            }
        }
        // Tested before the halving, since a size of 0 would remove nothing, verify and loop
        // without end.
        if (taille == 1) {
            return;
        }
    }
}

// Names the step by what the cutting left, so it must run after both lists are final. A step that
// cited two clues and kept one becomes IndicePlateau if premises remain, Indice if none do. Kinds
// outside these four, such as Regle, keep their name.
void Classer(TEtape& etape) {
    switch (etape.Genre) {
        case TGenreEtape::Indice:
        case TGenreEtape::IndicePlateau:
        case TGenreEtape::DeuxIndices:
        case TGenreEtape::Deduction:
            etape.Genre = etape.Indices.empty()       ? TGenreEtape::Deduction
                          : etape.Indices.size() >= 2 ? TGenreEtape::DeuxIndices
                          : etape.Premisses.empty()   ? TGenreEtape::Indice
                                                      : TGenreEtape::IndicePlateau;
            break;
        default:
            break;
    }
}

// The latest drawn first, the board's marks (never drawn) last.
void Ordonner(std::vector<TPremisse>& premisses, const std::vector<TCellule>& tirees) {
    if (tirees.empty()) {
        return;
    }
    const auto rang = [&](const TPremisse& p) {
        const auto it = std::find(tirees.begin(), tirees.end(), p.Cellule);
        return it == tirees.end() ? -1L : static_cast<long>(it - tirees.begin());
    };
    // Retrancher tries from the front, so what stands first is the first to go. With a then b
    // drawn, premises x (board), a, b are ranked -1, 0, 1 and become b, a, x. The stable sort
    // keeps board marks in the order they were gathered.
    std::stable_sort(premisses.begin(), premisses.end(),
                     [&](const TPremisse& a, const TPremisse& b) { return rang(a) > rang(b); });
}

std::optional<TEtape> Etablir(TForme forme, const TMarques& marques, TEtape etape,
                              const std::vector<TCellule>& nommees, unsigned rubriques,
                              const std::vector<indices::TIndiceGrille>& liste,
                              const std::vector<TCellule>& tirees) {
    // Sorted because unique only drops neighbours that are equal. Each number indexes liste below
    // and must be within it.
    std::sort(etape.Indices.begin(), etape.Indices.end());
    etape.Indices.erase(std::unique(etape.Indices.begin(), etape.Indices.end()),
                        etape.Indices.end());
    for (const int i : etape.Indices) {
        rubriques |= RubriquesLues(liste[static_cast<std::size_t>(i)]);
    }
    std::vector<TPremisse> lues;
    for (const TCellule& c : nommees) {
        const TMarque m = Lire(marques, c);
        // A cell named by the reasoning but blank on these marks cannot be a premise and is passed
        // over; one named twice counts once.
        if ((m == kOui || m == kNon) &&
            std::find(lues.begin(), lues.end(), TPremisse{c, m}) == lues.end()) {
            lues.push_back({c, m});
            rubriques |= RubriquesCase(forme, c);
        }
    }
    // What the reasoning names first, then the marks it may have read.
    for (const auto& essai :
         {lues, MarquesEntre(forme, marques, rubriques), MarquesEntre(forme, marques, ~0U)}) {
        etape.Premisses = essai;
        if (VerifierMaillon(forme, etape, liste)) {
            Ordonner(etape.Premisses, tirees);
            // Clues are cut while all the premises are still there, so a clue that the marks can
            // replace goes rather than the marks.
            Retrancher(forme, etape, &TEtape::Indices, liste);
            Retrancher(forme, etape, &TEtape::Premisses, liste);
            Classer(etape);
            for (const TPremisse& p : etape.Premisses) {
                // The proposition lists only the cells, in the same order as the step's premises.
                etape.Proposition.Premisses.push_back(p.Cellule);
            }
            return etape;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TEtape> Certifier(TForme forme, const TMarques& marques,
                                const TConclusion& conclusion,
                                const std::vector<indices::TIndiceGrille>& liste,
                                bool contradiction, const std::vector<TCellule>& tirees) {
    TEtape etape;
    etape.Genre = conclusion.Genre;
    etape.Regle = conclusion.Regle;
    etape.Proposition.Cellule = conclusion.Cellule;
    etape.Proposition.Marque = conclusion.Marque;
    etape.Proposition.Explication = conclusion.Explication;
    etape.Indices = conclusion.Indices;
    etape.Contradiction = contradiction;
    // A contradiction has no cell to speak of, so its mask starts empty and grows only from the
    // clues and the named marks.
    return Etablir(forme, marques, std::move(etape), conclusion.Premisses,
                   contradiction ? 0U : RubriquesCase(forme, conclusion.Cellule), liste, tirees);
}

std::optional<TEtape> CertifierContradiction(TForme forme, const TMarques& marques,
                                             const TContradiction& contradiction,
                                             const std::vector<indices::TIndiceGrille>& liste,
                                             const std::vector<TCellule>& tirees) {
    TEtape etape;
    // A provisional kind: Classer turns IndicePlateau into DeuxIndices when two clues remain, but
    // leaves Regle alone.
    etape.Genre = contradiction.Indices.empty() ? TGenreEtape::Regle : TGenreEtape::IndicePlateau;
    etape.Regle = contradiction.Regle;
    etape.Proposition.Explication = contradiction.Texte;
    etape.Indices = contradiction.Indices;
    etape.Contradiction = true;
    return Etablir(forme, marques, std::move(etape), contradiction.Premisses, 0U, liste, tirees);
}

}  // namespace amarovelis::solveur
