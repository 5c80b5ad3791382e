// Saving a grid file: the suffix rule, links and long names, and the ways a
// save can fail without harming the file already there.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "Aides.hpp"
#include "EnregGrille.hpp"

namespace amarovelis {
namespace {

using essais::EcrireOctets;
using essais::GrilleEtiquetee;
using essais::LireOctets;
using essais::TDossierTemporaire;
namespace fs = std::filesystem;

const std::string kZoo = std::string(AMAROVELIS_FIXTURES) + "/zoo.GRD";

TEST(EnregGrille, SuffixeGrd) {
    const std::pair<const char*, const char*> cas[] = {
        {"essai", "essai.GRD"},
        {"/tmp/Grilles/essai", "/tmp/Grilles/essai.GRD"},
        {"essai.Grd", "essai.Grd"},
        {"essai.grd", "essai.grd"},
        {"essai.GRD", "essai.GRD"},
        {"ab", "ab.GRD"},
        {".grd", ".grd"},
        {"grille.txt", "grille.txt.GRD"},
        {"grilleGRD", "grilleGRD.GRD"},
        {"", ".GRD"},
    };
    for (const auto& [nom, attendu] : cas) {
        EXPECT_EQ(AvecSuffixeGrd(nom), attendu) << nom;
    }
}

TEST(EnregGrille, SauverAjouteLeSuffixeAuNomAvantDEcrire) {
    TDossierTemporaire dossier;
    TDocGrille doc = GrilleEtiquetee();
    std::string nom = dossier / "essai";
    SauverFichier(nom, doc);
    EXPECT_EQ(nom, dossier / "essai.GRD");
    EXPECT_EQ(fs::file_size(nom), 6243u);
    EXPECT_FALSE(fs::exists(dossier / "essai"));
    // Nothing else is left beside it, such as a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 1);
}

// Saving through a symbolic link updates the file it points to, and a name
// near the system's length limit still saves.
TEST(EnregGrille, SauverSuitLesLiensEtLesNomsLongs) {
    TDossierTemporaire dossier;
    TDocGrille doc = GrilleEtiquetee();
    fs::create_directory(dossier / "vrai");
    std::string cible = dossier / "vrai/grille.GRD";
    SauverFichier(cible, doc);
    fs::create_symlink(cible, dossier / "lien.GRD");
    doc.Titre = "Autre titre";
    std::string lien = dossier / "lien.GRD";
    SauverFichier(lien, doc);
    EXPECT_TRUE(fs::is_symlink(lien));
    TDocGrille relu;
    ChargerFichier(cible, relu);
    EXPECT_EQ(relu.Titre.str(), "Autre titre");

    std::string longNom = dossier / (std::string(251, 'a') + ".GRD");
    SauverFichier(longNom, doc);
    EXPECT_EQ(fs::file_size(longNom), 6243u);
}

// A failed write keeps the old file whole, leaves no temporary file and
// keeps Modifie, so the user is asked to save again.
class EchecSauvegarde : public ::testing::Test {
  protected:
    void SetUp() override {
        ancien_ = LireOctets(kZoo);
        EcrireOctets(dossier_ / "grille.GRD", ancien_);
        doc_ = GrilleEtiquetee();
        doc_.Modifie = true;
    }
    void VerifierIntact() {
        EXPECT_TRUE(doc_.Modifie);
        EXPECT_EQ(LireOctets(dossier_ / "grille.GRD"), ancien_);
        for (const auto& entree : fs::directory_iterator(dossier_.chemin())) {
            EXPECT_EQ(entree.path().filename(), "grille.GRD") << "reste : " << entree.path();
        }
    }
    TDossierTemporaire dossier_;
    std::vector<std::uint8_t> ancien_;
    TDocGrille doc_;
};

TEST_F(EchecSauvegarde, DossierAbsent) {
    std::string nom = dossier_ / "manque/essai";
    EXPECT_THROW(SauverFichier(nom, doc_), ErreurFichier);
    EXPECT_EQ(nom, dossier_ / "manque/essai.GRD");
    VerifierIntact();
}

TEST_F(EchecSauvegarde, NomDUnDossier) {
    fs::create_directory(dossier_ / "dossier.GRD");
    std::string nom = dossier_ / "dossier";
    EXPECT_THROW(SauverFichier(nom, doc_), ErreurFichier);
    EXPECT_TRUE(fs::is_directory(nom));
    fs::remove(nom);
    VerifierIntact();
}

// The disk fills up halfway through the record: a file-size limit makes the
// write fail even for the superuser.
TEST_F(EchecSauvegarde, EcritureInterrompue) {
    rlimit limite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit reduite{1000, limite.rlim_max};
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &reduite), 0);
    std::string nom = dossier_ / "grille.GRD";
    bool echoue = false;
    try {
        SauverFichier(nom, doc_);
    } catch (const ErreurFichier&) {
        echoue = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_TRUE(echoue);
    VerifierIntact();
}

TEST_F(EchecSauvegarde, FichierEnLectureSeule) {
    if (essais::EstSuperutilisateur()) {
        GTEST_SKIP() << "le superutilisateur écrit malgré les droits";
    }
    fs::permissions(dossier_ / "grille.GRD", fs::perms::owner_read);
    std::string nom = dossier_ / "grille.GRD";
    EXPECT_THROW(SauverFichier(nom, doc_), ErreurFichier);
    VerifierIntact();
}

TEST_F(EchecSauvegarde, DossierEnLectureSeule) {
    if (essais::EstSuperutilisateur()) {
        GTEST_SKIP() << "le superutilisateur écrit malgré les droits";
    }
    fs::permissions(dossier_.chemin(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string nom = dossier_ / "grille.GRD";
    EXPECT_THROW(SauverFichier(nom, doc_), ErreurFichier);
    fs::permissions(dossier_.chemin(), fs::perms::owner_all);
    VerifierIntact();
}

}  // namespace
}  // namespace amarovelis
