// The file layer under the grid files: only regular files are read or
// replaced, a save that dies leaves nothing behind, owners are kept and
// every failure speaks French.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Aides.hpp"
#include "ErreurSysteme.hpp"
#include "FichierSysteme.hpp"
#include "FichierTemporaire.hpp"

namespace amarovelis {
namespace {

using essais::EchoueAvec;
using essais::TDossierTemporaire;
namespace fs = std::filesystem;

const std::string kAncien = "ancien contenu";

// The name and kind of every entry of a folder, links not followed.
std::map<std::string, fs::file_type> Inventaire(const fs::path& dossier) {
    std::map<std::string, fs::file_type> entrees;
    for (const auto& entree : fs::directory_iterator(dossier)) {
        entrees[entree.path().filename()] = entree.symlink_status().type();
    }
    return entrees;
}

void CreerSocket(const std::string& nom) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    nom.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);
}

// A folder with one thing of each kind that is not a regular file, and a
// regular file "grille.GRD" that must survive.
class FichiersSpeciaux : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkfifo((dossier_ / "tube.GRD").c_str(), 0644), 0);
        fs::create_symlink(dossier_ / "tube.GRD", dossier_ / "vers-tube.GRD");
        CreerSocket(dossier_ / "prise.GRD");
        fs::create_symlink("boucle-b.GRD", dossier_ / "boucle-a.GRD");
        fs::create_symlink("boucle-a.GRD", dossier_ / "boucle-b.GRD");
        fs::create_directory(dossier_ / "dossier.GRD");
        essais::EcrireOctets(dossier_ / "grille.GRD", {kAncien.begin(), kAncien.end()});
        // A device node of its own, where the system lets the tests make one:
        // the null device, as a link to /dev/null would reach it.
        peripherique_ = ::mknod((dossier_ / "nul.GRD").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    struct TCas {
        const char* Nom;
        const char* Mots;
    };
    std::vector<TCas> Cas() const {
        std::vector<TCas> cas = {
            {"tube.GRD", "C'est un tube nommé, pas un fichier ordinaire"},
            {"vers-tube.GRD", "C'est un tube nommé"},
            {"prise.GRD", "C'est une socket"},
            {"boucle-a.GRD", "boucle de liens"},
            {"dossier.GRD", "C'est un dossier"},
            {"manque/grille.GRD", "Fichier introuvable"},
        };
        if (peripherique_) {
            cas.push_back({"nul.GRD", "C'est un périphérique en mode caractère"});
        }
        return cas;
    }
    TDossierTemporaire dossier_;
    bool peripherique_ = false;
};

// Refused at once: reading a pipe with no writer would wait forever.
TEST_F(FichiersSpeciaux, LectureRefuseeSansAttendre) {
    const auto avant = Inventaire(dossier_.chemin());
    for (const TCas& c : Cas()) {
        EXPECT_TRUE(EchoueAvec([&] { LireFichier(dossier_ / c.Nom); }, c.Mots)) << c.Nom;
    }
    EXPECT_EQ(Inventaire(dossier_.chemin()), avant);
}

TEST_F(FichiersSpeciaux, EcritureRefuseeSansRienChanger) {
    const auto avant = Inventaire(dossier_.chemin());
    for (const TCas& c : Cas()) {
        EXPECT_TRUE(
            EchoueAvec([&] { EcrireFichierAtomiquement(dossier_ / c.Nom, "nouveau"); }, c.Mots))
            << c.Nom;
    }
    EXPECT_EQ(Inventaire(dossier_.chemin()), avant);
    EXPECT_EQ(LireFichier(dossier_ / "grille.GRD"), kAncien);
}

// A link to no file yet: the save creates the file the link names, as an
// editor would, and the link stays a link.
TEST(FichierSysteme, LienPendantCreeSaCible) {
    TDossierTemporaire dossier;
    fs::create_symlink("cible.GRD", dossier / "lien.GRD");
    EcrireFichierAtomiquement(dossier / "lien.GRD", "contenu");
    EXPECT_TRUE(fs::is_symlink(dossier / "lien.GRD"));
    EXPECT_EQ(LireFichier(dossier / "cible.GRD"), "contenu");
}

