#include "Journal.hpp"

namespace amarovelis {

namespace {

char Chiffre(int valeur) {
    return valeur < 10 ? static_cast<char>('0' + valeur) : static_cast<char>('A' + valeur - 10);
}

int ValeurChiffre(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string EncoderCoup(const TCoup& coup) {
    return {coup.Avant, coup.Apres, Chiffre(coup.Cellule.Zone), Chiffre(coup.Cellule.Ligne),
            Chiffre(coup.Cellule.Colonne)};
}

std::optional<TCoup> DecoderCoup(std::string_view entree, TForme forme) {
    if (entree.size() != 5 || !EstMarque(entree[0]) || !EstMarque(entree[1])) {
        return std::nullopt;
    }
    const TCellule cellule{ValeurChiffre(entree[2]), ValeurChiffre(entree[3]),
                           ValeurChiffre(entree[4])};
    if (!CelluleValide(forme, cellule)) {
        return std::nullopt;
    }
    return TCoup{entree[0], entree[1], cellule};
}

std::optional<TCoup> CoupDuJournal(const TDocGrille& doc, int k) {
    return DecoderCoup(doc.Entree(k).str(), doc.Forme);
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
        auto coup = DecoderCoup(entree, doc.Forme);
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
