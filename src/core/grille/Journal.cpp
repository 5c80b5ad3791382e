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
        // The previous mark is not needed to redraw the move: read without it,
        // so that a damaged one does not cost this move and all later ones.
        std::string entree = doc.Entree(doc.IndexJournal).str();
        if (entree.size() == 5) {
            entree[0] = kBlanc;
        }
        auto coup = DecoderCoup(entree);
        if (!coup) {
            break;
        }
        // Undo restores the previous mark: it must be the one the cell had.
        coup->Avant = doc.Case(coup->Cellule);
        doc.Entree(doc.IndexJournal) = EncoderCoup(*coup);
        doc.Case(coup->Cellule) = coup->Apres;
        ++doc.IndexJournal;
    }
    doc.Entree(doc.IndexJournal) = kSentinelle;
}

}  // namespace amarovelis