TEST(FichierSysteme, ErreursSystemeEnFrancais) {
    const std::pair<int, const char*> cas[] = {
        {EFBIG, "Fichier trop volumineux"},
        {ENAMETOOLONG, "Nom de fichier trop long"},
        {ENOSPC, "Disque plein"},
        {EDQUOT, "Quota de disque dépassé"},
        {EROFS, "Système de fichiers en lecture seule"},
        {EACCES, "Accès refusé"},
        {EPERM, "Accès refusé"},
        {ENOENT, "Fichier introuvable"},
        {ENOTDIR, "Un élément du chemin n'est pas un dossier"},
        {EISDIR, "C'est un dossier, pas un fichier"},
        {ELOOP, "Trop de liens symboliques, ou une boucle de liens"},
        {EMLINK, "Trop de liens"},
        {EIO, "Erreur d'entrée/sortie"},
        {EXDEV, "Lien impossible entre deux systèmes de fichiers"},
        {EINVAL, "Argument invalide"},
        {EBADF, "Descripteur de fichier fermé ou invalide"},
    };
    for (const auto& [erreur, mots] : cas) {
        EXPECT_EQ(DecrireErreurSysteme(erreur), mots) << erreur;
    }
    // Every number the C library knows has its words, without the number.
    for (int erreur = 1; erreur < 4096; ++erreur) {
        const std::string systeme = std::strerror(erreur);
        if (systeme.starts_with("Unknown error")) {
            continue;
        }
        const std::string mots = DecrireErreurSysteme(erreur);
        EXPECT_EQ(mots.find_first_of("0123456789"), std::string::npos) << erreur << " " << mots;
        EXPECT_FALSE(mots.empty()) << erreur;
    }
    EXPECT_EQ(DecrireErreurSysteme(4000), "Erreur du système inconnue (numéro 4000)");
}

// Stops the child at its first entry into one of these system calls and
// kills it there. False if the child ended without making any of them.
bool TuerAuPremierAppel(pid_t enfant, const std::vector<long>& appels) {
    int statut = 0;
    ::waitpid(enfant, &statut, 0);  // the child's own SIGSTOP
    ::ptrace(PTRACE_SETOPTIONS, enfant, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    while (::ptrace(PTRACE_SYSCALL, enfant, 0, 0) == 0 && ::waitpid(enfant, &statut, 0) == enfant) {
        if (!WIFSTOPPED(statut)) {
            return false;
        }
        if (WSTOPSIG(statut) != (SIGTRAP | 0x80)) {
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, enfant, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY &&
            std::find(appels.begin(), appels.end(), static_cast<long>(info.entry.nr)) !=
                appels.end()) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, &statut, 0);
            return true;
        }
    }
    return false;
}

// A save of new bytes over nom in a child process, killed at its first call
// of one of appels; true when it was.
bool SauvegardeTuee(const std::string& nom, const std::vector<long>& appels) {
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        return false;
    }
    if (enfant == 0) {
        ::ptrace(PTRACE_TRACEME, 0, 0, 0);
        ::raise(SIGSTOP);
        EcrireFichierAtomiquement(nom, std::string(6243, 'n'));
        ::_exit(0);
    }
    return TuerAuPremierAppel(enfant, appels);
}

// A save killed while it writes, syncs, or just before the new file takes
// its name, leaves the old file whole and nothing else in the folder.
TEST(FichierSysteme, SauvegardeTueeNeLaisseQueLAncienFichier) {
    const std::pair<const char*, std::vector<long>> points[] = {
        {"écriture", {SYS_write}},
        {"synchronisation", {SYS_fsync}},
        {"avant le nom", {SYS_linkat, SYS_rename, SYS_renameat, SYS_renameat2}},
    };
    for (const auto& [moment, appels] : points) {
        SCOPED_TRACE(moment);
        TDossierTemporaire dossier;
        const std::string nom = dossier / "grille.GRD";
        EcrireFichierAtomiquement(nom, kAncien);
        EXPECT_TRUE(SauvegardeTuee(nom, appels));
        EXPECT_EQ(LireFichier(nom), kAncien);
        EXPECT_EQ(Inventaire(dossier.chemin()),
                  (std::map<std::string, fs::file_type>{{"grille.GRD", fs::file_type::regular}}));
    }
}

