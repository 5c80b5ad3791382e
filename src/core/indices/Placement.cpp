#include "Placement.hpp"

#include "Deductions.hpp"
#include "DocGrille.hpp"

namespace amarovelis::indices {

TSuitePlacement SuiteDeductions() {
    return {[](const TDocGrille& doc) { return ChercherDeductions(doc); }, kAttentionDeductions};
}

TSuitePlacement SuiteEcart(const TQuestionEcart& question, TEtatEcart& etat) {
    return {[question, &etat](const TDocGrille& doc) {
                std::vector<TTrouvaille> liste;
                ChercherEcart(doc, question, etat, liste);
                return liste;
            },
            kAttentionEcart};
}

}  // namespace amarovelis::indices
