#include "EnigmesBench.hpp"

#include <cstdint>
#include <random>

#include "Enigmes.hpp"

namespace amarovelis::bench {

TDocGrille GrilleBlanche() {
    // The tests' named grid: the benchmarks measure the same puzzles.
    TDocGrille doc = essais::GrilleNommee();
    doc.Titre = "Banc";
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
