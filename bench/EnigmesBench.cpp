#include "EnigmesBench.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "Enigmes.hpp"
#include "Zones.hpp"

namespace amarovelis::bench {

TDocGrille GrilleBlanche() {
    TDocGrille doc;
    doc.Titre = "Banc";
    const std::array<std::string, 5> rubriques = {"", "Pr\xE9nom", "Animal", "Couleur", "\xC2ge>"};
    const std::array<std::array<std::string, 6>, 5> elements = {{
        {},
        {"", "Bruno", "Chlo\xE9", "Denis", "Emma", "Fabien"},
        {"",
         "Z\xE8"
         "bre",
         "Chat", "Chien", "Lapin", "Poisson"},
        {"", "Vert", "Rouge", "Bleu", "Jaune", "Blanc"},
        {"", "7", "8", "9", "10", "11"},
    }};
    for (int r = 1; r <= kNombreRubriques; ++r) {
        doc.Rubrique(r) = rubriques[static_cast<std::size_t>(r)];
        for (int e = 1; e <= kNombreElements; ++e) {
            doc.Element(r, e) = elements[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
        }
    }
    ReinitialiserMarques(doc);
    ReinitialiserJournal(doc);
    doc.IndexJournal = 1;
    return doc;
}

namespace {

// A puzzle drawn by the tests' generator from a seed: one solution, no
// superfluous clue.
TEnigme Tirer(std::uint64_t graine) {
    std::mt19937_64 g(graine);
    const solveur::TSolution s = essais::SolutionAleatoire(g);
    return {GrilleBlanche(), essais::Reduire(essais::IndicesJusquAUne(g, s, 60))};
}

}  // namespace

TEnigme EnigmeTypique() {
    return Tirer(7);
}

TEnigme EnigmeDifficile() {
    return Tirer(33);
}

}  // namespace amarovelis::bench
