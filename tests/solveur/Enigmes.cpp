#include "Enigmes.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "Journal.hpp"
#include "Zones.hpp"

namespace amarovelis::essais {

using indices::TElementIndice;
using indices::TIndiceGrille;

TDocGrille GrilleNommee() {
    TDocGrille doc;
    doc.Titre = "Essai";
    // Windows-1252, as the grid file stores names.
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

TElementIndice ElementAleatoire(std::mt19937_64& g) {
    return {1 + Tirer(g, kNombreRubriques), 1 + Tirer(g, kNombreElements)};
}

TElementIndice ElementHors(std::mt19937_64& g, int rubrique) {
    TElementIndice x = ElementAleatoire(g);
    while (x.Rubrique == rubrique) {
        x = ElementAleatoire(g);
    }
    return x;
}

TDistance DistanceAleatoire(std::mt19937_64& g) {
    const std::array<TDistance, 3> d = {TDistance::Inconnue, TDistance::Un, TDistance::Deux};
    return d[static_cast<std::size_t>(Tirer(g, 3))];
}

TIndiceGrille Brouillon(std::mt19937_64& g) {
    constexpr int kOrdonnee = 4;
    switch (Tirer(g, 7)) {
        case 0:
        case 1: {
            const TElementIndice x = ElementAleatoire(g);
            return indices::TIndiceVraiFaux{x, Tirer(g, 2) == 0 ? TRelation::Vrai : TRelation::Faux,
                                            ElementHors(g, x.Rubrique)};
        }
        case 2: {
            const TElementIndice x = ElementHors(g, kOrdonnee);
            return indices::TIndiceVraiFaux{
                x, Tirer(g, 2) == 0 ? TRelation::PlusPetit : TRelation::PlusGrand,
                El(kOrdonnee, 1 + Tirer(g, kNombreElements))};
        }
        case 3:
            return indices::TIndiceChrono{
                kOrdonnee,           ElementAleatoire(g),  DistanceAleatoire(g),
                ElementAleatoire(g), DistanceAleatoire(g), ElementAleatoire(g)};
        case 4:
        case 5:
            return indices::TIndiceEcart{Tirer(g, 5), kOrdonnee, ElementAleatoire(g),
                                         ElementAleatoire(g), Tirer(g, 2) == 0};
        default: {
            const TElementIndice x = ElementAleatoire(g);
            TElementIndice a = ElementHors(g, x.Rubrique);
            TElementIndice b = ElementHors(g, x.Rubrique);
            while (b == a) {
                b = ElementHors(g, x.Rubrique);
            }
            return indices::TIndiceOuBien{x, a, b};
        }
    }
}

}  // namespace

TIndiceGrille IndiceAleatoire(std::mt19937_64& g, const solveur::TSolution& s) {
    for (;;) {
        TIndiceGrille indice = Brouillon(g);
        if (solveur::Satisfait(indice, s)) {
            return indice;
        }
    }
}

std::vector<TIndiceGrille> IndicesJusquAUne(std::mt19937_64& g, const solveur::TSolution& s,
                                            int nombreMax) {
    const TDocGrille vide = GrilleNommee();
    std::vector<TIndiceGrille> liste;
    while (static_cast<int>(liste.size()) < nombreMax) {
        liste.push_back(IndiceAleatoire(g, s));
        if (solveur::CompterSolutions(vide, liste, 2).Nombre == 1) {
            break;
        }
    }
    return liste;
}

std::vector<TIndiceGrille> Reduire(std::vector<TIndiceGrille> liste) {
    const TDocGrille vide = GrilleNommee();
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
    doc.Entree(doc.IndexJournal) = EncoderCoup({doc.Case(cellule), marque, cellule});
    doc.Case(cellule) = marque;
    ++doc.IndexJournal;
    doc.Entree(doc.IndexJournal) = kSentinelle;
}

}  // namespace amarovelis::essais
