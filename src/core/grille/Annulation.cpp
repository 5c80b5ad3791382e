#include "Marquage.hpp"

#include <optional>

#include "DocGrille.hpp"
#include "Journal.hpp"

namespace amarovelis {

std::optional<TCoup> AnnulerCoup(TDocGrille& doc) {
    if (doc.IndexJournal <= 1) {
        return std::nullopt;
    }
    const auto coup = CoupDuJournal(doc, doc.IndexJournal - 1);
    // The replay keeps only valid moves before the sentinel, so this holds
    // unless the document was built by hand.
    if (!coup) {
        return std::nullopt;
    }
    doc.Case(coup->Cellule) = coup->Avant;
    doc.Entree(doc.IndexJournal - 1) = kSentinelle;
    --doc.IndexJournal;
    return coup;
}

int EffacerCoups(TDocGrille& doc) {
    int annules = 0;
    while (AnnulerCoup(doc)) {
        ++annules;
    }
    return annules;
}

}  // namespace amarovelis
