// VersionFichier: the version text of built executables, of a minimal ELF file
// of each class and byte order, and of damaged or foreign files.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ElfMinimal.hpp"
#include "VersionFichier.hpp"

namespace amarovelis {
namespace {

namespace fs = std::filesystem;

// Set by the build: the folder of the small executables, whose names carry the version each was
// given.
const std::string kDossierProgrammes = AMAROVELIS_DOSSIER_PROGRAMMES;

// Gives each test a folder of its own, named after the process and the test so that runs side by
// side do not meet, and removes it afterwards even when the test failed.
class LectureVersion : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier_ = fs::temp_directory_path() /
                   ("version-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }
    std::string Chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

    // Replaces a file of the same name. The stream closes on return, so the caller finds every
    // byte on disk.
    std::string Ecrire(const std::string& nom, const std::vector<unsigned char>& octets) const {
        std::ofstream f(Chemin(nom), std::ios::binary);
        f.write(reinterpret_cast<const char*>(octets.data()),
                static_cast<std::streamsize>(octets.size()));
        return Chemin(nom);
    }

    // A file that cannot be opened gives an empty vector; ProgrammeTronque stops on that at its
    // size check.
    std::vector<unsigned char> Lire(const std::string& chemin) const {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path dossier_;
};

// Minor and revision are joined as they stand, without padding: 1, 0, 16 gives 1.016. The text
// therefore does not identify a version: 1.1.13 and 1.11.3 would both read 1.113. The build number
// never appears, as the row with 9 shows.
TEST(TexteVersion, MineurEtRevisionSansSeparateur) {
    const struct {
        std::uint32_t Majeur, Mineur, Revision, Construction;
        const char* Attendu;
    } cas[] = {
        {1, 0, 2, 0, "1.02"},   {1, 10, 0, 0, "1.100"},
        {1, 0, 16, 0, "1.016"}, {2, 1, 13, 0, "2.113"},
        {0, 0, 0, 9, "0.00"},   {65535, 65535, 65535, 65535, "65535.6553565535"},
    };
    for (const auto& c : cas) {
        // Two numbers to a word, the first in the high half: 2, 1, 13, 7 becomes 0x00020001 and
        // 0x000D0007. 65535 is the most that a half can hold.
        const TMotsVersion mots{c.Majeur << 16 | c.Mineur, c.Revision << 16 | c.Construction};
        EXPECT_EQ(TexteVersion(mots), c.Attendu) << c.Attendu;
    }
}

TEST_F(LectureVersion, ExecutablesConstruits) {
    EXPECT_EQ(VersionFichier(AMAROVELIS_PROGRAMME), AMAROVELIS_VERSION_PROGRAMME);
    const struct {
        const char* Programme;
        const char* Attendu;
    } cas[] = {
        {"programme_1_0_2_0", "1.02"},   {"programme_1_10_0_0", "1.100"},
        {"programme_1_0_16_0", "1.016"}, {"programme_2_1_13_7", "2.113"},
        {"programme_sans_version", ""},
    };
    // An executable without version words gives an empty text, not an error.
    for (const auto& c : cas) {
        EXPECT_EQ(VersionFichier(kDossierProgrammes + "/" + c.Programme), c.Attendu) << c.Programme;
    }
    const std::optional<TMotsVersion> mots =
        LireMotsVersion(kDossierProgrammes + "/programme_2_1_13_7");
    ASSERT_TRUE(mots);
    // The text leaves the build number out, so it is read from the low half of the second word.
    EXPECT_EQ((*mots)[1] & 0xFFFFu, 7u) << "the build number is stored too";
}

TEST_F(LectureVersion, ChaqueClasseEtOrdreDesOctets) {
    // The words differ from each other and from their own bytes reversed, so a swapped order
    // shows: 0x0001000A read backwards would be 0x0A000100.
    const TMotsVersion mots{0x0001000Au, 0x00030004u};
    for (bool classe64 : {false, true}) {
        for (bool grosBoutiste : {false, true}) {
            const TElfMinimal elf(classe64, grosBoutiste, mots);
            const std::string nom = std::to_string(classe64) + std::to_string(grosBoutiste);
            EXPECT_EQ(LireMotsVersion(elf.Enregistrer(Chemin(nom))), mots)
                << "64 bits " << classe64 << ", big-endian " << grosBoutiste;
        }
    }
}

TEST_F(LectureVersion, ProgrammeTronque) {
    const std::vector<unsigned char> entier = Lire(AMAROVELIS_PROGRAMME);
    // Makes sure that half the file still reaches well past the ELF header, so that cut tests
    // something other than the short ones.
    ASSERT_GT(entier.size(), 4096u);
    // The section headers lie at the end of the file: any cut loses them.
    for (std::size_t taille : {std::size_t{0}, std::size_t{3}, std::size_t{16}, std::size_t{63},
                               entier.size() / 2, entier.size() - 1}) {
        const std::vector<unsigned char> debut(entier.begin(),
                                               entier.begin() + static_cast<long>(taille));
        EXPECT_EQ(VersionFichier(Ecrire("tronque", debut)), "") << taille << " bytes";
    }
}

TEST_F(LectureVersion, FichiersEtrangers) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 hasard(11);
    std::vector<unsigned char> bruit(70000);
    for (auto& o : bruit) {
        o = static_cast<unsigned char>(hasard());
    }
    EXPECT_EQ(VersionFichier(Ecrire("bruit", bruit)), "");
    // The magic number followed by noise.
    bruit[0] = 0x7F, bruit[1] = 'E', bruit[2] = 'L', bruit[3] = 'F', bruit[4] = 2, bruit[5] = 1;
    // Bytes 4 and 5 announce a 64-bit little-endian file, so the reader gets past the
    // identification and has to check offsets and counts that are noise.
    EXPECT_EQ(VersionFichier(Ecrire("bruit-elf", bruit)), "");
    EXPECT_EQ(VersionFichier(Ecrire("texte", {'#', '!', '/', 'b', 'i', 'n'})), "");
    EXPECT_EQ(VersionFichier(Chemin("absent")), "");
    EXPECT_EQ(VersionFichier(dossier_.string()), "");
    // A named pipe would block a reader that opened it.
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    EXPECT_EQ(VersionFichier(Chemin("tube")), "");
}

// Each field of the file that gives a place or a count, made to point outside
// the file or to the wrong thing: no version, and no read outside the file.
TEST_F(LectureVersion, ChampsEndommages) {
    using TDommage = std::function<void(TElfMinimal&)>;
    // Fits in 32 bits, so it can be written to the fields of both classes. It is also close enough
    // to the top that adding a small size in 32 bits would wrap: 0xFFFFFFF0 + 0x20 gives 0x10.
    const std::uint64_t enorme = 0xFFFFFFF0u;
    // Section 1 holds the names and section 2 the version words, which take 8 bytes; a size of 7
    // is thus the longest that is too short.
    const struct {
        const char* Quoi;
        TDommage Dommage;
    } cas[] = {
        {"classe inconnue", [](TElfMinimal& e) { e.Octets[EI_CLASS] = 7; }},
        {"ordre inconnu", [](TElfMinimal& e) { e.Octets[EI_DATA] = 0; }},
        {"table hors du fichier",
         [&](TElfMinimal& e) { e.Ecrire(e.PlaceShoff, enorme, e.TailleMot()); }},
        {"table absente", [](TElfMinimal& e) { e.Ecrire(e.PlaceShoff, 0, e.TailleMot()); }},
        {"table qui deborde du fichier", [](TElfMinimal& e) { e.Ecrire(e.PlaceShnum, 0xFEFF, 2); }},
        {"entrees trop petites", [](TElfMinimal& e) { e.Ecrire(e.PlaceShentsize, 8, 2); }},
        {"noms hors de la table", [](TElfMinimal& e) { e.Ecrire(e.PlaceShstrndx, 3, 2); }},
        {"compte etendu absurde",
         [&](TElfMinimal& e) {
             // In ELF, a count of 0 in the header means that the real one is in the size field of
             // section 0, so both fields have to be changed.
             e.Ecrire(e.PlaceShnum, 0, 2);
             e.Ecrire(e.PlaceChampSection(0, "size"), enorme, e.TailleMot());
         }},
        {"noms hors du fichier",
         [&](TElfMinimal& e) {
             e.Ecrire(e.PlaceChampSection(1, "offset"), enorme, e.TailleMot());
         }},
        {"nom au-dela des noms",
         [](TElfMinimal& e) { e.Ecrire(e.PlaceChampSection(2, "name"), 0x7FFFFFFF, 4); }},
        {"nom coupe en fin de table",
         [&](TElfMinimal& e) { e.Ecrire(e.PlaceChampSection(1, "size"), 20, e.TailleMot()); }},
        {"mots hors du fichier",
         [&](TElfMinimal& e) {
             e.Ecrire(e.PlaceChampSection(2, "offset"), enorme, e.TailleMot());
         }},
        {"section trop courte",
         [&](TElfMinimal& e) { e.Ecrire(e.PlaceChampSection(2, "size"), 7, e.TailleMot()); }},
        {"section sans contenu",
         [](TElfMinimal& e) { e.Ecrire(e.PlaceChampSection(2, "type"), SHT_NOBITS, 4); }},
        {"nom different", [](TElfMinimal& e) { e.Ecrire(e.PlaceChampSection(2, "name"), 1, 4); }},
    };
    for (bool classe64 : {false, true}) {
        for (const auto& c : cas) {
            // Built afresh for each case so that damage does not add up. The byte order is tied to
            // the class, 32-bit big-endian and 64-bit little-endian, which covers both orders in
            // two passes instead of four.
            TElfMinimal elf(classe64, !classe64, {0x00010000u, 0x00020000u});
            // The intact file must read well first; otherwise the empty text after the damage
            // would prove nothing.
            ASSERT_EQ(VersionFichier(elf.Enregistrer(Chemin("sain"))), "1.02");
            c.Dommage(elf);
            EXPECT_EQ(VersionFichier(elf.Enregistrer(Chemin("abime"))), "")
                << c.Quoi << (classe64 ? " (64 bits)" : " (32 bits)");
        }
    }
}

}  // namespace
}  // namespace amarovelis
