#include "GrillesBench.hpp"

#include <array>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "EnregGrille.hpp"
#include "Journal.hpp"

namespace amarovelis::bench {

namespace {

TDocGrille GrilleZooSansCoup() {
    TDocGrille doc;
    ChargerFichier(CheminZoo(), doc);
    ReinitialiserJournal(doc);
    RejouerJournal(doc);
    return doc;
}

// Whether the given N marks plus one "Non" on the command cell let the rules
// fill the whole board with the solution.
bool Resout(const std::vector<TCellule>& donnes, const TCellule& commande, const TRegles& regles,
            TDocGrille& doc) {
    doc = GrilleZooSansCoup();
    TMarqueur pose(doc, TRegles{});
    for (const TCellule& c : donnes) {
        pose.PlacerMarque(kNon, c);
    }
    TMarqueur(doc, regles).Non(commande);
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                if (doc.Case({z, l, c}) != (EstSolution({z, l, c}) ? kOui : kNon)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

// A hidden solution: element e of each category belongs to person
// kPersonne[category][e].
constexpr std::array<std::array<int, 6>, 5> kPersonne = {{
    {},
    {0, 1, 2, 3, 4, 5},
    {0, 3, 1, 5, 2, 4},
    {0, 2, 5, 4, 1, 3},
    {0, 4, 3, 1, 5, 2},
}};

bool EstSolution(const TCellule& c) {
    const TRubriquesZone rz = ZonesRubriques[static_cast<std::size_t>(c.Zone)];
    return kPersonne[static_cast<std::size_t>(rz.Ligne)][static_cast<std::size_t>(c.Ligne)] ==
           kPersonne[static_cast<std::size_t>(rz.Colonne)][static_cast<std::size_t>(c.Colonne)];
}

const std::string& CheminZoo() {
    static const std::string chemin = AMAROVELIS_ZOO;
    return chemin;
}

TDocGrille GrilleDe599Coups() {
    TDocGrille doc = GrilleZooSansCoup();
    TMarqueur marqueur(doc, TRegles{});
    std::mt19937 alea(599);
    const std::array<TMarque, 4> marques = {kNon, kNon, kOui, kBlanc};
    while (doc.NombreCoups() < kCoupsMaximum) {
        const TCellule c{int(alea() % 6) + 1, int(alea() % 5) + 1, int(alea() % 5) + 1};
        marqueur.PlacerMarque(marques[alea() % 4], c);
    }
    return doc;
}

// Starts from every N of the solution given but one, and takes given marks
// away one by one as long as the single command still solves the board:
// what is left is a board that the command tips into the longest chain.
TCascade PireCascade() {
    TRegles regles;
    regles.DeduireOui = true;
    regles.BarrerLigneColonne = true;
    regles.ReporterNonZones = true;
    std::vector<TCellule> donnes;
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                if (!EstSolution({z, l, c})) {
                    donnes.push_back({z, l, c});
                }
            }
        }
    }
    const TCellule commande = donnes.back();
    donnes.pop_back();
    TDocGrille essai;
    for (std::size_t k = 0; k < donnes.size();) {
        std::vector<TCellule> moins = donnes;
        moins.erase(moins.begin() + static_cast<std::ptrdiff_t>(k));
        if (Resout(moins, commande, regles, essai)) {
            donnes = std::move(moins);
        } else {
            ++k;
        }
    }
    TCascade cascade{GrilleZooSansCoup(), commande, regles};
    TMarqueur pose(cascade.Avant, TRegles{});
    for (const TCellule& c : donnes) {
        pose.PlacerMarque(kNon, c);
    }
    return cascade;
}

}  // namespace amarovelis::bench
