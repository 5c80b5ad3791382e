/*
 * Builds repeatable logic puzzles for the solver's tests from a seeded engine. A random solution
 * comes first, clue drafts are then filtered so that only those true in it are kept, and the
 * solver's count tells when the list pins down a single solution. A further pass can drop the
 * clues that the rest make superfluous. The engine is passed by reference and moves on at each
 * draw, so the order of the draws is part of what a seed means.
 */
#include "Enigmes.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "Journal.hpp"
#include "Zones.hpp"

namespace amarovelis::essais {

using indices::TElementIndice;
using indices::TIndiceGrille;

TDocGrille GrilleNommee(TForme forme) {
    TDocGrille doc;
    doc.Forme = forme;
    doc.Titre = "Essai";
    // Windows-1252, as the grid file stores names. The first k - 1 of the
    // unordered categories, then the ages.
    const std::array<std::string, 6> rubriques = {"Pr\xE9nom", "Animal", "Couleur",
                                                  "Ville",     "Sport",  "\xC2ge>"};
    const std::array<std::array<std::string, 8>, 6> elements = {{
        {"Bruno", "Chlo\xE9", "Denis", "Emma", "Fabien", "Ga\xEBlle", "Hugo", "In\xE8s"},
        {"Z\xE8"
         "bre",
         "Chat", "Chien", "Lapin", "Poisson", "Tortue", "Cheval", "Hamster"},
        {"Vert", "Rouge", "Bleu", "Jaune", "Blanc", "Noir", "Rose", "Gris"},
        {"Lyon", "Nantes", "Lille", "Brest", "Nice", "Dijon", "Metz", "Caen"},
        {"Judo", "Tennis", "Rugby", "Golf", "Escrime", "Voile", "Aviron", "Boxe"},
        {"7", "8", "9", "10", "11", "12", "13", "14"},
    }};
    const int k = forme.Rubriques();
    for (int r = 1; r <= k; ++r) {
        // The last category takes the ages whatever the shape: with k = 4, categories 1 to 3 take
        // lists 0 to 2 and category 4 takes list 5. The tables limit a shape to 6 categories of 8
        // elements.
        const std::size_t liste = static_cast<std::size_t>(r == k ? 6 : r) - 1;
        doc.Rubrique(r) = rubriques[liste];
        for (int e = 1; e <= forme.Elements(); ++e) {
            doc.Element(r, e) = elements[liste][static_cast<std::size_t>(e) - 1];
        }
    }
    ReinitialiserMarques(doc);
    ReinitialiserJournal(doc);
    doc.IndexJournal = 1;
    return doc;
}

// The standard fixes the engine's output but not how library distributions use it, so a plain
// remainder gives the same draw everywhere. n must be above zero.
int Tirer(std::mt19937_64& g, int n) {
    return static_cast<int>(g() % static_cast<std::uint64_t>(n));
}

solveur::TSolution SolutionAleatoire(std::mt19937_64& g, TForme forme) {
    solveur::TSolution s;
    s.Forme = forme;
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        auto& p = s.Partenaire[static_cast<std::size_t>(r)];
        for (int e = 1; e <= forme.Elements(); ++e) {
            p[static_cast<std::size_t>(e)] = e;
        }
        // Category 1 stays in order as the reference, so that a solution has one form only. The
        // others get a Fisher-Yates shuffle, where position k swaps with one of 1..k, itself
        // included.
        if (r > 1) {
            for (int k = forme.Elements(); k > 1; --k) {
                std::swap(p[static_cast<std::size_t>(k)],
                          p[static_cast<std::size_t>(1 + Tirer(g, k))]);
            }
        }
    }
    return s;
}

bool PlateauEgal(const TDocGrille& doc, const solveur::TSolution& s) {
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                if (doc.Case({z, l, c}) != solveur::MarqueDans(s, {z, l, c})) {
                    return false;
                }
            }
        }
    }
    return true;
}

TElementIndice El(int r, int e) {
    return {r, e};
}

TIndiceGrille Vrai(int r1, int e1, int r2, int e2) {
    return indices::TIndiceVraiFaux{El(r1, e1), TRelation::Vrai, El(r2, e2)};
}

TIndiceGrille Faux(int r1, int e1, int r2, int e2) {
    return indices::TIndiceVraiFaux{El(r1, e1), TRelation::Faux, El(r2, e2)};
}

