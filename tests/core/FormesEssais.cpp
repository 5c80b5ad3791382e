/*
 * Builds test grids, enumerates or draws their solutions, and derives boards and clues from one
 * solution so that each holds in it. A solution gives every element a place, the category 1
 * element it goes with, so two elements go together exactly when their places are equal. The clue
 * generators choose ranks in the solution and turn them back into elements; Tient recomputes the
 * same ranks to judge a clue against any solution. Every random choice passes through Tirer on the
 * caller's generator, so adding, removing or reordering a draw changes all that follows for the
 * same seed.
 */
#include "FormesEssais.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <variant>

#include "Chronologie.hpp"

namespace amarovelis::essais {

namespace {

// With three categories only category 3 is ordered; with four, categories 2 and 4 are.
bool Ordonnee(TForme forme, int r) {
    return r == forme.Rubriques() || (r == 2 && forme.Rubriques() >= 4);
}

std::vector<int> Identite(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// Our own draws rather than std::shuffle, whose order differs between libraries.
void Melanger(std::vector<int>& v, std::mt19937_64& hasard) {
    // Each pass swaps the last unsettled slot with one at or before it, itself included, then
    // leaves it alone. For five values k runs from 5 down to 2, which takes four draws.
    for (std::size_t k = v.size(); k > 1; --k) {
        std::swap(v[k - 1], v[static_cast<std::size_t>(Tirer(hasard, static_cast<int>(k)))]);
    }
}

// The element of category r that stands at this rank of category c.
indices::TElementIndice ElementAuRang(const TSolution& s, TForme forme, int r, int c, int rang) {
    // Within its own category an element's rank is its number, so no search is needed.
    if (r == c) {
        return {r, rang};
    }
    for (int e = 1; e <= forme.Elements(); ++e) {
        if (s.Ensemble(r, e, c, rang)) {
            return {r, e};
        }
    }
    // Element 0 means that nothing stands at that rank. A complete solution and a rank from 1 to n
    // always give a match.
    return {r, 0};
}

// Never empty, because the last category is always ordered; the callers rely on this when they
// draw an index from its size.
std::vector<int> RubriquesOrdonnees(TForme forme) {
    std::vector<int> ordonnees;
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        if (Ordonnee(forme, r)) {
            ordonnees.push_back(r);
        }
    }
    return ordonnees;
}

// Finds the first element's real partner in another category, lists the relations that can be true
// there, then picks an element that makes the drawn relation true.
indices::TIndiceGrille VraiFauxAuHasard(TForme forme, const TSolution& s, std::mt19937_64& h) {
    const int k = forme.Rubriques();
    const int n = forme.Elements();
    indices::TIndiceVraiFaux i;
    i.Premier = {1 + Tirer(h, k), 1 + Tirer(h, n)};
    int second = 1 + Tirer(h, k - 1);
    // Skips the first element's own category while keeping the others equally likely. With four
    // categories and the first in 2, draws of 1, 2 and 3 become 1, 3 and 4.
    second += second >= i.Premier.Rubrique ? 1 : 0;
    const int partenaire = s.Rang(i.Premier.Rubrique, i.Premier.Element, second);
    std::vector<TRelation> possibles = {TRelation::Vrai, TRelation::Faux};
    // "Smaller" needs an element above the partner and "greater" one below it. These guards also
    // keep the later draws from being asked for a range of zero.
    if (Ordonnee(forme, second) && partenaire < n) {
        possibles.push_back(TRelation::PlusPetit);
    }
    if (Ordonnee(forme, second) && partenaire > 1) {
        possibles.push_back(TRelation::PlusGrand);
    }
    i.Relation = possibles[static_cast<std::size_t>(Tirer(h, static_cast<int>(possibles.size())))];
    int rang = partenaire;
    switch (i.Relation) {
        case TRelation::Faux:
            // Reaches every rank but the partner's. With n = 5 and partner 4, draws 0 to 3 give 5,
            // 1, 2 and 3.
            rang = 1 + (partenaire + Tirer(h, n - 1)) % n;
            break;
        case TRelation::PlusPetit:
            // Gives partner + 1 up to n: for partner 3 of 5, the draws 0 and 1 give 4 and 5.
            rang = partenaire + 1 + Tirer(h, n - partenaire);
            break;
        case TRelation::PlusGrand:
            rang = 1 + Tirer(h, partenaire - 1);
            break;
        default:
            break;
    }
    i.Second = {second, rang};
    return i;
}

indices::TIndiceGrille ChronoAuHasard(TForme forme, const TSolution& s, std::mt19937_64& h) {
    const int n = forme.Elements();
    const std::vector<int> ordonnees = RubriquesOrdonnees(forme);
    indices::TIndiceChrono i;
    i.Chrono = ordonnees[static_cast<std::size_t>(Tirer(h, static_cast<int>(ordonnees.size())))];
    // Three places in order.
    std::vector<int> places = Identite(n);
    Melanger(places, h);
    // The shuffled ranks are all different, so sorting the first three makes them strictly
    // increasing. This needs at least three elements.
    std::sort(places.begin(), places.begin() + 3);
    // Each place is named through a category drawn separately, possibly the ordering category
    // itself.
    const auto element = [&](int place) {
        return ElementAuRang(s, forme, 1 + Tirer(h, forme.Rubriques()), i.Chrono, place);
    };
    i.P = element(places[0]);
    i.M = element(places[1]);
    i.G = element(places[2]);
    const int max = DistanceMax(forme);
    const auto distance = [&](int d) {
        // A gap beyond the maximum stays unknown and uses no draw, since the test stops before
        // Tirer; any other gap is given half the time.
        return d <= max && Tirer(h, 2) == 0 ? DistanceDe(d) : TDistance::Inconnue;
    };
    i.Moins = distance(places[1] - places[0]);
    i.Plus = distance(places[2] - places[1]);
    return i;
}

indices::TIndiceGrille EcartAuHasard(TForme forme, const TSolution& s, std::mt19937_64& h) {
    const int n = forme.Elements();
    const std::vector<int> ordonnees = RubriquesOrdonnees(forme);
    indices::TIndiceEcart i;
    i.Chrono = ordonnees[static_cast<std::size_t>(Tirer(h, static_cast<int>(ordonnees.size())))];
    int p1 = 1 + Tirer(h, n);
    // Same wrap-around as for a false relation: p2 can be any rank but p1.
    int p2 = 1 + (p1 + Tirer(h, n - 1)) % n;
    i.SensConnu = Tirer(h, 2) == 0;
    // A known direction means that Un comes before Deux, so the ranks are put in order before the
    // elements are looked up.
    if (i.SensConnu && p1 > p2) {
        std::swap(p1, p2);
    }
    // Zero stands for a gap left unsaid, which happens one time in three. Two different ranks
    // never have a real gap of zero.
    i.Ecart = Tirer(h, 3) == 0 ? 0 : (p1 > p2 ? p1 - p2 : p2 - p1);
    i.Un = ElementAuRang(s, forme, 1 + Tirer(h, forme.Rubriques()), i.Chrono, p1);
    i.Deux = ElementAuRang(s, forme, 1 + Tirer(h, forme.Rubriques()), i.Chrono, p2);
    return i;
}

// Pairs X with its true partner in one category and a wrong element in another draw of category.
// Both may fall in the same category, and the two elements still differ because the wrong one
// avoids the partner's rank.
indices::TIndiceGrille OuBienAuHasard(TForme forme, const TSolution& s, std::mt19937_64& h) {
    const int k = forme.Rubriques();
    const int n = forme.Elements();
    indices::TIndiceOuBien i;
    i.X = {1 + Tirer(h, k), 1 + Tirer(h, n)};
    const auto autreRubrique = [&] {
        const int r = 1 + Tirer(h, k - 1);
        return r >= i.X.Rubrique ? r + 1 : r;
    };
    const int ra = autreRubrique();
    const int rb = autreRubrique();
    const indices::TElementIndice vrai{ra, s.Rang(i.X.Rubrique, i.X.Element, ra)};
    const int partenaireB = s.Rang(i.X.Rubrique, i.X.Element, rb);
    const indices::TElementIndice faux{rb, 1 + (partenaireB + Tirer(h, n - 1)) % n};
    // Swaps the sides half the time so that the true one is not always A.
    const bool echange = Tirer(h, 2) == 0;
    i.A = echange ? faux : vrai;
    i.B = echange ? vrai : faux;
    return i;
}

// Where an element stands in the order of category c.
int Position(const TSolution& s, const indices::TElementIndice& e, int c) {
    return s.Rang(e.Rubrique, e.Element, c);
}

bool TientIndice(const indices::TIndiceVraiFaux& i, const TSolution& s) {
    const int rang = s.Rang(i.Premier.Rubrique, i.Premier.Element, i.Second.Rubrique);
    switch (i.Relation) {
        case TRelation::Vrai:
            return rang == i.Second.Element;
        case TRelation::Faux:
            return rang != i.Second.Element;
        case TRelation::PlusPetit:
            return rang < i.Second.Element;
        case TRelation::PlusGrand:
            return rang > i.Second.Element;
        case TRelation::Aucune:
            break;
    }
    // A clue without a relation rules out no solution.
    return true;
}

bool TientIndice(const indices::TIndiceChrono& i, const TSolution& s) {
    const int p = Position(s, i.P, i.Chrono);
    const int m = Position(s, i.M, i.Chrono);
    const int g = Position(s, i.G, i.Chrono);
    const int moins = ValeurDistance(i.Moins);
    const int plus = ValeurDistance(i.Plus);
    // A distance value of 0 leaves that gap free, but the strict order is still required. Ranks 2,
    // 3 and 5 satisfy gaps of 1 and 2.
    return p < m && m < g && (moins == 0 || m - p == moins) && (plus == 0 || g - m == plus);
}

bool TientIndice(const indices::TIndiceEcart& i, const TSolution& s) {
    const int p1 = Position(s, i.Un, i.Chrono);
    const int p2 = Position(s, i.Deux, i.Chrono);
    if (i.SensConnu) {
        // The difference is signed here: ranks 2 and 4 satisfy a gap of 2, ranks 4 and 2 do not.
        return i.Ecart == 0 ? p1 < p2 : p2 - p1 == i.Ecart;
    }
    // Without a direction either sign will do, and with no gap either the clue holds in any
    // solution.
    return i.Ecart == 0 || p2 - p1 == i.Ecart || p1 - p2 == i.Ecart;
}

bool TientIndice(const indices::TIndiceOuBien& i, const TSolution& s) {
    const bool a = s.Ensemble(i.X.Rubrique, i.X.Element, i.A.Rubrique, i.A.Element);
    const bool b = s.Ensemble(i.X.Rubrique, i.X.Element, i.B.Rubrique, i.B.Element);
    return a != b;
}

}  // namespace

std::string NomForme(TForme forme) {
    return std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements());
}

