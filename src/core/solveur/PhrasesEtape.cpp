// The sentences of the steps that are not hypotheses: what they rest on, why
// in a few words when the clues say it, and the mark they give.
#include <string>
#include <vector>

#include "solveur/Phrases.hpp"
#include "solveur/Pourquoi.hpp"

namespace amarovelis::solveur {

namespace {

std::string Majuscule(std::string texte) {
    if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z') {
        texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
    }
    return texte;
}

// « Source : pourquoi, donc marque. » or, with nothing shorter to say,
// « Source : marque. »
std::string Expliquer(const std::string& source, const std::string& pourquoi,
                      const std::string& marque) {
    return source + " : " + (pourquoi.empty() ? marque : pourquoi + ", donc " + marque) + ".";
}

// « de l'indice 3 », « des indices 2 et 5 ».
std::string DeIndices(const std::vector<int>& index) {
    const std::string noms = NomIndices(index);
    return index.size() == 1 ? "de " + noms : "des" + noms.substr(3);
}

}  // namespace

std::string PhraseEtape(const TDocGrille& doc, const TEtape& etape,
                        const std::vector<indices::TIndiceGrille>& liste) {
    const std::string marque = PhraseCase(doc, etape.Proposition.Cellule, etape.Proposition.Marque);
    const std::string plateau = etape.Premisses.empty() ? "" : ", avec les marques du plateau";
    switch (etape.Genre) {
        case TGenreEtape::Regle:
            return etape.Proposition.Explication;
        case TGenreEtape::Indice:
        case TGenreEtape::IndicePlateau:
            return Expliquer(Majuscule(NomIndices(etape.Indices)) + plateau,
                             Pourquoi(doc, etape, liste), marque);
        case TGenreEtape::DeuxIndices:
            return Expliquer(Majuscule(NomIndices(etape.Indices)) + " ensemble" + plateau,
                             Pourquoi(doc, etape, liste), marque);
        case TGenreEtape::Deduction:
            // The board's marks alone force it, whatever found it: a clue
            // read against them would name a clue it does not need.
            return Expliquer("D'apr\u00e8s les marques du plateau", Pourquoi(doc, etape, liste),
                             marque);
        case TGenreEtape::Elimination:
            return Expliquer("\u00c9limination sur les solutions " + DeIndices(etape.Indices) +
                                 (etape.Premisses.empty() ? "" : " avec les marques du plateau"),
                             "", marque);
        case TGenreEtape::Hypothese:
        case TGenreEtape::Profonde:
            break;
    }
    return PhraseHypothese(doc, etape) + ".";
}

}  // namespace amarovelis::solveur
