/*
 * Pairs each follow-up search with the warning shown when it finds something.
 */
#include "Placement.hpp"

#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Homonymes.hpp"

namespace amarovelis::indices {

TSuitePlacement SuiteDeductions() {
    return {[](const TDocGrille& doc) { return ChercherDeductions(doc); }, kAttentionDeductions};
}

TSuitePlacement SuiteEcart(const TIndiceEcart& indice, TEtatEcart& etat) {
    // The clue is copied into the closure, but etat is held by reference: the search works on the
    // caller's own fields.
    return {[indice, &etat](const TDocGrille& doc) {
                std::vector<TTrouvaille> liste;
                ChercherEcart(doc, indice, etat, liste);
                return ItemsMontres(doc, liste);
            },
            kAttentionEcart};
}

}  // namespace amarovelis::indices