TDocGrille GrilleOrdonnee(TForme forme) {
    TDocGrille doc;
    doc.Forme = forme;
    doc.Titre = "Essai";
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        std::string nom = "Rubrique ";
        nom += std::to_string(r);
        if (Ordonnee(forme, r)) {
            nom += " >";
        }
        doc.Rubrique(r) = nom;
        for (int e = 1; e <= forme.Elements(); ++e) {
            std::string element = "R";
            element += std::to_string(r);
            element += "E";
            element += std::to_string(e);
            doc.Element(r, e) = element;
        }
    }
    ReinitialiserJournal(doc);
    ReinitialiserMarques(doc);
    return doc;
}

// Searches category c for the element sharing this one's place. If element 3 of category 2 and
// element 1 of category 3 both have place 4, Rang(2, 3, 3) is 1. The loop covers the whole
// storage, but slots past the shape's elements hold 0 and cannot match a real place, which starts
// at 1. Returns 0 when nothing matches.
int TSolution::Rang(int r, int e, int c) const {
    if (r == c) {
        return e;
    }
    for (std::size_t f = 1; f < Places[static_cast<std::size_t>(c)].size(); ++f) {
        if (Places[static_cast<std::size_t>(c)][f] == Place(r, e)) {
            return static_cast<int>(f);
        }
    }
    return 0;
}

