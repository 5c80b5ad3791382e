#include "Phrases.hpp"

#include <cstddef>

#include "Trouvaille.hpp"
#include "solveur/Permis.hpp"

namespace amarovelis::solveur {

std::string NomElement(const TDocGrille& doc, int r, int e) {
    return NomAffiche(doc.Element(r, e).str());
}

std::string PhraseCase(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(cellule);
    return NomElement(doc, p.A, p.a) + (marque == kOui ? " va avec " : " ne va pas avec ") +
           NomElement(doc, p.B, p.b);
}

std::string PhraseSupposee(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(cellule);
    return "Si " + NomElement(doc, p.A, p.a) +
           (marque == kOui ? " allait avec " : " n'allait pas avec ") + NomElement(doc, p.B, p.b);
}

std::string NomCoup(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(cellule);
    return NomElement(doc, p.A, p.a) + " \u2021 " + NomElement(doc, p.B, p.b) + " = " +
           std::string(1, marque);
}

std::string NomIndice(int index) {
    return "l'indice " + std::to_string(index + 1);
}

std::string NomIndices(const std::vector<int>& index) {
    if (index.size() == 1) {
        return NomIndice(index.front());
    }
    std::vector<std::string> numeros;
    for (const int i : index) {
        numeros.push_back(std::to_string(i + 1));
    }
    return "les indices " + Enumerer(numeros);
}

}  // namespace amarovelis::solveur
