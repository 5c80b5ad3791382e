// Each assistant's proposals against every solution that the board and the
// clue leave, counted by brute force on small shapes; on every shape, against
// the hidden solution of random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "DocGrille.hpp"
#include "FormesEssais.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {
namespace {

using essais::Compatible;
using essais::GrilleOrdonnee;
using essais::IndiceAuHasard;
using essais::NomForme;
using essais::PoserPlateauAuHasard;
using essais::Solutions;
using essais::Tirer;
using essais::TSolution;

constexpr int kDeductions = 4;
const char* const kGenres[] = {"vrai-faux", "chronologie",
                               "\xC3\xA9"
                               "carts",
                               "ou bien",
                               "d\xC3\xA9"
                               "ductions"};

// A random board of a hidden solution and, but for the deductions, a clue of
// the kind that holds in it.
struct TCasAuHasard {
    TDocGrille Doc;
    TSolution Cachee;
    std::optional<indices::TIndiceGrille> Indice;
};

TCasAuHasard CasAuHasard(TForme forme, int genre, std::uint64_t graine) {
    std::mt19937_64 hasard(graine);
    TCasAuHasard cas{GrilleOrdonnee(forme), essais::SolutionAuHasard(forme, hasard), {}};
    PoserPlateauAuHasard(cas.Doc, cas.Cachee, 5 + Tirer(hasard, 60), hasard);
    if (genre != kDeductions) {
        cas.Indice = IndiceAuHasard(cas.Doc, cas.Cachee, genre, hasard);
    }
    return cas;
}

std::vector<indices::TProposition> Proposer(const TCasAuHasard& cas) {
    return cas.Indice ? indices::Propositions(*cas.Indice, cas.Doc)
                      : indices::PropositionsDeductions(cas.Doc);
}

bool Tient(const indices::TProposition& p, const TSolution& s, TForme forme) {
    return s.Vraie(forme, p.Cellule) == (p.Marque == kOui);
}

std::string Decrire(const indices::TProposition& p) {
    return "Z" + std::to_string(p.Cellule.Zone) + " " + std::to_string(p.Cellule.Ligne) + " " +
           std::to_string(p.Cellule.Colonne) + " " + p.Marque + " (" + p.Explication + ")";
}

// Every proposal holds in every solution the board and the clue allow.
TEST(AssistantsForceBrute, ChaquePropositionTientDansToutesLesSolutionsRestantes) {
    for (const TForme forme : {TForme(3, 3), TForme(3, 4), TForme(4, 4)}) {
        const std::vector<TSolution> toutes = Solutions(forme);
        const int essais = forme.Rubriques() == 4 ? 20 : 150;
        for (int genre = 0; genre <= kDeductions; ++genre) {
            int proposees = 0;
            for (int graine = 1; graine <= essais; ++graine) {
                const TCasAuHasard cas =
                    CasAuHasard(forme, genre, static_cast<std::uint64_t>(graine * 10 + genre));
                std::vector<const TSolution*> restantes;
                for (const TSolution& s : toutes) {
                    if (Compatible(cas.Doc, s) && (!cas.Indice || essais::Tient(*cas.Indice, s))) {
                        restantes.push_back(&s);
                    }
                }
                ASSERT_FALSE(restantes.empty());
                for (const indices::TProposition& p : Proposer(cas)) {
                    ++proposees;
                    for (const TSolution* s : restantes) {
                        if (!Tient(p, *s, forme)) {
                            ADD_FAILURE() << NomForme(forme) << ", " << kGenres[genre]
                                          << ", graine " << graine << " : " << Decrire(p);
                            break;
                        }
                    }
                }
            }
            // The boards and clues drawn leave each assistant something to find.
            EXPECT_GT(proposees, 0) << NomForme(forme) << ", " << kGenres[genre];
        }
    }
}

// On every shape, every proposal holds in the solution the board was drawn from.
TEST(AssistantsForceBrute, ChaquePropositionTientDansLaSolutionCachee) {
    for (const TForme forme : essais::kFormesEssai) {
        for (int genre = 0; genre <= kDeductions; ++genre) {
            int proposees = 0;
            for (int graine = 1; graine <= 300; ++graine) {
                const TCasAuHasard cas =
                    CasAuHasard(forme, genre, static_cast<std::uint64_t>(graine * 100 + genre));
                for (const indices::TProposition& p : Proposer(cas)) {
                    ++proposees;
                    EXPECT_TRUE(Tient(p, cas.Cachee, forme))
                        << NomForme(forme) << ", " << kGenres[genre] << ", graine " << graine
                        << " : " << Decrire(p);
                }
            }
            EXPECT_GT(proposees, 0) << NomForme(forme) << ", " << kGenres[genre];
        }
    }
}

using TCases = std::set<std::tuple<int, int, int>>;

// The cells of the clue's own elements that no solution of the clue makes
// true: what the clue alone rules out about them.
TCases CasesNonForcees(TForme forme, const indices::TIndiceGrille& indice,
                       const std::vector<indices::TElementIndice>& siens,
                       const std::vector<TSolution>& toutes) {
    TCases forcees;
    const int n = forme.Elements();
    const auto sien = [&](int r, int e) {
        return std::ranges::find(siens, indices::TElementIndice{r, e}) != siens.end();
    };
    for (int z = 1; z <= NombreZones(forme); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                const TPaireElements p = PaireDeCellule(forme, {z, l, c});
                if (!sien(p.A, p.a) && !sien(p.B, p.b)) {
                    continue;
                }
                bool jamais = true;
                for (const TSolution& s : toutes) {
                    if (essais::Tient(indice, s) && s.Vraie(forme, {z, l, c})) {
                        jamais = false;
                        break;
                    }
                }
                if (jamais) {
                    forcees.insert({z, l, c});
                }
            }
        }
    }
    return forcees;
}

