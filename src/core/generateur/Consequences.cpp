/*
 * Turns clues into marks one clue at a time, without running any rule or search between them.
 * PlateauDesIndices copies the board and sends each clue to the Appliquer overload for its type.
 * Those overloads write through two helpers: Marquer sets one cell, and Borner crosses out the
 * ranks outside a range by calling Marquer for each. The caller's board is left as it was.
 */
#include "generateur/Consequences.hpp"

#include <algorithm>
#include <variant>

#include "solveur/Permis.hpp"

namespace amarovelis::generateur {

namespace {

using indices::TElementIndice;

// Two elements of one category share no cell, so such a pair is skipped. Callers count on this and
// pass pairs without comparing categories first.
void Marquer(TDocGrille& doc, const TElementIndice& x, const TElementIndice& y, TMarque marque) {
    if (x.Rubrique != y.Rubrique) {
        doc.Case(solveur::CelluleDe(doc.Forme, x.Rubrique, x.Element, y.Rubrique, y.Element)) =
            marque;
    }
}

// x's rank in the ordered category k lies within [bas, haut].
void Borner(TDocGrille& doc, const TElementIndice& x, int k, int bas, int haut) {
    if (x.Rubrique == k) {
        return;
    }
    for (int v = 1; v <= doc.NombreElements(); ++v) {
        // An empty range crosses out every rank: bas 1 and haut 0 leave none.
        if (v < bas || v > haut) {
            Marquer(doc, x, {k, v}, kNon);
        }
    }
}

// A known distance exactly; an unknown one at least 1.
int Pas(TDistance distance) {
    return distance == TDistance::Inconnue ? 1 : ValeurDistance(distance);
}

void Appliquer(TDocGrille& doc, const indices::TIndiceVraiFaux& i) {
    switch (i.Relation) {
        case TRelation::Vrai:
            Marquer(doc, i.Premier, i.Second, kOui);
            return;
        case TRelation::PlusPetit:
            // Second being element 3 of 5 leaves ranks 1 and 2, so 3, 4 and 5 are crossed out.
            Borner(doc, i.Premier, i.Second.Rubrique, 1, i.Second.Element - 1);
            break;
        case TRelation::PlusGrand:
            Borner(doc, i.Premier, i.Second.Rubrique, i.Second.Element + 1, doc.NombreElements());
            break;
        case TRelation::Faux:
        case TRelation::Aucune:
            break;
    }
    Marquer(doc, i.Premier, i.Second, kNon);
}

void Appliquer(TDocGrille& doc, const indices::TIndiceChrono& i) {
    const int n = doc.NombreElements();
    const int moins = Pas(i.Moins);
    const int plus = Pas(i.Plus);
    // Each bound leaves room for the elements that must come before or after. With n = 5, moins =
    // 2 and plus = 1, P keeps ranks 1 to 2, M 3 to 4 and G 4 to 5.
    Borner(doc, i.P, i.Chrono, 1, n - moins - plus);
    Borner(doc, i.M, i.Chrono, 1 + moins, n - plus);
    Borner(doc, i.G, i.Chrono, 1 + moins + plus, n);
    Marquer(doc, i.P, i.M, kNon);
    Marquer(doc, i.M, i.G, kNon);
    Marquer(doc, i.P, i.G, kNon);
}

void Appliquer(TDocGrille& doc, const indices::TIndiceEcart& i) {
    Marquer(doc, i.Un, i.Deux, kNon);
    if (i.SensConnu) {
        // A gap below 1 counts as 1, which still keeps Un strictly before Deux.
        const int pas = std::max(i.Ecart, 1);
        Borner(doc, i.Un, i.Chrono, 1, doc.NombreElements() - pas);
        Borner(doc, i.Deux, i.Chrono, 1 + pas, doc.NombreElements());
        return;
    }
    // A rank with no rank at that gap on either side is out.
    const int n = doc.NombreElements();
    for (const TElementIndice& x : {i.Un, i.Deux}) {
        for (int v = 1; v <= n; ++v) {
            // Both sides must fall off the board. On 5 ranks a gap of 3 rules out only rank 3 (0
            // and 6), while a gap of 2 rules out none.
            if (v - i.Ecart < 1 && v + i.Ecart > n && x.Rubrique != i.Chrono) {
                Marquer(doc, x, {i.Chrono, v}, kNon);
            }
        }
    }
}

void Appliquer(TDocGrille& doc, const indices::TIndiceOuBien& i) {
    // With A and B in one category, X must take one of the two there, so its other elements are
    // crossed out.
    if (i.A.Rubrique == i.B.Rubrique) {
        for (int v = 1; v <= doc.NombreElements(); ++v) {
            if (v != i.A.Element && v != i.B.Element) {
                Marquer(doc, i.X, {i.A.Rubrique, v}, kNon);
            }
        }
    } else {
        // A and B together would make X go with both or with neither.
        Marquer(doc, i.A, i.B, kNon);
    }
}

}  // namespace

TDocGrille PlateauDesIndices(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices) {
    TDocGrille doc = plateau;
    for (const indices::TIndiceGrille& indice : indices) {
        // The overload is chosen by the clue's type, so a new kind of clue needs its own
        // Appliquer.
        std::visit([&doc](const auto& i) { Appliquer(doc, i); }, indice);
    }
    return doc;
}

}  // namespace amarovelis::generateur