// A save killed once its temporary file has its hidden name leaves that
// file beside the grid; the next save in the folder removes it, but never a
// file a running program holds locked, nor a file of another name.
TEST(FichierSysteme, SauvegardeSuivanteRetireLesRestes) {
    TDossierTemporaire dossier;
    const std::string nom = dossier / "grille.GRD";
    EcrireFichierAtomiquement(nom, kAncien);
    ASSERT_TRUE(SauvegardeTuee(nom, {SYS_rename, SYS_renameat, SYS_renameat2}));
    EXPECT_EQ(Inventaire(dossier.chemin()).size(), 2u);

    std::map<std::string, fs::file_type> restent = {{"grille.GRD", fs::file_type::regular}};
    for (const char* autre : {".amarovelis-abc12", ".amarovelis-abc1234", ".amarovelis-ab_123",
                              "amarovelis-abc123", ".amarovelis-Tenu42"}) {
        // Written plainly: a save would already clean the folder.
        std::ofstream(dossier / autre) << "autre";
        restent[autre] = fs::file_type::regular;
    }
    fs::create_directory(dossier / ".amarovelis-Dossie");
    restent[".amarovelis-Dossie"] = fs::file_type::directory;
    const int tenu = ::open((dossier / ".amarovelis-Tenu42").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
    EcrireFichierAtomiquement(nom, "nouveau");
    EXPECT_EQ(Inventaire(dossier.chemin()), restent);
    EXPECT_EQ(LireFichier(nom), "nouveau");

    ::close(tenu);
    EcrireFichierAtomiquement(nom, "encore");
    restent.erase(".amarovelis-Tenu42");
    EXPECT_EQ(Inventaire(dossier.chemin()), restent);
}

// The temporary file is locked from its creation: a cleaning by another
// program never takes a save's file from under it.
TEST(FichierSysteme, FichierTemporaireVerrouilleTantQuIlExiste) {
    TDossierTemporaire dossier;
    TFichierTemporaire temporaire;
    ASSERT_EQ(temporaire.Creer(dossier / ""), 0);
    // Another open file description, as another program would have.
    const std::string parDescripteur = "/proc/self/fd/" + std::to_string(temporaire.fd());
    const int autre = ::open(parDescripteur.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(autre, 0);
    EXPECT_NE(::flock(autre, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(autre);
}

// As the superuser, a file given to another user keeps that user and group
// (and its mode); as anyone else, the owner's own file keeps them.
TEST(FichierSysteme, SauvegardeGardeProprietaireGroupeEtMode) {
    TDossierTemporaire dossier;
    const std::string nom = dossier / "grille.GRD";
    EcrireFichierAtomiquement(nom, kAncien);
    const bool root = ::geteuid() == 0;
    const uid_t proprietaire = root ? 65534 : ::geteuid();
    const gid_t groupe = root ? 65534 : ::getegid();
    ASSERT_EQ(::chown(nom.c_str(), proprietaire, groupe), 0);
    ASSERT_EQ(::chmod(nom.c_str(), 0640), 0);
    EcrireFichierAtomiquement(nom, "nouveau");
    struct stat etat {};
    ASSERT_EQ(::stat(nom.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, proprietaire);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(LireFichier(nom), "nouveau");
}

// The identity taken when the file is read or saved tells whether another
// program changed it since.
TEST(FichierSysteme, ChangementParUnAutreProgramme) {
    TDossierTemporaire dossier;
    const std::string nom = dossier / "grille.GRD";
    EXPECT_FALSE(IdentiteFichier(nom));
    EXPECT_FALSE(FichierChangeDepuis(nom, std::nullopt));
    const TIdentiteFichier ecrite = EcrireFichierAtomiquement(nom, kAncien);
    EXPECT_EQ(IdentiteFichier(nom), ecrite);
    EXPECT_FALSE(FichierChangeDepuis(nom, ecrite));
    TIdentiteFichier lue;
    LireFichier(nom, 100, &lue);
    EXPECT_EQ(lue, ecrite);

    // Replaced by another save; written over in place (a longer text, since
    // within one tick of the clock the time alone may not tell).
    EcrireFichierAtomiquement(nom, kAncien);
    EXPECT_TRUE(FichierChangeDepuis(nom, ecrite));
    LireFichier(nom, 100, &lue);
    const std::string plusLong = kAncien + " et plus";
    essais::EcrireOctets(nom, {plusLong.begin(), plusLong.end()});
    EXPECT_TRUE(FichierChangeDepuis(nom, lue));
    // Created where there was none; removed is no change to protect.
    EXPECT_TRUE(FichierChangeDepuis(nom, std::nullopt));
    fs::remove(nom);
    EXPECT_FALSE(FichierChangeDepuis(nom, lue));
}

}  // namespace
}  // namespace amarovelis
