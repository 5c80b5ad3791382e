// The grids a first start writes: one per Force asked, each a sound puzzle at
// its Force, written as the generator makes it with its notebook beside it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "EnregGrille.hpp"
#include "GrillesDeDepart.hpp"
#include "Partie.hpp"
#include "Verifications.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so no line ending is translated and the result can be
// compared byte for byte with an encoded record. A file that cannot be opened gives an empty
// string.
std::string Lire(const fs::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

TEST(GrillesDeDepart, ForcesDeuxQuatreSixSousDesNomsSurs) {
    std::vector<int> forces;
    std::set<std::string> noms;
    for (const TGrilleDeDepart& grille : GrillesDeDepart()) {
        forces.push_back(grille.Force);
        // The next test dereferences this same lookup without checking it, so every theme named in
        // the list has to exist.
        ASSERT_NE(generateur::ThemeNomme(grille.Theme), nullptr) << grille.Theme;
        const std::string nom = NomGrilleDeDepart(grille);
        noms.insert(nom);
        EXPECT_TRUE(nom.ends_with(".GRD")) << nom;
        EXPECT_NE(nom.find(std::to_string(grille.Graine)), std::string::npos) << nom;
        for (const char c : nom) {
            // Where char is signed, an accented byte such as 0xE9 would be negative and fail the
            // 0x20 bound, hence the cast. The characters refused are path separators and those
            // Windows bars from file names.
            const auto octet = static_cast<unsigned char>(c);
            EXPECT_TRUE(octet >= 0x20 && c != '/' && c != '\\' && c != ':' && c != '*' &&
                        c != '?' && c != '"' && c != '<' && c != '>' && c != '|')
                << nom;
        }
    }
    EXPECT_EQ(forces, (std::vector<int>{2, 4, 6}));
    // The set drops duplicates, so equal sizes mean that no two grids share a name and none is
    // written over another.
    EXPECT_EQ(noms.size(), forces.size());
}

TEST(GrillesDeDepart, EcritesAvecLeurCarnet) {
    // mkdtemp replaces the six X in place, so the template must be a writable string, and the
    // folder's path is taken from it only after the call.
    std::string modele = (fs::temp_directory_path() / "amarovelis-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    const fs::path dossier = modele;
    CreerGrillesDeDepart(modele + "/");
    for (const TGrilleDeDepart& depart : GrillesDeDepart()) {
        SCOPED_TRACE(NomGrilleDeDepart(depart));
        const generateur::TTheme& theme = *generateur::ThemeNomme(depart.Theme);
        // The same theme, Force and seed give the same puzzle, so it is made again here to serve
        // as the reference for the file on disk.
        const generateur::TGrilleGeneree grille =
            generateur::Generer(theme, depart.Force, depart.Graine);
        generateur::essais::VerifierGrille(grille, theme, depart.Force, depart.Graine);
        const fs::path chemin = dossier / NomGrilleDeDepart(depart);
        const auto enreg = EncoderEnreg(grille.Document);
        EXPECT_EQ(Lire(chemin), std::string(enreg.begin(), enreg.end()));
        TPartie partie;
        partie.Ouvrir(chemin.string());
        EXPECT_TRUE(partie.PrendreAvisCarnet().empty());
        const auto& entrees = partie.Carnet().Entrees();
        // Sizes must agree before the loop, which uses the notebook's positions to index the
        // generated clues. Entries are then compared in order, not as a set.
        ASSERT_EQ(entrees.size(), grille.Indices.size());
        for (std::size_t i = 0; i < entrees.size(); ++i) {
            EXPECT_EQ(entrees[i].Indice, grille.Indices[i]);
        }
    }
    fs::remove_all(dossier);
}

}  // namespace
}  // namespace amarovelis
