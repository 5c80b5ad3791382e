/*
 * Turns the document's title, statement, clues and difficulty into display text, without changing
 * the document.
 */
#include "PanneauIndices.hpp"

#include "DocGrille.hpp"
#include "Texte.hpp"

namespace amarovelis {

std::vector<std::string> LignesPanneauIndices(const TDocGrille& doc) {
    std::vector<std::string> lignes = {doc.Titre.str(),  "", "Enonc\xE9 : ", "",
                                       doc.Enonce.str(), "", "Indices",      ""};
    for (int i = 1; i <= kNombreIndices; ++i) {
        // A skipped clue keeps its number: with clue 4 blank and clue 5 filled, the list goes from
        // 3/ to 5/, so numbers still match the document.
        if (IndiceAffiche(doc, i)) {
            lignes.push_back(std::to_string(i) + "/ - " + doc.Indice(i).str());
        }
    }
    lignes.push_back("");
    lignes.push_back("Force : " + doc.Force.str());
    return lignes;
}

bool IndiceAffiche(const TDocGrille& doc, int indice) {
    return indice <= 3 || !Rogner(doc.Indice(indice).str()).empty();
}

std::string LegendeGrille(const TDocGrille& doc) {
    return "Amarovelis - " + doc.Titre.str() + " - Force : " + doc.Force.str();
}

}  // namespace amarovelis
