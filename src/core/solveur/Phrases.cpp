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

namespace {

thread_local const std::vector<int>* numerotation = nullptr;

int Numero(int index) {
    if (numerotation != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < numerotation->size()) {
        return (*numerotation)[static_cast<std::size_t>(index)];
    }
    return index + 1;
}

}  // namespace

TNumerotationIndices::TNumerotationIndices(const std::vector<int>& numeros)
    : precedente_(numerotation) {
    numerotation = &numeros;
}

TNumerotationIndices::~TNumerotationIndices() {
    numerotation = precedente_;
}

std::string NomIndice(int index) {
    return "l'indice " + std::to_string(Numero(index));
}

std::string NomIndices(const std::vector<int>& index) {
    if (index.size() == 1) {
        return NomIndice(index.front());
    }
    std::vector<std::string> numeros;
    for (const int i : index) {
        numeros.push_back(std::to_string(Numero(i)));
    }
    return "les indices " + Enumerer(numeros);
}

}  // namespace amarovelis::solveur
