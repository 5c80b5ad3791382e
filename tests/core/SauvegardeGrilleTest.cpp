// Saving a grid file: the suffix rule, links and long names, and the ways a
// save can fail without harming the file already there.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Fixtures.hpp"

namespace amarovelis {
namespace {

using essais::EcrireOctets;
using essais::GrilleEtiquetee;
using essais::kZoo;
using essais::LireOctets;
using essais::TDossierTemporaire;
namespace fs = std::filesystem;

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
    void VerifierIntact() { VerifierIntact(dossier_); }
    void VerifierIntact(const TDossierTemporaire& dossier) {
        EXPECT_TRUE(doc_.Modifie);
        EXPECT_EQ(LireOctets(dossier / "grille.GRD"), ancien_);
        for (const auto& entree : fs::directory_iterator(dossier.chemin())) {
            EXPECT_EQ(entree.path().filename(), "grille.GRD") << "reste : " << entree.path();
        }
    }
    // Permission bits do not stop the superuser: the save runs as an
    // ordinary user, in a folder of its own that proteger makes read-only.
    void RefuserSansPrivileges(const std::function<void(const TDossierTemporaire&)>& proteger) {
        essais::DansUnProcessus(
            [&] {
                TDossierTemporaire dossier;
                EcrireOctets(dossier / "grille.GRD", ancien_);
                proteger(dossier);
                std::string nom = dossier / "grille.GRD";
                EXPECT_TRUE(essais::EchoueAvec([&] { SauverFichier(nom, doc_); }, "Accès refusé"));
                fs::permissions(dossier.chemin(), fs::perms::owner_all);
                VerifierIntact(dossier);
            },
            true);
    }
    TDossierTemporaire dossier_;
    std::vector<std::uint8_t> ancien_;
    TDocGrille doc_;
};

TEST_F(EchecSauvegarde, DossierAbsent) {
    std::string nom = dossier_ / "manque/essai";
    EXPECT_TRUE(essais::EchoueAvec([&] { SauverFichier(nom, doc_); }, "Fichier introuvable"));
    EXPECT_EQ(nom, dossier_ / "manque/essai.GRD");
    VerifierIntact();
}

TEST_F(EchecSauvegarde, NomDUnDossier) {
    fs::create_directory(dossier_ / "dossier.GRD");
    std::string nom = dossier_ / "dossier";
    EXPECT_TRUE(essais::EchoueAvec([&] { SauverFichier(nom, doc_); }, "C'est un dossier"));
    EXPECT_TRUE(fs::is_directory(nom));
    fs::remove(nom);
    VerifierIntact();
}

// The disk fills up halfway through the record: a file-size limit stops the
// write even for the superuser, and must not kill the program with SIGXFSZ.
TEST_F(EchecSauvegarde, LimiteDeTailleSansArreterLeProgramme) {
    essais::DansUnProcessus([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit reduite{1000, 1000};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &reduite), 0);
        std::string nom = dossier_ / "grille.GRD";
        EXPECT_TRUE(
            essais::EchoueAvec([&] { SauverFichier(nom, doc_); }, "Fichier trop volumineux"));
        EXPECT_TRUE(doc_.Modifie);
    });
    VerifierIntact();
}

TEST_F(EchecSauvegarde, NomTropLong) {
    std::string nom = dossier_ / std::string(300, 'a');
    EXPECT_TRUE(essais::EchoueAvec([&] { SauverFichier(nom, doc_); }, "Nom de fichier trop long"));
    VerifierIntact();
}

TEST_F(EchecSauvegarde, FichierEnLectureSeule) {
    RefuserSansPrivileges([](const TDossierTemporaire& dossier) {
        fs::permissions(dossier / "grille.GRD", fs::perms::owner_read);
    });
}

TEST_F(EchecSauvegarde, DossierEnLectureSeule) {
    RefuserSansPrivileges([](const TDossierTemporaire& dossier) {
        fs::permissions(dossier.chemin(), fs::perms::owner_read | fs::perms::owner_exec);
    });
}

}  // namespace
}  // namespace amarovelis
