// The reader's first layer on a 6 x 8 grid: 50 sentences of about fifteen
// words cut into words and searched for the 48 element names, numbers in
// digits and in words, names of two words, endings. The whole reader must
// read 50 sentences under 50 ms; this layer should take a small part of it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lecture/Noms.hpp"
#include "lecture/Normalisation.hpp"

namespace amarovelis::lecture {
namespace {

const std::vector<std::vector<std::string>>& NomsParRubrique() {
    static const std::vector<std::vector<std::string>> noms = {
        {"Inès", "Zoé", "Bruno", "Noé", "Léa", "Hugo", "Jules", "Chloé"},
        {"bleu", "vert", "rouge", "jaune", "violet", "rose", "gris", "orange"},
        {"7 ans", "8 ans", "9 ans", "10 ans", "11 ans", "12 ans", "13 ans", "14 ans"},
        {"7 h", "7 h 30", "8 h", "8 h 30", "9 h", "9 h 30", "10 h", "10 h 30"},
        {"football", "football américain", "tennis", "judo", "natation", "danse", "escrime",
         "tennis de table"},
        {"10 €", "15 €", "20 €", "25 €", "30 €", "35 €", "40 €", "45 €"},
    };
    return noms;
}

std::vector<TNomGrille> NomsGrille() {
    std::vector<TNomGrille> noms;
    const auto& rubriques = NomsParRubrique();
    for (std::size_t r = 0; r < rubriques.size(); ++r) {
        for (std::size_t e = 0; e < rubriques[r].size(); ++e) {
            noms.push_back(
                TNomGrille{static_cast<int>(r + 1), static_cast<int>(e + 1), rubriques[r][e]});
        }
    }
    return noms;
}

// Sentences as a magazine prints them, names bent by French: numbers in
// words, feminine and plural colours, hours written out.
std::vector<std::string> Phrases() {
    static const char* const kAges[] = {"sept", "huit",  "neuf",   "dix",
                                        "onze", "douze", "treize", "quatorze"};
    static const char* const kCouleurs[] = {"bleue",    "verte", "rouge", "jaunes",
                                            "violette", "roses", "grise", "orange"};
    static const char* const kHeures[] = {
        "7h",     "sept heures et demie", "8 h",  "8h30", "neuf heures",
        "9 h 30", "dix heures",           "10h30"};
    const auto& noms = NomsParRubrique();
    std::vector<std::string> phrases;
    for (std::size_t k = 0; k < 50; ++k) {
        const std::size_t a = k % 8;
        const std::size_t b = (k * 3 + 1) % 8;
        const std::size_t c = (k * 5 + 2) % 8;
        std::string phrase;
        switch (k % 5) {
            case 0:
                phrase = "L'enfant de " + std::string(kAges[a]) + " ans, qui porte la casquette " +
                         kCouleurs[b] + ", ne fait pas de " + noms[4][c] + ".";
                break;
            case 1:
                phrase = "Ce n'est pas " + noms[0][a] + " qui arrive à " + kHeures[b] +
                         " pour le cours de " + noms[4][c] + " à " + noms[5][a] + ".";
                break;
            case 2:
                phrase = "Parmi " + noms[0][a] + " et " + noms[0][b] +
                         ", l'un a payé vingt-cinq euros et l'autre porte les chaussettes " +
                         kCouleurs[c] + ".";
                break;
            case 3:
                phrase = "D'Inès et de l'enfant au bonnet " + std::string(kCouleurs[a]) +
                         ", l'une a " + kAges[b] + " ans et l'autre arrive à " + kHeures[c] + ".";
                break;
            default:
                phrase = "L'élève qui pratique le " + noms[4][a] + " arrive une demi-heure après " +
                         noms[0][b] + ", qui a deux ans de plus que " + noms[0][c] + ".";
                break;
        }
        phrases.push_back(phrase);
    }
    return phrases;
}

void BM_LireNomsCinquantePhrases(benchmark::State& state) {
    const std::vector<std::string> phrases = Phrases();
    std::size_t trouves = 0;
    std::size_t mots = 0;
    for (auto _ : state) {
        // The names are cut once per grid, in the time too: a reading starts there.
        const TRepertoireNoms repertoire(NomsGrille());
        trouves = 0;
        mots = 0;
        for (const std::string& phrase : phrases) {
            const std::vector<TMot> decoupe = Decouper(phrase);
            const std::vector<TNomTrouve> noms = repertoire.Trouver(decoupe);
            mots += decoupe.size();
            trouves += noms.size();
            benchmark::DoNotOptimize(noms.data());
        }
    }
    state.counters["mots"] = static_cast<double>(mots);
    state.counters["noms"] = static_cast<double>(trouves);
}
BENCHMARK(BM_LireNomsCinquantePhrases)->Unit(benchmark::kMicrosecond)->Repetitions(10);

}  // namespace
}  // namespace amarovelis::lecture
