/*
 * Draws large lists of clues with the generator's own random source and writes them as notebook
 * text. One solution is drawn first and the true clues follow from the same source, while a false
 * clue is sought among those true in other solutions.
 */
#include "IndicesNombreux.hpp"

#include "generateur/Hasard.hpp"
#include "generateur/Tirage.hpp"
#include "indices/Carnet.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Phrase.hpp"

namespace amarovelis::essais {

namespace {

constexpr int kOrdonnee = 4;
constexpr generateur::TPoidsGenres kPoidsEgaux = {1, 1, 1, 1, 1, 1};

indices::TIndiceGrille TirerUn(generateur::THasard& hasard, const solveur::TSolution& solution) {
    return generateur::TirerIndice(hasard, solution, kOrdonnee,
                                   generateur::TirerGenre(hasard, kPoidsEgaux));
}

}  // namespace

TIndicesNombreux TirerIndicesVrais(std::uint64_t graine, int nombre) {
    generateur::THasard hasard(graine);
    TIndicesNombreux tirage;
    tirage.Solution = generateur::TirerSolution(hasard);
    // The clues are drawn one after another, so a larger nombre with the same seed only lengthens
    // the list.
    for (int k = 0; k < nombre; ++k) {
        tirage.Vrais.push_back(TirerUn(hasard, tirage.Solution));
    }
    return tirage;
}

indices::TIndiceGrille TirerIndiceFaux(std::uint64_t graine, const solveur::TSolution& solution) {
    // A clue true in another solution, until one is false in this one.
    generateur::THasard hasard(graine);
    // Given the seed that produced solution, the first round draws that solution again and its
    // clue is rejected; later rounds move on to others.
    for (;;) {
        const solveur::TSolution autre = generateur::TirerSolution(hasard);
        const indices::TIndiceGrille indice = TirerUn(hasard, autre);
        if (!solveur::Satisfait(indice, solution)) {
            return indice;
        }
    }
}

std::string TexteCarnet(const TDocGrille& doc, const std::vector<indices::TIndiceGrille>& liste) {
    // An empty notebook writes its header and grid line.
    std::string texte = indices::TCarnet().Ecrire(doc);
    for (const indices::TIndiceGrille& indice : liste) {
        texte += indices::LigneJeu(indice) + "\t" + indices::Phrase(indice, doc) + "\n";
    }
    return texte;
}

}  // namespace amarovelis::essais
