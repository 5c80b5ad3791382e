// The session's marking commands: what each writes, what it answers and what
// it tells its listeners, refusals included.
#include <gtest/gtest.h>

#include "Aides.hpp"
#include "Ecouteur.hpp"
#include "Paires.hpp"
#include "Partie.hpp"

namespace amarovelis {
namespace {

using essais::Cellule;
using essais::CoupsDepuis;
using essais::DecrirePlateau;
using essais::NouvelleGrille;
using essais::PoserMarques;
using essais::Regles;
using essais::TEcouteurNote;

// A session on the small grid, already saved once (not modified), and
// listened to.
struct TBancPartie {
    TPartie partie;
    TEcouteurNote ecouteur;
    explicit TBancPartie(const TDocGrille& doc = NouvelleGrille()) : partie(doc, "essai.GRD") {
        partie.AjouterEcouteur(ecouteur);
    }
};

struct TCasCommande {
    const char* nom;
    const char* avant;  // marks placed as moves before the command
    TMarque commande;
    const char* cellule;
    const char* regles;
    int coups;  // moves the command writes
    const char* coupsEcrits;
    const char* avis;  // the one notice, or "" for none
};

const TCasCommande kCommandes[] = {
    {"OuiSeul", "", kOui, "121", "", 1, "BO121", "plateau case:121 modifie"},
    {"NonSeul", "", kNon, "345", "ABC", 1, "BN345", "plateau case:345 modifie"},
    {"OuiBarreLigneEtColonne", "", kOui, "611", "B", 9,
     "BO611 BN621 BN631 BN641 BN651 BN612 BN613 BN614 BN615",
     "plateau case:611 case:612 case:613 case:614 case:615 case:621 case:631 case:641 case:651 "
     "modifie"},
    {"BlancEfface", "121O", kBlanc, "121", "ABC", 1, "OB121", "plateau case:121 modifie"},
    // Same mark again: no move, but the grid counts as changed.
    {"MemeMarque", "121N", kNon, "121", "", 0, "", "modifie"},
    // Blank on a grid without a move writes nothing.
    {"BlancSansCoup", "", kBlanc, "333", "ABC", 0, "", "modifie"},
    {"HorsZone", "", kOui, "021", "ABC", 0, "", ""},
    {"MarqueInconnue", "", 'X', "121", "ABC", 0, "", ""},
};

class CommandePartie : public ::testing::TestWithParam<TCasCommande> {};

TEST_P(CommandePartie, EcritRepondEtAvise) {
    const TCasCommande& cas = GetParam();
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, cas.avant);
    doc.Modifie = false;
    TBancPartie banc(doc);
    const int depuis = doc.IndexJournal;
    const TResultatCommande r =
        banc.partie.Marquer(cas.commande, Cellule(cas.cellule), Regles(cas.regles));
    EXPECT_EQ(r.CoupsEcrits, cas.coups);
    EXPECT_EQ(r.Change, cas.coups > 0);
    EXPECT_FALSE(r.JournalPlein);
    EXPECT_EQ(CoupsDepuis(banc.partie.Document(), depuis), cas.coupsEcrits);
    const std::vector<std::string> attendu =
        *cas.avis ? std::vector<std::string>{cas.avis} : std::vector<std::string>{};
    EXPECT_EQ(banc.ecouteur.Avis, attendu);
}

INSTANTIATE_TEST_SUITE_P(Partie, CommandePartie, ::testing::ValuesIn(kCommandes),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Partie, SansGrilleRienNeSeFait) {
    TPartie partie("dossier/");
    TEcouteurNote ecouteur;
    partie.AjouterEcouteur(ecouteur);
    EXPECT_FALSE(partie.Marquer(kOui, {1, 1, 1}, Regles("ABC")).Change);
    EXPECT_FALSE(partie.PlacerParNoms("Alice", "Lion", kOui, Regles("ABC")).Change);
    EXPECT_FALSE(partie.Annuler().Change);
    EXPECT_EQ(partie.Effacer().CoupsAnnules, 0);
    EXPECT_TRUE(ecouteur.Avis.empty());
    EXPECT_EQ(partie.Document().IndexJournal, 1);
}

// With 599 moves the journal refuses any more; the refusal is told once per
// command, and undo makes room again.
TEST(Partie, JournalPleinRefuseEtAnnulerRendDeLaPlace) {
    TDocGrille doc = NouvelleGrille();
    for (int k = 1; k <= kCoupsMaximum; ++k) {
        doc.Entree(k) = k % 2 == 1 ? "BN611" : "NB611";
    }
    RejouerJournal(doc);
    ASSERT_EQ(doc.IndexJournal, kTailleJournal);
    TBancPartie banc(doc);
    TResultatCommande r = banc.partie.Marquer(kOui, {6, 2, 2}, Regles("B"));
    EXPECT_TRUE(r.JournalPlein);
    EXPECT_EQ(r.CoupsEcrits, 0);
    EXPECT_FALSE(r.Change);
    EXPECT_EQ(banc.partie.Document().Case({6, 2, 2}), kBlanc);
    EXPECT_EQ(banc.partie.Document().Entree(kTailleJournal), kSentinelle);

    r = banc.partie.Annuler();
    EXPECT_EQ(r.CoupsAnnules, 1);
    EXPECT_EQ(banc.ecouteur.Avis.back(), "plateau case:611");
    r = banc.partie.Marquer(kOui, {6, 2, 2}, Regles(""));
    EXPECT_FALSE(r.JournalPlein);
    EXPECT_EQ(r.CoupsEcrits, 1);
}

TEST(Partie, AnnulerPuisEffacer) {
    TDocGrille doc = NouvelleGrille();
    PoserMarques(doc, "121O 345N 611N");
    TBancPartie banc(doc);
    EXPECT_TRUE(banc.partie.PeutAnnuler());
    TResultatCommande r = banc.partie.Annuler();
    EXPECT_EQ(r.CoupsAnnules, 1);
    EXPECT_TRUE(r.Change);
    EXPECT_EQ(DecrirePlateau(banc.partie.Document()), "121O 345N");
    r = banc.partie.Effacer();
    EXPECT_EQ(r.CoupsAnnules, 2);
    EXPECT_EQ(DecrirePlateau(banc.partie.Document()), "");
    EXPECT_FALSE(banc.partie.PeutAnnuler());
    EXPECT_FALSE(banc.partie.Annuler().Change);
    EXPECT_EQ(banc.partie.Effacer().CoupsAnnules, 0);
    // Undo and erase leave the modified flag as it was.
    EXPECT_EQ(banc.ecouteur.Avis,
              (std::vector<std::string>{"plateau case:611", "plateau case:121 case:345"}));
}

// Each pair sees the marks of the pairs before it: with the four-N rule, the
// fourth N of a row gives its O, and the last pair then finds that O.
TEST(Partie, PlacerPairesDansLOrdreUnSeulAvis) {
    TBancPartie banc;
    const std::vector<TPaireMarquee> paires = {
        {"Alice", "Lion", kNon},
        {"Alice", "Girafe", kNon},
        {"Alice",
         "Z\xE8"
         "bre",
         kNon},
        {"Alice", "Ours", kNon},
        {"Alice", "Panda", kOui},
        {"Personne", "Lion", kNon},
    };
    const TResultatCommande r = banc.partie.PlacerPaires(paires, Regles("A"));
    EXPECT_EQ(CoupsDepuis(banc.partie.Document(), 1), "BN111 BN112 BN113 BN114 BO115");
    EXPECT_EQ(r.CoupsEcrits, 5);
    EXPECT_TRUE(r.Change);
    EXPECT_FALSE(r.JournalPlein);
    EXPECT_EQ(r.DerniereCase, Cellule("115"));
    EXPECT_EQ(
        banc.ecouteur.Avis,
        std::vector<std::string>{"plateau case:111 case:112 case:113 case:114 case:115 modifie"});
}

TEST(Partie, PlacerParNomsEtPlacerCaseDisentLaDerniereCase) {
    TBancPartie banc;
    TResultatCommande r = banc.partie.PlacerParNoms("Bleu", "9", kOui, Regles(""));
    EXPECT_EQ(r.DerniereCase, Cellule("543"));
    EXPECT_EQ(banc.partie.Document().Case(Cellule("543")), kOui);
    r = banc.partie.PlacerParNoms("Alice", "Personne", kNon, Regles(""));
    EXPECT_FALSE(r.DerniereCase);
    EXPECT_FALSE(r.Change);
    r = banc.partie.PlacerCase(Cellule("222"), kBlanc, Regles(""));  // only O and N place
    EXPECT_FALSE(r.DerniereCase);
    r = banc.partie.PlacerCase(Cellule("222"), kNon, Regles(""));
    EXPECT_EQ(r.DerniereCase, Cellule("222"));
    EXPECT_EQ(r.CoupsEcrits, 1);
}

}  // namespace
}  // namespace amarovelis
