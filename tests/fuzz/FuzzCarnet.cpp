// libFuzzer target: the input is a clue notebook beside the sample grid. Read,
// written and read again, every line the notebook could not use is written
// back byte for byte, the clues it read are read again the same, and what it
// says of itself is bounded.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "GrilleZoo.hpp"
#include "Journal.hpp"
#include "indices/Carnet.hpp"

namespace {

[[noreturn]] void Echouer(const std::string& quoi) {
    std::fprintf(stderr, "%s\n", quoi.c_str());
    std::abort();
}

// Each line the notebook kept unread must stand whole as a line of the text.
void VerifierIllisiblesEcrites(const amarovelis::indices::TCarnet& carnet,
                               const std::string& ecrit) {
    const std::string avecFins = "\n" + ecrit;
    for (const amarovelis::indices::TEntreeCarnet& entree : carnet.Entrees()) {
        if (!entree.Indice && avecFins.find("\n" + entree.Ligne + "\n") == std::string::npos) {
            Echouer("ligne illisible perdue à l'écriture : " + entree.Ligne.substr(0, 200));
        }
    }
}

std::vector<amarovelis::indices::TIndiceGrille> Indices(
    const amarovelis::indices::TCarnet& carnet) {
    std::vector<amarovelis::indices::TIndiceGrille> indices;
    for (const amarovelis::indices::TEntreeCarnet& entree : carnet.Entrees()) {
        if (entree.Indice) {
            indices.push_back(*entree.Indice);
        }
    }
    return indices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace amarovelis;
    static const TDocGrille zoo = fuzz::GrilleZoo();
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const indices::TCarnet carnet = indices::TCarnet::Lire(texte, zoo);
    if (carnet.Avis().size() > 1000) {
        Echouer("avis démesuré : " + carnet.Avis().substr(0, 200));
    }
    if (carnet.Etranger()) {
        if (!carnet.Entrees().empty() || !carnet.Raisons().empty()) {
            Echouer("carnet laissé à part mais lu");
        }
        return 0;
    }
    const std::string ecrit = carnet.Ecrire(zoo);
    VerifierIllisiblesEcrites(carnet, ecrit);
    const indices::TCarnet relu = indices::TCarnet::Lire(ecrit, zoo);
    if (relu.Etranger()) {
        Echouer("le carnet écrit n'est plus celui de la grille : " + relu.Avis());
    }
    if (Indices(relu) != Indices(carnet)) {
        Echouer("les indices relus diffèrent");
    }
    if (relu.Hypotheses() != carnet.Hypotheses()) {
        Echouer("les points d'hypothèse relus diffèrent");
    }
    VerifierIllisiblesEcrites(relu, relu.Ecrire(zoo));
    return 0;
}
