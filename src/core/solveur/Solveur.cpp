/*
 * Answers questions about complete solutions and counts those that a board and its clues allow.
 * Lookups go through the partner table, whose rows are category 1's elements. The count first
 * draws the sure marks, then hands them to the search, which reports each solution to a callback
 * that also decides when to stop.
 */
#include "Solveur.hpp"

#include <cstddef>
#include <optional>

#include "DocGrille.hpp"
#include "solveur/Evaluation.hpp"
#include "solveur/MarquesSures.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Raisonnement.hpp"
#include "solveur/Recherche.hpp"

namespace amarovelis::solveur {

// Goes through category 1: for element 3 of category 2, if Partenaire[2][5] is 3, the row is 5 and
// the answer for category 4 is Partenaire[4][5]. Partenaire[1] is never read.
int PartenaireDe(const TSolution& solution, int c, int e, int r) {
    if (c == r) {
        return e;
    }
    int e1 = e;
    if (c != 1) {
        e1 = 0;
        for (int k = 1; k <= solution.Forme.Elements(); ++k) {
            if (solution.Partenaire[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] ==
                e) {
                e1 = k;
            }
        }
        // No row holds the element, as in a table not fully filled: 0 stands for no partner.
        if (e1 == 0) {
            return 0;
        }
    }
    return r == 1 ? e1
                  : solution.Partenaire[static_cast<std::size_t>(r)][static_cast<std::size_t>(e1)];
}

bool Satisfait(const indices::TIndiceGrille& indice, const TSolution& solution) {
    TEtatPartiel etat(solution.Forme.Elements());
    for (int r = 2; r <= solution.Forme.Rubriques(); ++r) {
        for (int e = 1; e <= solution.Forme.Elements(); ++e) {
            etat.Placer(
                r, e,
                solution.Partenaire[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)]);
        }
    }
    // An undecided verdict counts as not satisfied.
    return Evaluer(indice, etat) == TVerite::Vrai;
}

TDocGrille PlateauVide(TForme forme) {
    TDocGrille plateau;
    plateau.Forme = forme;
    return plateau;
}

TComptage CompterSolutions(const TDocGrille& plateau,
                           const std::vector<indices::TIndiceGrille>& indices, int limite) {
    TComptage comptage;
    if (limite <= 0) {
        return comptage;
    }
    // What the rules and single clues conclude holds in every solution: the
    // search starts from it and finds the same solutions sooner, and none
    // when those conclusions clash.
    const std::optional<TMarques> sures = MarquesSures(plateau, indices);
    if (!sures) {
        return comptage;
    }
    ParcourirSolutions(PermisDesMarques(*sures, plateau.Forme), indices, [&](const TSolution& s) {
        ++comptage.Nombre;
        // Past this cap only the number grows, which bounds the memory of a large count.
        if (comptage.Solutions.size() < kSolutionsGardees) {
            comptage.Solutions.push_back(s);
        }
        // False ends the search: with a limit of 1, the first solution stops it.
        return comptage.Nombre < limite;
    });
    return comptage;
}

TMarque MarqueDans(const TSolution& solution, const TCellule& cellule) {
    const TPaire p = PaireDe(solution.Forme, cellule);
    return PartenaireDe(solution, p.A, p.a, p.B) == p.b ? kOui : kNon;
}

}  // namespace amarovelis::solveur
