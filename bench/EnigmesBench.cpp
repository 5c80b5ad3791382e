#include "EnigmesBench.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "Zones.hpp"

namespace amarovelis::bench {

using indices::TElementIndice;
using indices::TIndiceChrono;
using indices::TIndiceEcart;
using indices::TIndiceOuBien;
using indices::TIndiceVraiFaux;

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

TElementIndice El(int r, int e) {
    return {r, e};
}

}  // namespace

// Solution: Bruno Chat Bleu 8, Chloé Chien Jaune 7, Denis Lapin Blanc 11,
// Emma Poisson Vert 9, Fabien Zèbre Rouge 10.
TEnigme EnigmeTypique() {
    const auto U = TDistance::Un;
    return {GrilleBlanche(),
            {
                TIndiceVraiFaux{El(1, 1), TRelation::Vrai, El(2, 2)},
                TIndiceVraiFaux{El(1, 2), TRelation::Faux, El(3, 1)},
                TIndiceChrono{4, El(1, 2), U, El(1, 1), U, El(1, 4)},
                TIndiceEcart{2, 4, El(1, 4), El(1, 3), true},
                TIndiceOuBien{El(1, 5), El(2, 1), El(3, 1)},
                TIndiceVraiFaux{El(3, 5), TRelation::PlusGrand, El(4, 3)},
                TIndiceEcart{0, 4, El(2, 3), El(3, 4), false},
                TIndiceVraiFaux{El(3, 4), TRelation::Vrai, El(2, 3)},
                TIndiceVraiFaux{El(2, 5), TRelation::Vrai, El(3, 1)},
                TIndiceVraiFaux{El(1, 3), TRelation::Faux, El(2, 5)},
                TIndiceOuBien{El(3, 3), El(4, 2), El(2, 1)},
            }};
}

}  // namespace amarovelis::bench
