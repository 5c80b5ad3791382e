// The hypotheses' chains over generated puzzles: each puzzle of Forces 4 to 7
// (or the one given), seeds 1 to N (3 unless given), every theme, solved step
// by step without the automatic rules; for each chain of more than 8 links,
// whether another refutation of at most 8 exists on the same board (every
// blank cell that the solution decides, supposed the other way, followed by
// each of the finder's three propagations and certified). Prints each long
// chain, then the steps, the hypotheses, the long chains, those that could
// have been split, and the time of the solving alone. Not Google Benchmark:
// the search for a split is exhaustive and far slower than the finder.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Resolution.hpp"
#include "solveur/Solveur.hpp"

namespace {

using namespace amarovelis;

constexpr std::size_t kCourte = 8;

// The shortest certified refutation of at most 8 links on the board, over
// every cell the solution decides; 0 when there is none.
std::size_t CourteAilleurs(const TDocGrille& plateau,
                           const std::vector<indices::TIndiceGrille>& liste,
                           const solveur::TSolution& solution) {
    std::size_t meilleure = 0;
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int k = 1; k <= kTailleZone; ++k) {
                const TCellule c{z, l, k};
                if (plateau.Case(c) != kBlanc) {
                    continue;
                }
                const TMarque supposee = solveur::MarqueDans(solution, c) == kOui ? kNon : kOui;
                const solveur::TPropagation propagations[] = {
                    solveur::Supposer(plateau, plateau.Cases, c, supposee, liste),
                    solveur::SupposerParNiveaux(plateau, plateau.Cases, c, supposee, liste, false),
                    solveur::SupposerParNiveaux(plateau, plateau.Cases, c, supposee, liste, true)};
                for (const solveur::TPropagation& p : propagations) {
                    if (!p.Contradiction) {
                        continue;
                    }
                    const auto e = solveur::Prouver(plateau, plateau.Cases, c, supposee, p, liste);
                    if (e && e->Chaine.size() <= kCourte &&
                        (meilleure == 0 || e->Chaine.size() < meilleure)) {
                        meilleure = e->Chaine.size();
                    }
                }
            }
        }
    }
    return meilleure;
}

struct TTotaux {
    long Etapes = 0;
    long Hypotheses = 0;
    long Longues = 0;
    long Scindables = 0;
    double Ms = 0;
    double PireMs = 0;
};

void Mesurer(int force, std::uint64_t graine, const generateur::TTheme& theme, TTotaux& t) {
    const generateur::TGrilleGeneree grille = generateur::Generer(theme, force, graine);
    TDocGrille doc = grille.Document;
    TDocGrille avant = doc;
    struct TLongue {
        TDocGrille Plateau;
        std::size_t Maillons;
    };
    std::vector<TLongue> longues;
    const auto debut = std::chrono::steady_clock::now();
    const solveur::TResolution r = solveur::Resoudre(
        doc, grille.Indices, TRegles{}, grille.Solution, [&](const solveur::TEtape& e) {
            if (!e.Chaine.empty()) {
                ++t.Hypotheses;
            }
            if (e.Chaine.size() > kCourte) {
                longues.push_back({avant, e.Chaine.size()});
            }
            avant = doc;
            return true;
        });
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    t.Ms += duree.count();
    t.PireMs = std::max(t.PireMs, duree.count());
    t.Etapes += static_cast<long>(r.Etapes.size());
    for (const TLongue& l : longues) {
        ++t.Longues;
        const std::size_t ailleurs = CourteAilleurs(l.Plateau, grille.Indices, grille.Solution);
        t.Scindables += ailleurs != 0 ? 1 : 0;
        std::printf("  Force %d, graine %llu, %-14s : %zu maillons ; %s\n", force,
                    static_cast<unsigned long long>(graine), std::string(theme.Nom).c_str(),
                    l.Maillons, ailleurs != 0 ? "une de moins de 9 existe" : "aucune plus courte");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long graines = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3;
    const long seule = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (graines < 1 || seule < 0 || seule > generateur::kForceMaximum) {
        std::fprintf(stderr, "usage: %s [GRAINES [FORCE]]\n", argv[0]);
        return 2;
    }
    TTotaux t;
    for (int force = 4; force <= generateur::kForceMaximum; ++force) {
        if (seule != 0 && force != seule) {
            continue;
        }
        for (long g = 1; g <= graines; ++g) {
            for (const generateur::TTheme& theme : generateur::Themes()) {
                Mesurer(force, static_cast<std::uint64_t>(g), theme, t);
            }
        }
    }
    std::printf(
        "etapes %ld, hypotheses %ld, chaines de plus de %zu maillons %ld, dont scindables %ld\n"
        "resolutions : %.0f ms en tout, la pire %.0f ms\n",
        t.Etapes, t.Hypotheses, kCourte, t.Longues, t.Scindables, t.Ms, t.PireMs);
    return 0;
}
