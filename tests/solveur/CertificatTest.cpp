// Every step the step finder gives is a certificate that the independent
// checker accepts, on the board it was given for, and a minimal one; the
// checker itself agrees with a brute force over every solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "DocGrille.hpp"
#include "Enigmes.hpp"
#include "Marquage.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis {
namespace {

using essais::GrilleNommee;
using essais::IndiceAleatoire;
using essais::IndicesJusquAUne;
using essais::Reduire;
using essais::SolutionAleatoire;
using essais::Tirer;
using solveur::TEtape;
using solveur::TIssueEtape;
using solveur::TPremisse;
using solveur::TSolution;
using solveur::VerifierEtape;

// The step holds on this board, and without any one of its clues or
// premises it does not.
void ExigerCertificat(const TEtape& etape, const std::vector<indices::TIndiceGrille>& liste,
                      const TDocGrille& plateau, const std::string& ou) {
    ASSERT_TRUE(VerifierEtape(etape, liste, plateau)) << ou << etape.Proposition.Explication;
    for (std::size_t k = 0; k < etape.Indices.size(); ++k) {
        TEtape moins = etape;
        moins.Indices.erase(moins.Indices.begin() + static_cast<long>(k));
        EXPECT_FALSE(VerifierEtape(plateau.Forme, moins, liste))
            << ou << "sans un indice : " << etape.Proposition.Explication;
    }
    for (std::size_t k = 0; k < etape.Premisses.size(); ++k) {
        TEtape moins = etape;
        moins.Premisses.erase(moins.Premisses.begin() + static_cast<long>(k));
        EXPECT_FALSE(VerifierEtape(plateau.Forme, moins, liste))
            << ou << "sans une prémisse : " << etape.Proposition.Explication;
    }
    // A link that cites one clue too few, or reads one mark less, fails too.
    for (std::size_t m = 0; m < etape.Chaine.size(); ++m) {
        for (std::size_t k = 0; k < etape.Chaine[m].Indices.size(); ++k) {
            TEtape moins = etape;
            auto& indices = moins.Chaine[m].Indices;
            indices.erase(indices.begin() + static_cast<long>(k));
            EXPECT_FALSE(VerifierEtape(plateau.Forme, moins, liste)) << ou << "maillon " << m;
        }
        for (std::size_t k = 0; k < etape.Chaine[m].Premisses.size(); ++k) {
            TEtape moins = etape;
            auto& premisses = moins.Chaine[m].Premisses;
            premisses.erase(premisses.begin() + static_cast<long>(k));
            EXPECT_FALSE(VerifierEtape(plateau.Forme, moins, liste)) << ou << "maillon " << m;
        }
    }
}

// Step after step from the blank board, each one checked and holding in the
// solution, to the solution.
void ResoudreEnVerifiant(TDocGrille doc, const std::vector<indices::TIndiceGrille>& liste,
                         const TSolution& solution, const std::string& ou,
                         std::vector<int>& genres) {
    const int n = doc.NombreElements();
    // Never more steps than cells.
    const int plafond = doc.NombreZones() * n * n;
    for (int k = 0; k <= plafond; ++k) {
        const solveur::TResultatEtape r = solveur::EtapeSuivante(doc, liste);
        if (r.Issue == TIssueEtape::Resolu) {
            for (int z = 1; z <= doc.NombreZones(); ++z) {
                for (int l = 1; l <= n; ++l) {
                    for (int c = 1; c <= n; ++c) {
                        ASSERT_EQ(doc.Case({z, l, c}), solveur::MarqueDans(solution, {z, l, c}))
                            << ou;
                    }
                }
            }
            return;
        }
        ASSERT_EQ(r.Issue, TIssueEtape::Etape) << ou << r.Message;
        const TEtape& etape = *r.Etape;
        ASSERT_EQ(etape.Proposition.Marque,
                  solveur::MarqueDans(solution, etape.Proposition.Cellule))
            << ou << etape.Proposition.Explication;
        ExigerCertificat(etape, liste, doc, ou);
        if (::testing::Test::HasFailure()) {
            return;
        }
        genres[static_cast<std::size_t>(etape.Genre)] += 1;
        essais::Poser(doc, etape.Proposition.Cellule, etape.Proposition.Marque);
    }
    FAIL() << ou << "pas résolue en " << plafond << " étapes";
}

TEST(Certificats, ChaqueEtapeDeResoudreEstVerifieeEtMinimale) {
    std::vector<int> genres(9, 0);
    for (std::uint64_t graine = 1; graine <= 60; ++graine) {
        std::mt19937_64 g(graine);
        const TSolution s = SolutionAleatoire(g);
        auto liste = IndicesJusquAUne(g, s, 60);
        if (solveur::CompterSolutions(GrilleNommee(), liste, 2).Nombre != 1) {
            continue;
        }
        liste = Reduire(liste);
        ResoudreEnVerifiant(GrilleNommee(), liste, s, "graine " + std::to_string(graine) + " : ",
                            genres);
        if (HasFailure()) {
            return;
        }
    }
    // The seeds reach every kind up to the hypotheses.
    for (const auto genre : {solveur::TGenreEtape::Regle, solveur::TGenreEtape::Indice,
                             solveur::TGenreEtape::IndicePlateau, solveur::TGenreEtape::DeuxIndices,
                             solveur::TGenreEtape::Hypothese}) {
        EXPECT_GT(genres[static_cast<std::size_t>(genre)], 0) << solveur::NomGenre(genre);
    }
}

std::string Nom(TForme forme) {
    return std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements());
}

