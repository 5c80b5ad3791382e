#include "Journal.hpp"

namespace amarovelis {

std::string EncoderCoup(const TCoup& coup) {
    return {coup.Avant, coup.Apres, static_cast<char>('0' + coup.Cellule.Zone),
            static_cast<char>('0' + coup.Cellule.Ligne),
            static_cast<char>('0' + coup.Cellule.Colonne)};
}

std::optional<TCoup> DecoderCoup(std::string_view entree) {
    if (entree.size() != 5 || !EstMarque(entree[0]) || !EstMarque(entree[1])) {
        return std::nullopt;
    }
    auto chiffre = [](char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; };
    const TCellule cellule{chiffre(entree[2]), chiffre(entree[3]), chiffre(entree[4])};
    if (!CelluleValide(cellule)) {
        return std::nullopt;
    }
    return TCoup{entree[0], entree[1], cellule};
}

void RejouerJournal(TDocGrille& doc) {
    ReinitialiserMarques(doc);
    doc.IndexJournal = 1;
    while (doc.IndexJournal <= kCoupsMaximum) {
        const auto coup = DecoderCoup(doc.Entree(doc.IndexJournal).str());
        // A move must start from the mark the cell has: one that does not was
        // never written by a mark, and undoing it would restore a wrong mark.
        if (!coup || coup->Avant != doc.Case(coup->Cellule)) {
            break;
        }
        doc.Case(coup->Cellule) = coup->Apres;
        ++doc.IndexJournal;
    }
    doc.Entree(doc.IndexJournal) = kSentinelle;
}

}  // namespace amarovelis
