/*
 * Builds the display texts of a grid from its document: the lines of the clue panel and a one-line
 * caption.
 */
#include "PanneauIndices.hpp"

namespace amarovelis {

std::vector<std::string> LignesPanneauIndices(const TDocGrille& doc) {
    std::vector<std::string> lignes = {doc.Titre.str(),  "", "Enonc\xE9 : ", "",
                                       doc.Enonce.str(), "", "Indices",      ""};
    // A listed clue keeps its own number, so with clue 4 blank and clue 5 filled, "5/ - " directly
    // follows "3/ - ".
    for (int i = 1; i <= kNombreIndices; ++i) {
        // Clues 1 to 3 are always listed; later ones only when they say something.
        if (i <= 3 || !Rogner(doc.Indice(i).str()).empty()) {
            lignes.push_back(std::to_string(i) + "/ - " + doc.Indice(i).str());
        }
    }
    lignes.push_back("");
    lignes.push_back("Force : " + doc.Force.str());
    return lignes;
}

std::string LegendeGrille(const TDocGrille& doc) {
    return "Amarovelis - " + doc.Titre.str() + " - Force : " + doc.Force.str();
}

}  // namespace amarovelis