// Random true clues of every kind but "va avec", which leaves puzzles that
// single clues mostly solve, until one solution is left; then cut to those
// needed. Nothing when 200 clues leave more.
std::vector<indices::TIndiceGrille> IndicesFaibles(std::mt19937_64& g, const TSolution& s) {
    const TDocGrille vide = GrilleNommee(s.Forme);
    std::vector<indices::TIndiceGrille> liste;
    while (liste.size() < 200 && solveur::CompterSolutions(vide, liste, 2).Nombre != 1) {
        const indices::TIndiceGrille indice = IndiceAleatoire(g, s);
        const auto* v = std::get_if<indices::TIndiceVraiFaux>(&indice);
        if (v == nullptr || v->Relation != TRelation::Vrai) {
            liste.push_back(indice);
        }
    }
    if (solveur::CompterSolutions(vide, liste, 2).Nombre != 1) {
        return {};
    }
    return Reduire(liste, s.Forme);
}

// The hypothesis that refutes, on the blank board, the "N" between the first
// element of category 1 and its partner in category 2: when the reasoning
// reaches a contradiction, a checked and minimal step of the solution's mark.
void RefuterEnVerifiant(const TDocGrille& vide, const std::vector<indices::TIndiceGrille>& liste,
                        const TSolution& solution, const std::string& ou,
                        std::vector<int>& genres) {
    const TCellule cellule = solveur::CelluleDe(vide.Forme, 1, 1, 2, solution.Partenaire[2][1]);
    const auto etape = solveur::Refuter(vide, vide.Cases, cellule, kNon, liste);
    if (!etape) {
        return;
    }
    EXPECT_EQ(etape->Proposition.Marque, kOui) << ou;
    EXPECT_FALSE(etape->Chaine.empty()) << ou;
    ExigerCertificat(*etape, liste, vide, ou);
    genres[static_cast<std::size_t>(etape->Genre)] += 1;
}

// The same on other shapes, the steps and a hypothesis on the blank board.
TEST(Certificats, SurLesAutresFormes) {
    // A hypothesis on the blank board of a 5 x 6 grid follows most of the
    // solving: its certificate alone takes seconds.
    struct TCas {
        TForme Forme;
        std::uint64_t Premiere;
        std::uint64_t Derniere;
        bool Refuter;
    };
    const TCas cas[] = {{TForme(3, 3), 1, 20, true},
                        {TForme(3, 4), 1, 20, true},
                        {TForme(4, 4), 1, 60, true},
                        {TForme(5, 6), 2, 3, false}};
    std::vector<int> genres(9, 0);
    for (const TCas& c : cas) {
        int resolues = 0;
        for (std::uint64_t graine = c.Premiere; graine <= c.Derniere; ++graine) {
            std::mt19937_64 g(graine);
            const TSolution s = SolutionAleatoire(g, c.Forme);
            const auto liste = IndicesFaibles(g, s);
            if (liste.empty()) {
                continue;
            }
            const std::string ou = Nom(c.Forme) + ", graine " + std::to_string(graine) + " : ";
            const TDocGrille vide = GrilleNommee(c.Forme);
            if (c.Refuter) {
                RefuterEnVerifiant(vide, liste, s, ou, genres);
            }
            ResoudreEnVerifiant(vide, liste, s, ou, genres);
            if (HasFailure()) {
                return;
            }
            ++resolues;
        }
        EXPECT_GT(resolues, 0) << Nom(c.Forme);
    }
    for (const auto genre : {solveur::TGenreEtape::Regle, solveur::TGenreEtape::Indice,
                             solveur::TGenreEtape::IndicePlateau, solveur::TGenreEtape::Deduction,
                             solveur::TGenreEtape::DeuxIndices, solveur::TGenreEtape::Hypothese}) {
        EXPECT_GT(genres[static_cast<std::size_t>(genre)], 0) << solveur::NomGenre(genre);
    }
}

