#include "Retablissement.hpp"

#include "DocGrille.hpp"
#include "Marquage.hpp"

namespace amarovelis {

std::optional<TCoup> TPileRetablir::Annuler(TDocGrille& doc) {
    auto coup = AnnulerCoup(doc);
    if (coup) {
        coups_.push_back(*coup);
    }
    return coup;
}

int TPileRetablir::Effacer(TDocGrille& doc) {
    int annules = 0;
    while (Annuler(doc)) {
        ++annules;
    }
    return annules;
}

std::optional<TCoup> TPileRetablir::Retablir(TDocGrille& doc) {
    if (coups_.empty()) {
        return std::nullopt;
    }
    const TCoup coup = coups_.back();
    // Holds while every new move empties the pile; if the board was changed
    // some other way, the kept moves no longer describe it and are dropped.
    if (doc.IndexJournal >= kTailleJournal || doc.Case(coup.Cellule) != coup.Avant) {
        Vider();
        return std::nullopt;
    }
    coups_.pop_back();
    doc.Case(coup.Cellule) = coup.Apres;
    doc.Entree(doc.IndexJournal) = EncoderCoup(coup);
    ++doc.IndexJournal;
    doc.Entree(doc.IndexJournal) = kSentinelle;
    return coup;
}

}  // namespace amarovelis
