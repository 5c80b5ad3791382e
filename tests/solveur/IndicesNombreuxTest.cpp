// Notebooks of many clues, most of them saying again what others say: each
// clue is read once, whatever its form, the count of solutions is that of
// the clues without repeats, the resolution still reaches the solution by
// steps that hold in it, and a false clue is named with the true ones it
// contradicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Enigmes.hpp"
#include "IndicesNombreux.hpp"
#include "Marquage.hpp"
#include "generateur/Hasard.hpp"
#include "indices/Carnet.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::essais {
namespace {

using indices::TIndiceGrille;

// The same clue with its interchangeable elements the other way round; a
// clue that has none comes back as it is.
TIndiceGrille Retourne(TIndiceGrille indice) {
    if (auto* v = std::get_if<indices::TIndiceVraiFaux>(&indice)) {
        if (v->Relation == TRelation::Vrai || v->Relation == TRelation::Faux) {
            std::swap(v->Premier, v->Second);
        }
    } else if (auto* e = std::get_if<indices::TIndiceEcart>(&indice)) {
        if (!e->SensConnu) {
            std::swap(e->Un, e->Deux);
        }
    } else if (auto* o = std::get_if<indices::TIndiceOuBien>(&indice)) {
        std::swap(o->A, o->B);
    }
    return indice;
}

// The clues drawn, then each of them again in a random order, one in two
// written the other way round.
std::vector<TIndiceGrille> AvecRepetitions(const std::vector<TIndiceGrille>& vrais,
                                           std::uint64_t graine) {
    generateur::THasard hasard(graine);
    std::vector<TIndiceGrille> encore = vrais;
    hasard.Melanger(encore);
    std::vector<TIndiceGrille> liste = vrais;
    for (const TIndiceGrille& i : encore) {
        liste.push_back(hasard.Chance(1, 2) ? Retourne(i) : i);
    }
    return liste;
}

TEST(IndicesNombreux, LesRepetitionsSontLuesUneFoisEtLaResolutionAtteintLaSolution) {
    int uniques = 0;
    for (std::uint64_t graine = 1; graine <= 100; ++graine) {
        // From a dozen clues, often several solutions, to a hundred and fifty.
        const int nombre = 12 + static_cast<int>(graine * 37 % 140);
        const TIndicesNombreux tirage = TirerIndicesVrais(graine, nombre);
        const std::vector<TIndiceGrille> liste = AvecRepetitions(tirage.Vrais, graine);
        const TDocGrille doc = GrilleNommee();
        const indices::TIndicesRetenus retenus =
            indices::IndicesRetenus(indices::TCarnet::Lire(TexteCarnet(doc, liste), doc));

        // Each clue once, under the number of its first line.
        ASSERT_EQ(retenus.Indices.size(), retenus.Numeros.size());
        std::vector<TIndiceGrille> formes;
        for (std::size_t k = 0; k < retenus.Indices.size(); ++k) {
            const auto numero = static_cast<std::size_t>(retenus.Numeros[k]);
            ASSERT_EQ(retenus.Indices[k], liste[numero - 1]) << "graine " << graine;
            const TIndiceGrille forme = indices::FormeCanonique(retenus.Indices[k]);
            for (std::size_t j = 0; j + 1 < numero; ++j) {
                ASSERT_NE(indices::FormeCanonique(liste[j]), forme) << "graine " << graine;
            }
            formes.push_back(forme);
        }
        for (const TIndiceGrille& i : liste) {
            EXPECT_NE(std::find(formes.begin(), formes.end(), indices::FormeCanonique(i)),
                      formes.end());
        }

        const int avecRepetitions = solveur::CompterSolutions(doc, liste, 1000).Nombre;
        ASSERT_GE(avecRepetitions, 1) << "graine " << graine;
        EXPECT_EQ(solveur::CompterSolutions(doc, retenus.Indices, 1000).Nombre, avecRepetitions)
            << "graine " << graine;

        TDocGrille plateau = doc;
        const TRegles regles = graine % 2 == 0 ? TRegles{true, true, true} : TRegles{};
        const auto resolution = solveur::Resoudre(plateau, retenus.Indices, regles);
        for (const auto& etape : resolution.Etapes) {
            ASSERT_EQ(etape.Proposition.Marque,
                      solveur::MarqueDans(tirage.Solution, etape.Proposition.Cellule))
                << "graine " << graine << " : " << etape.Proposition.Explication;
        }
        if (avecRepetitions == 1) {
            ++uniques;
            EXPECT_EQ(resolution.Fin, solveur::TIssueEtape::Resolu) << "graine " << graine;
            EXPECT_TRUE(PlateauEgal(plateau, tirage.Solution)) << "graine " << graine;
        } else {
            EXPECT_EQ(resolution.Fin, solveur::TIssueEtape::Bloque) << "graine " << graine;
        }
    }
    EXPECT_GT(uniques, 60);
}

// Solving to the end takes, step after step, the step that the step finder
// proposes on its own.
TEST(IndicesNombreux, LaResolutionDonneLesEtapesDeLIndiceSuivant) {
    for (std::uint64_t graine = 40; graine < 48; ++graine) {
        const TIndicesNombreux tirage = TirerIndicesVrais(graine, 40);
        const TDocGrille doc = GrilleNommee();
        const TRegles regles = graine % 2 == 0 ? TRegles{true, true, true} : TRegles{};
        TDocGrille resolu = doc;
        const auto resolution = solveur::Resoudre(resolu, tirage.Vrais, regles);
        ASSERT_EQ(resolution.Fin, solveur::TIssueEtape::Resolu) << "graine " << graine;

        TDocGrille pas = doc;
        TMarqueur marqueur(pas, regles);
        for (const auto& attendue : resolution.Etapes) {
            const auto r = solveur::EtapeSuivante(pas, tirage.Vrais);
            ASSERT_EQ(r.Issue, solveur::TIssueEtape::Etape) << "graine " << graine;
            EXPECT_EQ(r.Etape->Proposition.Cellule, attendue.Proposition.Cellule);
            EXPECT_EQ(r.Etape->Proposition.Marque, attendue.Proposition.Marque);
            EXPECT_EQ(r.Etape->Proposition.Explication, attendue.Proposition.Explication);
            EXPECT_EQ(r.Etape->Indices, attendue.Indices);
            solveur::AppliquerEtape(marqueur, *r.Etape);
        }
        EXPECT_EQ(solveur::EtapeSuivante(pas, tirage.Vrais).Issue, resolution.Fin)
            << "graine " << graine;
    }
}

// The clues that contradict each other, as leaving them out one at a time
// from the first finds them: a clue stays out when the others still admit
// no solution.
std::vector<int> RetirerUnAUn(const std::vector<TIndiceGrille>& liste) {
    std::vector<int> gardes;
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        gardes.push_back(i);
    }
    for (std::size_t k = 0; k < gardes.size();) {
        std::vector<TIndiceGrille> essai;
        for (std::size_t j = 0; j < gardes.size(); ++j) {
            if (j != k) {
                essai.push_back(liste[static_cast<std::size_t>(gardes[j])]);
            }
        }
        if (solveur::CompterSolutions(TDocGrille{}, essai, 1).Nombre == 0) {
            gardes.erase(gardes.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
    return gardes;
}

TEST(IndicesNombreux, UnIndiceFauxEstNommeAvecCeuxQuIlContredit) {
    int nommes = 0;
    for (std::uint64_t graine = 60; graine < 90; ++graine) {
        TIndicesNombreux tirage = TirerIndicesVrais(graine, 30);
        generateur::THasard hasard(graine);
        const auto place = static_cast<std::ptrdiff_t>(hasard.Sous(tirage.Vrais.size() + 1));
        std::vector<TIndiceGrille> liste = tirage.Vrais;
        liste.insert(liste.begin() + place, TirerIndiceFaux(graine, tirage.Solution));
        if (solveur::CompterSolutions(TDocGrille{}, liste, 1).Nombre > 0) {
            EXPECT_TRUE(solveur::IndicesEnConflit(liste).empty());
            continue;  // the true clues leave room for the false one
        }
        ++nommes;
        const std::vector<int> conflit = solveur::IndicesEnConflit(liste);
        EXPECT_EQ(conflit, RetirerUnAUn(liste)) << "graine " << graine;
        EXPECT_NE(std::find(conflit.begin(), conflit.end(), static_cast<int>(place)), conflit.end())
            << "graine " << graine;
    }
    EXPECT_GT(nommes, 20);
}

}  // namespace
}  // namespace amarovelis::essais