TCases CasesProposees(const std::vector<indices::TProposition>& propositions, TMarque marque) {
    TCases cases;
    for (const indices::TProposition& p : propositions) {
        if (p.Marque == marque) {
            cases.insert({p.Cellule.Zone, p.Cellule.Ligne, p.Cellule.Colonne});
        }
    }
    return cases;
}

// From the clue alone, on a blank board, the chronology lists every cell the
// clue rules out when its three elements lie in three categories other than
// the chronology's; less and greater rule out every cell they can of the
// first element's line, and false its one cell.
TEST(AssistantsForceBrute, LIndiceSeulDonneToutCeQuIlExclut) {
    const TForme forme(4, 4);
    const std::vector<TSolution> toutes = Solutions(forme);
    const TDocGrille doc = GrilleOrdonnee(forme);
    std::mt19937_64 hasard(2026);
    int chronologies = 0;
    int comparaisons = 0;
    for (int essai = 0; essai < 400 && (chronologies < 12 || comparaisons < 12); ++essai) {
        const TSolution cachee = essais::SolutionAuHasard(forme, hasard);
        const int genre = Tirer(hasard, 2);
        const indices::TIndiceGrille indice = IndiceAuHasard(doc, cachee, genre, hasard);
        std::vector<indices::TElementIndice> siens;
        if (const auto* c = std::get_if<indices::TIndiceChrono>(&indice)) {
            const std::set<int> rubriques = {c->P.Rubrique, c->M.Rubrique, c->G.Rubrique};
            if (rubriques.size() < 3 || rubriques.contains(c->Chrono) || chronologies >= 12) {
                continue;
            }
            ++chronologies;
            siens = {c->P, c->M, c->G};
        } else {
            const auto& v = std::get<indices::TIndiceVraiFaux>(indice);
            if (v.Relation == TRelation::Vrai || comparaisons >= 12) {
                continue;
            }
            ++comparaisons;
            siens = {v.Premier};
        }
        EXPECT_EQ(CasesProposees(indices::Propositions(indice, doc), kNon),
                  CasesNonForcees(forme, indice, siens, toutes))
            << "essai " << essai;
    }
    EXPECT_EQ(chronologies, 12);
    EXPECT_EQ(comparaisons, 12);
}

}  // namespace
}  // namespace amarovelis
