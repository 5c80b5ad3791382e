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

namespace {

// What a link rests on, as a chain names it.
std::string Source(const TEtape& maillon) {
    if (maillon.Regle != 0) {
        return std::string("la r\u00e8gle ") + maillon.Regle;
    }
    if (!maillon.Indices.empty()) {
        return NomIndices(maillon.Indices);
    }
    return "les d\u00e9ductions";
}

std::string Supposition(const TDocGrille& doc, const TEtape& etape, bool dedans);

std::string Maillon(const TDocGrille& doc, const TEtape& m) {
    if (m.Contradiction) {
        return "contradiction avec " + Source(m);
    }
    if (!m.Chaine.empty()) {
        return "(" + Supposition(doc, m, true) + ")";
    }
    return Source(m) + " \u21D2 " + PhraseCase(doc, m.Proposition.Cellule, m.Proposition.Marque);
}

std::string Supposition(const TDocGrille& doc, const TEtape& etape, bool dedans) {
    const TMarque supposee = etape.Proposition.Marque == kOui ? kNon : kOui;
    std::string texte = PhraseSupposee(doc, etape.Proposition.Cellule, supposee);
    if (dedans) {
        texte[0] = 's';
    }
    texte += " : ";
    for (const TEtape& m : etape.Chaine) {
        texte += Maillon(doc, m) + (m.Contradiction ? "" : " ; ");
    }
    return texte + (dedans ? ", donc " : ". Donc ") +
           PhraseCase(doc, etape.Proposition.Cellule, etape.Proposition.Marque);
}

}  // namespace

std::string PhraseMaillon(const TDocGrille& doc, const TEtape& maillon) {
    return Maillon(doc, maillon);
}

std::string PhraseHypothese(const TDocGrille& doc, const TEtape& etape) {
    return Supposition(doc, etape, false);
}

}  // namespace amarovelis::solveur