TEST(Certificats, LesGrillesGenereesDeChaqueForce) {
    std::vector<int> genres(9, 0);
    const auto& themes = generateur::Themes();
    for (int force = 1; force <= 7; ++force) {
        for (std::uint64_t graine = 1; graine <= (force >= 6 ? 1U : 3U); ++graine) {
            const auto& theme = themes[(static_cast<std::size_t>(force) + graine) % themes.size()];
            const generateur::TGrilleGeneree grille = generateur::Generer(theme, force, graine);
            ResoudreEnVerifiant(
                grille.Document, grille.Indices, grille.Solution,
                "force " + std::to_string(force) + ", graine " + std::to_string(graine) + " : ",
                genres);
            if (HasFailure()) {
                return;
            }
        }
    }
}

// Force 7 puzzles whose simplest reasoning drew chains of 30 to 50 links:
// each refutation is now one whose chain reads at most 8 links, drawn level
// by level or found on another cell, and still checks.
TEST(Certificats, DesChainesCourtesQuandIlEnExiste) {
    const generateur::TTheme& zoo = *generateur::ThemeNomme("zoo");
    for (const std::uint64_t graine : {2U, 3U, 5U}) {
        const generateur::TGrilleGeneree grille = generateur::Generer(zoo, 7, graine);
        TDocGrille doc = grille.Document;
        const auto resolution = solveur::Resoudre(doc, grille.Indices, TRegles{true, true, true});
        ASSERT_EQ(resolution.Fin, solveur::TIssueEtape::Resolu);
        int hypotheses = 0;
        for (const TEtape& etape : resolution.Etapes) {
            if (!etape.Chaine.empty()) {
                ++hypotheses;
                EXPECT_LE(etape.Chaine.size(), 8U) << etape.Proposition.Explication;
                EXPECT_TRUE(solveur::VerifierEtape(grille.Document.Forme, etape, grille.Indices));
            }
        }
        EXPECT_GT(hypotheses, 0) << "graine " << graine;
    }
}