bool TSolution::Vraie(TForme forme, const TCellule& cellule) const {
    const TPaireElements p = PaireDeCellule(forme, cellule);
    return Ensemble(p.A, p.a, p.B, p.b);
}

// Category 1 is fixed to its own numbers, so no solution appears twice under another numbering.
// Each further category then multiplies the list by n!: for 3 x 3 it grows from 1 to 6 to 36. The
// whole list is in memory, and 4 x 5 already makes 1,728,000 solutions.
std::vector<TSolution> Solutions(TForme forme) {
    const int n = forme.Elements();
    std::vector<TSolution> solutions(1);
    for (int e = 1; e <= n; ++e) {
        solutions[0].Place(1, e) = e;
    }
    for (int r = 2; r <= forme.Rubriques(); ++r) {
        std::vector<TSolution> suivantes;
        for (const TSolution& s : solutions) {
            // Must start in ascending order: next_permutation stops after the last ordering, so a
            // later start would miss some.
            std::vector<int> permutation = Identite(n);
            do {
                TSolution t = s;
                for (int e = 1; e <= n; ++e) {
                    t.Place(r, e) = permutation[static_cast<std::size_t>(e - 1)];
                }
                suivantes.push_back(t);
            } while (std::next_permutation(permutation.begin(), permutation.end()));
        }
        solutions = std::move(suivantes);
    }
    return solutions;
}

