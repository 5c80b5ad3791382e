// libFuzzer target: the first 6243 bytes are a grid file, the rest a script
// of commands run on it. Any broken invariant aborts with its description.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "EnregGrille.hpp"
#include "Exercice.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    amarovelis::TEnregGrille enreg{};
    const std::size_t lus = std::min(taille, enreg.size());
    std::copy(donnees, donnees + lus, enreg.begin());
    const std::span<const std::uint8_t> commandes(donnees + lus, taille - lus);
    if (const auto echec = amarovelis::essais::ExercerEnreg(enreg, commandes)) {
        std::fprintf(stderr, "%s\n", echec->c_str());
        std::abort();
    }
    return 0;
}