// Whether some cell the solution decides, supposed the other way, is refuted
// in at most 8 links on this board, whichever way the step finder follows it.
bool RefutationCourteAilleurs(const TDocGrille& plateau,
                              const std::vector<indices::TIndiceGrille>& liste,
                              const TSolution& solution) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int k = 1; k <= kTailleZone; ++k) {
                const TCellule c{z, l, k};
                if (plateau.Case(c) != kBlanc) {
                    continue;
                }
                const TMarque supposee = solveur::MarqueDans(solution, c) == kOui ? kNon : kOui;
                for (const solveur::TPropagation& p :
                     {solveur::Supposer(plateau, plateau.Cases, c, supposee, liste),
                      solveur::SupposerParNiveaux(plateau, plateau.Cases, c, supposee, liste,
                                                  false),
                      solveur::SupposerParNiveaux(plateau, plateau.Cases, c, supposee, liste,
                                                  true)}) {
                    if (p.Contradiction &&
                        solveur::Prouver(plateau, plateau.Cases, c, supposee, p, liste, 8)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Force 7 puzzles of every theme whose solving once showed chains of 9 to 29
// links while a refutation of at most 8 was there to take first: a chain
// past 8 links is now given only where no such refutation exists.
TEST(Certificats, UneChaineLongueSeulementFauteDePlusCourte) {
    int hypotheses = 0;
    for (const std::uint64_t graine : {1U, 2U}) {
        for (const generateur::TTheme& theme : generateur::Themes()) {
            const generateur::TGrilleGeneree grille = generateur::Generer(theme, 7, graine);
            TDocGrille doc = grille.Document;
            TDocGrille avant = doc;
            const std::string ou =
                std::string(theme.Nom) + ", graine " + std::to_string(graine) + " : ";
            const auto resolution = solveur::Resoudre(
                doc, grille.Indices, TRegles{}, grille.Solution, [&](const TEtape& etape) {
                    if (!etape.Chaine.empty()) {
                        ++hypotheses;
                        EXPECT_TRUE(VerifierEtape(etape, grille.Indices, avant)) << ou;
                    }
                    if (etape.Chaine.size() > 8) {
                        EXPECT_FALSE(
                            RefutationCourteAilleurs(avant, grille.Indices, grille.Solution))
                            << ou << etape.Chaine.size()
                            << " maillons : " << etape.Proposition.Explication;
                    }
                    avant = doc;
                    return true;
                });
            ASSERT_EQ(resolution.Fin, TIssueEtape::Resolu) << ou;
        }
    }
    EXPECT_GT(hypotheses, 0);
}

// Every solution of the cited clues and premises, by brute force: every
// permutation of each category but the first, against it.
bool ForceParForceBrute(TForme forme, const TEtape& etape,
                        const std::vector<indices::TIndiceGrille>& liste) {
    std::vector<int> p(static_cast<std::size_t>(forme.Elements()));
    for (std::size_t e = 0; e < p.size(); ++e) {
        p[e] = static_cast<int>(e) + 1;
    }
    std::vector<std::vector<int>> permutations;
    do {
        permutations.push_back(p);
    } while (std::next_permutation(p.begin(), p.end()));
    TSolution s;
    s.Forme = forme;
    for (std::size_t e = 1; e <= p.size(); ++e) {
        s.Partenaire[1][e] = static_cast<int>(e);
    }
    const auto admise = [&] {
        bool oui = true;
        for (const TPremisse& q : etape.Premisses) {
            oui = oui && solveur::MarqueDans(s, q.Cellule) == q.Marque;
        }
        for (const int k : etape.Indices) {
            oui = oui && solveur::Satisfait(liste[static_cast<std::size_t>(k)], s);
        }
        return oui;
    };
    const std::function<bool(int)> rubrique = [&](int r) {
        if (r > forme.Rubriques()) {
            return !admise() ||
                   solveur::MarqueDans(s, etape.Proposition.Cellule) == etape.Proposition.Marque;
        }
        for (const auto& permutation : permutations) {
            for (std::size_t e = 1; e <= permutation.size(); ++e) {
                s.Partenaire[static_cast<std::size_t>(r)][e] = permutation[e - 1];
            }
            if (!rubrique(r + 1)) {
                return false;
            }
        }
        return true;
    };
    return rubrique(2);
}

// Random steps, true or not, on grids of several shapes.
TEST(Certificats, LeVerificateurSuitLaForceBrute) {
    for (const TForme forme : {kFormeGrd, TForme(3, 4), TForme(4, 4), TForme(3, 5)}) {
        std::mt19937_64 g(7);
        const int n = forme.Elements();
        int tenues = 0;
        for (int essai = 0; essai < 24; ++essai) {
            const TSolution s = SolutionAleatoire(g, forme);
            std::vector<indices::TIndiceGrille> liste;
            for (int k = 0; k < 3; ++k) {
                liste.push_back(IndiceAleatoire(g, s));
            }
            TEtape etape;
            etape.Genre = solveur::TGenreEtape::DeuxIndices;
            for (int k = 0; k < 3; ++k) {
                if (Tirer(g, 2) == 0) {
                    etape.Indices.push_back(k);
                }
            }
            const auto cellule = [&] {
                return TCellule{1 + Tirer(g, NombreZones(forme)), 1 + Tirer(g, n), 1 + Tirer(g, n)};
            };
            for (int k = 3 + Tirer(g, 10); k > 0; --k) {
                const TCellule c = cellule();
                etape.Premisses.push_back({c, solveur::MarqueDans(s, c)});
            }
            etape.Proposition.Cellule = cellule();
            // Mostly the mark of the solution (which may or may not be
            // forced), sometimes the other one (never forced unless nothing
            // is possible).
            const TMarque vraie = solveur::MarqueDans(s, etape.Proposition.Cellule);
            etape.Proposition.Marque = Tirer(g, 4) == 0 ? (vraie == kOui ? kNon : kOui) : vraie;
            const bool attendu = ForceParForceBrute(forme, etape, liste);
            tenues += attendu ? 1 : 0;
            EXPECT_EQ(VerifierEtape(forme, etape, liste), attendu)
                << Nom(forme) << ", essai " << essai;
        }
        EXPECT_GT(tenues, 0) << Nom(forme);
        EXPECT_LT(tenues, 24) << Nom(forme);
    }
}

}  // namespace
}  // namespace amarovelis
