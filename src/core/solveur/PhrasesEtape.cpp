// The sentences of the steps that are not hypotheses: what they rest on, and
// the mark they give.
#include <string>

#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

std::string Majuscule(std::string texte) {
    if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z') {
        texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
    }
    return texte;
}

}  // namespace

std::string PhraseEtape(const TDocGrille& doc, const TEtape& etape,
                        const std::vector<indices::TIndiceGrille>& liste) {
    (void)liste;
    const std::string marque =
        PhraseCase(doc, etape.Proposition.Cellule, etape.Proposition.Marque) + ".";
    switch (etape.Genre) {
        case TGenreEtape::Regle:
            return etape.Proposition.Explication;
        case TGenreEtape::Indice:
            return Majuscule(NomIndices(etape.Indices)) + " : " + marque;
        case TGenreEtape::IndicePlateau:
            return Majuscule(NomIndices(etape.Indices)) +
                   ", avec les marques du plateau : " + marque;
        case TGenreEtape::DeuxIndices:
            return Majuscule(NomIndices(etape.Indices)) + " ensemble" +
                   (etape.Premisses.empty() ? "" : ", avec les marques du plateau") + " : " +
                   marque;
        case TGenreEtape::Deduction:
            if (!etape.Proposition.Explication.empty()) {
                return etape.Proposition.Explication;
            }
            return "Les marques du plateau ne laissent qu'un cas : " + marque;
        case TGenreEtape::Elimination:
            return "\u00c9limination sur les solutions de " + NomIndices(etape.Indices) +
                   (etape.Premisses.empty() ? "" : " avec les marques du plateau") + " : " + marque;
        case TGenreEtape::Hypothese:
        case TGenreEtape::Profonde:
            break;
    }
    return PhraseHypothese(doc, etape) + ".";
}

}  // namespace amarovelis::solveur
