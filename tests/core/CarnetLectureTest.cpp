// Reading a notebook: every line it cannot use is kept byte for byte, a stray
// copy never takes a real line's place, an empty or bare notebook is this
// grid's, and one past the bounds is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Aides.hpp"
#include "FichierSysteme.hpp"
#include "Partie.hpp"
#include "indices/Carnet.hpp"
#include "indices/LigneJeu.hpp"

namespace amarovelis {
namespace {

using essais::NouvelleGrille;
using essais::TDossierTemporaire;

std::string Entete(const TDocGrille& doc) {
    return std::string(indices::kEnteteCarnet) + "\ngrille\tEssai\t" +
           indices::SommeConception(doc) + "\n";
}

const std::string kVraiFaux = "vraifaux\t1.1\tO\t2.1\tAnimal de \"Alice\" est \"Lion\".";

struct TCasIllisible {
    const char* Nom;
    std::string Ligne;
};

class CarnetIllisible : public ::testing::TestWithParam<TCasIllisible> {};

// A line the notebook cannot use whole is no clue, and the save writes it
// back as it was read, byte for byte.
TEST_P(CarnetIllisible, GardeeOctetPourOctet) {
    const TDocGrille doc = NouvelleGrille();
    const std::string ligne = GetParam().Ligne;
    const indices::TCarnet carnet = indices::TCarnet::Lire(Entete(doc) + ligne + "\n", doc);
    ASSERT_FALSE(carnet.Etranger());
    ASSERT_EQ(carnet.Entrees().size(), 1u);
    EXPECT_FALSE(carnet.Entrees()[0].Indice.has_value());
    EXPECT_EQ(carnet.Entrees()[0].Ligne, ligne);
    EXPECT_EQ(carnet.Avis(),
              "Carnet d'indices : ligne(s) 3 illisible(s), gardée(s) telle(s) quelle(s).");
    const std::string ecrit = carnet.Ecrire(doc);
    EXPECT_NE(ecrit.find("\n" + ligne + "\n"), std::string::npos) << ecrit;
    EXPECT_EQ(indices::TCarnet::Lire(ecrit, doc).Ecrire(doc), ecrit);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, CarnetIllisible,
    ::testing::Values(TCasIllisible{"ChampEnTrop", kVraiFaux + "\tun champ de plus"},
                      TCasIllisible{"DeuxLignesFondues",
                                    kVraiFaux + "vraifaux\t1.2\t<\t4.3\tBruno est plus petit."},
                      TCasIllisible{"ChronoChampEnTrop",
                                    "chrono\t4\t1.2\t1\t2.3\t1\t3.2\tphrase\tencore"},
                      TCasIllisible{"NumeroDeCoupAvecZero", "coup\t03\tO123B\traison"},
                      TCasIllisible{"NumeroDeCoupSigne", "coup\t+3\tO123B\traison"},
                      TCasIllisible{"PointAvecZero", "hypotheses\t01"}),
    [](const auto& c) { return std::string(c.param.Nom); });

// A stray reason line never replaces the real one, read once or read again
// after a save put it among the clues; the journal is not said to have
// changed, and the stray line is kept.
TEST(CarnetLecture, RaisonParasiteNeRemplacePasLaVraie) {
    TPartie partie(NouvelleGrille(), "");
    partie.Marquer(kOui, essais::Cellule("123"), {});
    partie.Marquer(kNon, essais::Cellule("611"), {});
    const TDocGrille& doc = partie.Document();
    const std::string premier = doc.Entree(1).str();
    const std::string vraies =
        "coup\t1\t" + premier + "\tla vraie\ncoup\t2\t" + doc.Entree(2).str() + "\tla seconde\n";
    for (const std::string& parasite :
         {std::string("coup\t1\tN555B\tparasite"), "coup\t01\t" + premier + "\tparasite",
          "coup\t1\t" + premier + "\tparasite"}) {
        SCOPED_TRACE(parasite);
        indices::TCarnet carnet =
            indices::TCarnet::Lire(Entete(doc) + vraies + parasite + "\n", doc);
        for (int lecture = 1; lecture <= 2; ++lecture) {
            ASSERT_NE(carnet.Raison(1), nullptr);
            EXPECT_EQ(carnet.Raison(1)->Texte, "la vraie");
            ASSERT_NE(carnet.Raison(2), nullptr);
            EXPECT_FALSE(carnet.AccorderRaisons(doc));
            ASSERT_EQ(carnet.Entrees().size(), 1u);
            EXPECT_EQ(carnet.Entrees()[0].Ligne, parasite);
            carnet = indices::TCarnet::Lire(carnet.Ecrire(doc), doc);
        }
    }
}

// The first save points are kept, even once a save wrote the copy before them.
TEST(CarnetLecture, PointsEnDoubleGardentLesPremiers) {
    TPartie partie(NouvelleGrille(), "");
    essais::JouerCommandes(partie, "O123 N611 N622");
    const TDocGrille& doc = partie.Document();
    indices::TCarnet carnet =
        indices::TCarnet::Lire(Entete(doc) + "hypotheses\t1\t2\nhypotheses\t3\n", doc);
    for (int lecture = 1; lecture <= 2; ++lecture) {
        EXPECT_EQ(carnet.Hypotheses(), (std::vector<int>{1, 2}));
        ASSERT_EQ(carnet.Entrees().size(), 1u);
        EXPECT_EQ(carnet.Entrees()[0].Ligne, "hypotheses\t3");
        carnet = indices::TCarnet::Lire(carnet.Ecrire(doc), doc);
    }
}

struct TCasVierge {
    const char* Nom;
    std::string Texte;  // "@" stands for the format's first line
};

class CarnetVierge : public ::testing::TestWithParam<TCasVierge> {};

// An empty file, one with a byte order mark, one with its first line alone:
// this grid's notebook, where the clues, their reasons and the save points
// of the session are kept.
TEST_P(CarnetVierge, EstCeluiDeLaGrille) {
    TDossierTemporaire dossier;
    const std::string grille = dossier / "essai.GRD";
    {
        TPartie creation(dossier / "");
        creation.Creer(NouvelleGrille(), grille);
    }
    std::string texte = GetParam().Texte;
    if (const auto place = texte.find('@'); place != std::string::npos) {
        texte.replace(place, 1, indices::kEnteteCarnet);
    }
    EcrireFichierAtomiquement(indices::NomCarnet(grille), texte);
    TPartie partie(dossier / "");
    partie.Ouvrir(grille);
    EXPECT_FALSE(partie.Carnet().Etranger());
    EXPECT_EQ(partie.PrendreAvisCarnet(), "");
    const auto vraiFaux =
        std::get<indices::TIndiceGrille>(indices::LireLigneJeu("vraifaux\t1.1\tO\t2.1"));
    EXPECT_EQ(partie.PlacerIndice(vraiFaux, {}).NumeroIndice, 1);
    partie.PoserHypothese();
    ASSERT_TRUE(partie.Enregistrer());

    TPartie relue(dossier / "");
    relue.Ouvrir(grille);
    EXPECT_EQ(relue.PrendreAvisCarnet(), "");
    ASSERT_EQ(relue.Carnet().Entrees().size(), 1u);
    EXPECT_TRUE(relue.Carnet().Entrees()[0].Indice.has_value());
    EXPECT_NE(relue.RaisonCoup(1), nullptr);
    EXPECT_EQ(relue.Hypotheses().Points(), (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(
    Textes, CarnetVierge,
    ::testing::Values(TCasVierge{"Vide", ""}, TCasVierge{"MarqueOrdreSeule", "\xEF\xBB\xBF"},
                      TCasVierge{"EnteteSeule", "@\n"}, TCasVierge{"EnteteSansFinDeLigne", "@"},
                      TCasVierge{"EnteteCrLfApresMarque", "\xEF\xBB\xBF@\r\n"}),
    [](const auto& c) { return std::string(c.param.Nom); });

// Many unreadable lines are told in one short sentence.
TEST(CarnetLecture, IllisiblesNombreusesResumees) {
    const TDocGrille doc = NouvelleGrille();
    std::string texte = Entete(doc) + kVraiFaux + "\n";
    for (int k = 0; k < 3812; ++k) {
        texte += "n'importe quoi\n";
    }
    const indices::TCarnet carnet = indices::TCarnet::Lire(texte, doc);
    EXPECT_EQ(carnet.Avis(),
              "Carnet d'indices : 3 812 lignes illisibles, la première ligne 4, "
              "gardées telles quelles.");
    EXPECT_EQ(carnet.Entrees().size(), 3813u);
}

struct TCasDemesure {
    const char* Nom;
    std::string Texte;
    std::string Avis;
};

class CarnetDemesure : public ::testing::TestWithParam<TCasDemesure> {};

// Past 1 MiB or 10 000 lines a notebook is refused unread: the grid opens,
// no clue is applied, and the file is never written over.
TEST_P(CarnetDemesure, RefuseEtLaisseTelQuel) {
    TDossierTemporaire dossier;
    const std::string grille = dossier / "essai.GRD";
    TPartie partie(dossier / "");
    partie.Creer(NouvelleGrille(), grille);
    const std::string texte = Entete(partie.Document()) + GetParam().Texte;
    const std::string nom = indices::NomCarnet(grille);
    EcrireFichierAtomiquement(nom, texte);
    partie.Ouvrir(grille);
    EXPECT_TRUE(partie.GrilleOuverte());
    EXPECT_TRUE(partie.Carnet().Etranger());
    EXPECT_TRUE(partie.Carnet().Entrees().empty());
    EXPECT_EQ(partie.PrendreAvisCarnet(), GetParam().Avis);
    partie.Marquer(kOui, essais::Cellule("123"), {});
    partie.PoserHypothese();
    ASSERT_TRUE(partie.Enregistrer());
    EXPECT_EQ(LireFichier(nom), texte);
}

std::string Repete(const std::string& ligne, int fois) {
    std::string texte;
    for (int k = 0; k < fois; ++k) {
        texte += ligne;
    }
    return texte;
}

INSTANTIATE_TEST_SUITE_P(
    Bornes, CarnetDemesure,
    ::testing::Values(
        TCasDemesure{"TropDOctets", Repete(std::string(1000, 'x') + "\n", 1100),
                     "Le carnet d'indices dépasse 1 048 576 octets : il n'est pas appliqué et "
                     "reste tel quel."},
        TCasDemesure{"TropDeLignes", Repete("x\n", 9999),
                     "Le carnet d'indices dépasse 10 000 lignes : il n'est pas appliqué et reste "
                     "tel quel."},
        TCasDemesure{"TropDeLignesSansFin", Repete("x\n", 9998) + "x",
                     "Le carnet d'indices dépasse 10 000 lignes : il n'est pas appliqué et reste "
                     "tel quel."}),
    [](const auto& c) { return std::string(c.param.Nom); });

// At the bounds exactly, the notebook is read.
TEST(CarnetLecture, BornesAtteintesLues) {
    const TDocGrille doc = NouvelleGrille();
    const std::string texte = Entete(doc) + Repete(kVraiFaux + "\n", 9998);
    ASSERT_LE(texte.size(), indices::kTailleCarnetMaximum);
    const indices::TCarnet carnet = indices::TCarnet::Lire(texte, doc);
    EXPECT_FALSE(carnet.Etranger());
    EXPECT_EQ(carnet.Entrees().size(), 9998u);
}

}  // namespace
}  // namespace amarovelis
