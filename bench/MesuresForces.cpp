// The Forces side by side: for each Force (or the one given), puzzles of
// seeds 1 to N (100 unless given), themes in turn, and the medians of what their solving needs
// (the hardest reasoning, the most clues one step reads together, the
// longest hypothesis in links, the steps that are not the rules'), with the
// median and worst time to make one. Not Google Benchmark: one table.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "generateur/Generateur.hpp"
#include "generateur/Note.hpp"
#include "generateur/Themes.hpp"
#include "solveur/Etapes.hpp"

namespace {

using namespace amarovelis::generateur;

// The middle value; the lower of the two middle ones for an even count, so
// that a median is always a value some puzzle has.
template <typename T>
T Mediane(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const long graines = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100;
    const long seule = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (graines < 1 || seule < 0 || seule > kForceMaximum) {
        std::fprintf(stderr, "usage: %s [GRAINES [FORCE]]\n", argv[0]);
        return 2;
    }
    const auto themes = Themes();
    std::printf("Force  technique       indices  chaine  raisonnees  ms-mediane  ms-pire\n");
    for (int force = kForceMinimum; force <= kForceMaximum; ++force) {
        if (seule != 0 && force != seule) {
            continue;
        }
        std::vector<int> technique, indices, chaine, raisonnees;
        std::vector<double> ms;
        for (long g = 1; g <= graines; ++g) {
            const auto graine = static_cast<std::uint64_t>(g);
            const TTheme& theme = themes[static_cast<std::size_t>(graine % themes.size())];
            const auto debut = std::chrono::steady_clock::now();
            const TGrilleGeneree grille = Generer(theme, force, graine);
            const std::chrono::duration<double, std::milli> duree =
                std::chrono::steady_clock::now() - debut;
            ms.push_back(duree.count());
            technique.push_back(static_cast<int>(grille.Note.Genre));
            indices.push_back(grille.Note.Indices);
            chaine.push_back(grille.Note.Chaine);
            raisonnees.push_back(grille.Note.Raisonnees());
        }
        std::printf("%5d  %-14s  %7d  %6d  %10d  %10.0f  %7.0f\n", force,
                    amarovelis::solveur::NomGenre(
                        static_cast<amarovelis::solveur::TGenreEtape>(Mediane(technique))),
                    Mediane(indices), Mediane(chaine), Mediane(raisonnees), Mediane(ms),
                    *std::max_element(ms.begin(), ms.end()));
        std::fflush(stdout);
    }
    return 0;
}
