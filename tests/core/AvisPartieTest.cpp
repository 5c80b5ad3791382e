// The session's notice lists the cells whose mark changed, so that a view
// repaints and announces those alone: checked against the board itself over
// many random commands.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "Zones.hpp"

namespace amarovelis {
namespace {

using essais::Cellule;
using essais::EcrireCellule;
using essais::NouvelleGrille;
using essais::Regles;

// Keeps the board as the last notice left it, and checks each notice's cells
// against what really differs from it.
struct TEcouteurPlateau : IEcouteurPartie {
    explicit TEcouteurPlateau(const TPartie& p) : partie(p), vu(p.Document().Cases) {}

    void PartieChangee(const TAvisPartie& avis) override {
        ++avis_;
        const TDocGrille& doc = partie.Document();
        std::vector<TCellule> changees;
        for (int z = 1; z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int c = 1; c <= kTailleZone; ++c) {
                    const TCellule cellule{z, l, c};
                    if (vu[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                          [static_cast<std::size_t>(c)] != doc.Case(cellule)) {
                        changees.push_back(cellule);
                    }
                }
            }
        }
        if (!avis.Grille) {
            EXPECT_EQ(avis.Cases, changees);
            EXPECT_TRUE(avis.Cases.empty() || avis.Plateau);
        }
        vu = doc.Cases;
    }

    const TPartie& partie;
    decltype(TDocGrille::Cases) vu;
    int avis_ = 0;
};

TCellule CelluleAuHasard(std::mt19937& alea) {
    std::uniform_int_distribution<int> zone(1, kNombreZones);
    std::uniform_int_distribution<int> rang(1, kTailleZone);
    return {zone(alea), rang(alea), rang(alea)};
}

// Marks with every mix of rules, undo, redo, erase and hypotheses: every
// notice names exactly the cells it changed, and no change goes untold.
TEST(AvisPartie, CasesChangeesSelonLePlateau) {
    const char* const regles[] = {"", "A", "B", "C", "AB", "ABC"};
    const TMarque marques[] = {kOui, kNon, kBlanc};
    for (unsigned graine = 1; graine <= 60; ++graine) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        std::mt19937 alea(graine);
        TPartie partie(NouvelleGrille(), "essai.GRD");
        TEcouteurPlateau ecouteur(partie);
        partie.AjouterEcouteur(ecouteur);
        for (int k = 0; k < 80; ++k) {
            switch (std::uniform_int_distribution<int>(0, 9)(alea)) {
                case 0:
                    partie.Annuler();
                    break;
                case 1:
                    partie.Retablir();
                    break;
                case 2:
                    if (std::uniform_int_distribution<int>(0, 3)(alea) == 0) {
                        partie.Effacer();
                    }
                    break;
                case 3:
                    partie.PoserHypothese();
                    break;
                case 4:
                    partie.AbandonnerHypothese();
                    break;
                case 5:
                    partie.GarderHypothese();
                    break;
                default:
                    partie.Marquer(marques[std::uniform_int_distribution<int>(0, 2)(alea)],
                                   CelluleAuHasard(alea),
                                   Regles(regles[std::uniform_int_distribution<int>(0, 5)(alea)]));
            }
            ASSERT_EQ(ecouteur.vu, partie.Document().Cases);
        }
        EXPECT_GT(ecouteur.avis_, 0);
        partie.RetirerEcouteur(ecouteur);
    }
}

// Each kind of command and the cells its notice lists; another grid lists
// none, as the whole board changed.
TEST(AvisPartie, CasesParCommande) {
    struct TCas {
        const char* nom;
        const char* avant;  // commands before (see JouerCommandes)
        const char* commande;
        std::vector<std::string> cases;
    };
    const TCas cas[] = {
        {"Marque", "", "O121", {"121"}},
        {"Annuler", "O121 N345", "Z", {"345"}},
        {"Retablir", "O121 N345 Z", "R", {"345"}},
        {"Effacer", "O121 N345 N611", "E", {"121", "345", "611"}},
        {"Abandonner", "O121 H N345 N611", "A", {"345", "611"}},
        {"Garder", "O121 H N345", "G", {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TPartie partie(NouvelleGrille(), "essai.GRD");
        essais::JouerCommandes(partie, c.avant);
        struct : IEcouteurPartie {
            std::vector<TAvisPartie> avis;
            void PartieChangee(const TAvisPartie& a) override { avis.push_back(a); }
        } ecouteur;
        partie.AjouterEcouteur(ecouteur);
        essais::JouerCommandes(partie, c.commande);
        ASSERT_EQ(ecouteur.avis.size(), 1U);
        std::vector<std::string> cases;
        for (const TCellule& cellule : ecouteur.avis.front().Cases) {
            cases.push_back(EcrireCellule(cellule));
        }
        EXPECT_EQ(cases, c.cases);
        partie.RetirerEcouteur(ecouteur);
    }
}

// A listener that leaves while being told does not keep the others from
// hearing: the session tells every listener from one list.
TEST(AvisPartie, UnEcouteurQuiSeRetireNEmpechePasLesAutres) {
    TPartie partie(NouvelleGrille(), "essai.GRD");
    struct TPartant : IEcouteurPartie {
        TPartie* partie = nullptr;
        int avis = 0;
        void PartieChangee(const TAvisPartie&) override {
            ++avis;
            partie->RetirerEcouteur(*this);
        }
    } partant;
    partant.partie = &partie;
    struct : IEcouteurPartie {
        std::vector<TCellule> cases;
        int avis = 0;
        void PartieChangee(const TAvisPartie& a) override {
            ++avis;
            cases = a.Cases;
        }
    } reste;
    partie.AjouterEcouteur(partant);
    partie.AjouterEcouteur(reste);
    partie.Marquer(kNon, Cellule("233"), TRegles{});
    partie.Marquer(kOui, Cellule("111"), TRegles{});
    EXPECT_EQ(partant.avis, 1);
    EXPECT_EQ(reste.avis, 2);
    EXPECT_EQ(reste.cases, std::vector<TCellule>{Cellule("111")});
    partie.RetirerEcouteur(reste);
}

}  // namespace
}  // namespace amarovelis