TSolution SolutionAuHasard(TForme forme, std::mt19937_64& hasard) {
    TSolution s;
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        std::vector<int> places = Identite(forme.Elements());
        // Category 1 keeps its own numbers, as in Solutions, and takes no draws.
        if (r > 1) {
            Melanger(places, hasard);
        }
        for (int e = 1; e <= forme.Elements(); ++e) {
            s.Place(r, e) = places[static_cast<std::size_t>(e - 1)];
        }
    }
    return s;
}

bool Compatible(const TDocGrille& doc, const TSolution& solution) {
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TMarque m = doc.Case({z, l, c});
                // A blank says nothing. Otherwise an "O" on a false cell or any other mark on a
                // true cell is a contradiction, and one is enough to reject the solution.
                if (m != kBlanc && (m == kOui) != solution.Vraie(doc.Forme, {z, l, c})) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool Tient(const indices::TIndiceGrille& indice, const TSolution& solution) {
    // Overload resolution picks the TientIndice for the clue held, so a new clue type needs its
    // own overload before this compiles.
    return std::visit([&](const auto& i) { return TientIndice(i, solution); }, indice);
}

void PoserPlateauAuHasard(TDocGrille& doc, const TSolution& solution, int densite,
                          std::mt19937_64& hasard) {
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                // Draws 0 to 99, so a density of 0 marks nothing and 100 lets every cell through.
                if (Tirer(hasard, 100) >= densite) {
                    continue;
                }
                if (!solution.Vraie(doc.Forme, {z, l, c})) {
                    doc.Case({z, l, c}) = kNon;
                } else if (Tirer(hasard, 4) == 0) {
                    // This loop also writes "N" on the true cell itself, so the "O" must come
                    // after it. A row or column of a zone has a single true cell, so no "N"
                    // written here or later lands on another "O".
                    for (int k = 1; k <= n; ++k) {
                        doc.Case({z, l, k}) = kNon;
                        doc.Case({z, k, c}) = kNon;
                    }
                    doc.Case({z, l, c}) = kOui;
                }
            }
        }
    }
}

indices::TIndiceGrille IndiceAuHasard(const TDocGrille& doc, const TSolution& solution, int genre,
                                      std::mt19937_64& hasard) {
    switch (genre) {
        case 0:
            return VraiFauxAuHasard(doc.Forme, solution, hasard);
        case 1:
            return ChronoAuHasard(doc.Forme, solution, hasard);
        case 2:
            return EcartAuHasard(doc.Forme, solution, hasard);
        // Any kind other than 0, 1 or 2 ends up here, not only 3.
        default:
            return OuBienAuHasard(doc.Forme, solution, hasard);
    }
}

int Tirer(std::mt19937_64& hasard, int n) {
    // The standard fixes the raw output of mt19937_64 but not the algorithm of its distributions,
    // hence the plain remainder. n must be at least 1, since 0 would divide by zero.
    return static_cast<int>(hasard() % static_cast<std::uint64_t>(n));
}

}  // namespace amarovelis::essais