namespace {

TElementIndice ElementAleatoire(std::mt19937_64& g, TForme forme) {
    return {1 + Tirer(g, forme.Rubriques()), 1 + Tirer(g, forme.Elements())};
}

TElementIndice ElementHors(std::mt19937_64& g, TForme forme, int rubrique) {
    TElementIndice x = ElementAleatoire(g, forme);
    while (x.Rubrique == rubrique) {
        x = ElementAleatoire(g, forme);
    }
    return x;
}

TDistance DistanceAleatoire(std::mt19937_64& g) {
    const std::array<TDistance, 3> d = {TDistance::Inconnue, TDistance::Un, TDistance::Deux};
    return d[static_cast<std::size_t>(Tirer(g, 3))];
}

// The last category is the ordered one.
TIndiceGrille Brouillon(std::mt19937_64& g, TForme forme) {
    const int ordonnee = forme.Rubriques();
    const int n = forme.Elements();
    // Weights in sevenths: two for true/false, one for smaller/greater, one for chronology, two
    // for gaps and one for either-or. They apply to drafts, so a kind that is often false in the
    // solution comes out less often.
    switch (Tirer(g, 7)) {
        case 0:
        case 1: {
            const TElementIndice x = ElementAleatoire(g, forme);
            return indices::TIndiceVraiFaux{x, Tirer(g, 2) == 0 ? TRelation::Vrai : TRelation::Faux,
                                            ElementHors(g, forme, x.Rubrique)};
        }
        case 2: {
            const TElementIndice x = ElementHors(g, forme, ordonnee);
            return indices::TIndiceVraiFaux{
                x, Tirer(g, 2) == 0 ? TRelation::PlusPetit : TRelation::PlusGrand,
                El(ordonnee, 1 + Tirer(g, n))};
        }
        case 3:
            // Braced initialisers are evaluated from left to right, so these draws keep their
            // order with every compiler; arguments of an ordinary call would not.
            return indices::TIndiceChrono{ordonnee,
                                          ElementAleatoire(g, forme),
                                          DistanceAleatoire(g),
                                          ElementAleatoire(g, forme),
                                          DistanceAleatoire(g),
                                          ElementAleatoire(g, forme)};
        case 4:
        case 5:
            return indices::TIndiceEcart{Tirer(g, n), ordonnee, ElementAleatoire(g, forme),
                                         ElementAleatoire(g, forme), Tirer(g, 2) == 0};
        default: {
            const TElementIndice x = ElementAleatoire(g, forme);
            TElementIndice a = ElementHors(g, forme, x.Rubrique);
            TElementIndice b = ElementHors(g, forme, x.Rubrique);
            while (b == a) {
                b = ElementHors(g, forme, x.Rubrique);
            }
            return indices::TIndiceOuBien{x, a, b};
        }
    }
}

}  // namespace

TIndiceGrille IndiceAleatoire(std::mt19937_64& g, const solveur::TSolution& s) {
    for (;;) {
        TIndiceGrille indice = Brouillon(g, s.Forme);
        if (solveur::Satisfait(indice, s)) {
            return indice;
        }
    }
}

std::vector<TIndiceGrille> IndicesJusquAUne(std::mt19937_64& g, const solveur::TSolution& s,
                                            int nombreMax) {
    const TDocGrille vide = GrilleNommee(s.Forme);
    std::vector<TIndiceGrille> liste;
    while (static_cast<int>(liste.size()) < nombreMax) {
        liste.push_back(IndiceAleatoire(g, s));
        // A limit of 2 is enough to tell one solution from several. When nombreMax is reached
        // first the list may still allow several, so getting a list back does not prove that the
        // solution is unique.
        if (solveur::CompterSolutions(vide, liste, 2).Nombre == 1) {
            break;
        }
    }
    return liste;
}

std::vector<TIndiceGrille> Reduire(std::vector<TIndiceGrille> liste, TForme forme) {
    const TDocGrille vide = GrilleNommee(forme);
    // One pass is enough: leaving out a clue can only add solutions, so a clue needed in a longer
    // list is still needed in a shorter one. Going down keeps the positions still to try valid
    // after an erase. A list that allows several solutions comes back unchanged.
    for (std::size_t k = liste.size(); k-- > 0;) {
        std::vector<TIndiceGrille> essai = liste;
        essai.erase(essai.begin() + static_cast<std::ptrdiff_t>(k));
        if (solveur::CompterSolutions(vide, essai, 2).Nombre == 1) {
            liste = std::move(essai);
        }
    }
    return liste;
}

void Poser(TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    // The move is encoded before the cell changes because it records the old mark too; the
    // sentinel then closes the journal at the next entry.
    doc.Entree(doc.IndexJournal) = EncoderCoup({doc.Case(cellule), marque, cellule});
    doc.Case(cellule) = marque;
    ++doc.IndexJournal;
    doc.Entree(doc.IndexJournal) = kSentinelle;
}

}  // namespace amarovelis::essais
