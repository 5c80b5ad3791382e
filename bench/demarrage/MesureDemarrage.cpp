// Start-up of the program beside two yardsticks of the same size, on a
// private Xvfb screen: a window showing a label alone, and one showing what
// any first picture needs of the toolkit, a label and a push button with the
// style's standard icon. Seven rounds of alternating starts, the time from
// exec to the main window mapped and the resident memory 0.5 s later, with
// the medians and the program's ratios to each yardstick. Figures are
// printed, never asserted.
//
// Usage: amarovelis_demarrage [PROGRAMME FENETRE_REFERENCE]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ServeurX.hpp"

namespace {

using namespace std::chrono_literals;

constexpr int kDemarrages = 7;

struct TMesure {
    double Millisecondes = 0;
    double MegaOctets = 0;
    int Largeur = 0;
    int Hauteur = 0;
};

// Resident memory of a live process, in MiB.
double MemoireResidente(pid_t pid) {
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(etat, ligne);) {
        if (ligne.rfind("VmRSS:", 0) == 0) {
            return std::stod(ligne.substr(6)) / 1024.0;
        }
    }
    throw std::runtime_error("VmRSS introuvable");
}

// The child's environment: the private screen, the X platform whatever the
// caller set, and a home folder of its own so that the program's data folder
// and settings stay out of the person's.
void PreparerEnfant(const std::string& affichage, const std::string& maison) {
    setenv("DISPLAY", affichage.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("HOME", maison.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", maison.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
}

TMesure Mesurer(amarovelis::TServeurX& serveur, const std::vector<std::string>& commande,
                const std::string& maison) {
    std::vector<char*> arguments;
    for (const std::string& a : commande) {
        arguments.push_back(const_cast<char*>(a.c_str()));
    }
    arguments.push_back(nullptr);
    // The child must not write out what this process has yet to print.
    std::fflush(stdout);
    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        PreparerEnfant(serveur.Affichage(), maison);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    const auto fenetre = serveur.AttendreFenetre(pid, 30s);
    TMesure mesure;
    if (fenetre) {
        std::this_thread::sleep_until(fenetre->Instant + 500ms);
        mesure = {std::chrono::duration<double, std::milli>(fenetre->Instant - debut).count(),
                  MemoireResidente(pid), fenetre->Largeur, fenetre->Hauteur};
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!fenetre) {
        throw std::runtime_error(commande[0] + " : aucune fenêtre en 30 s");
    }
    return mesure;
}

double Mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

struct TSujet {
    const char* Nom;
    std::vector<std::string> Commande;
    std::vector<double> Temps;
    std::vector<double> Memoire;
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::string programme = argc > 2 ? argv[1] : AMAROVELIS_PROGRAMME;
    const std::string reference = argc > 2 ? argv[2] : AMAROVELIS_FENETRE_REFERENCE;
    try {
        char modele[] = "/tmp/amarovelis-demarrage.XXXXXX";
        const char* maison = mkdtemp(modele);
        if (maison == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        amarovelis::TServeurX serveur;
        // A first start of each, not counted: the files in the cache, the
        // data folder made, and the program's window size for the yardsticks.
        const TMesure essai = Mesurer(serveur, {programme}, maison);
        const std::string largeur = std::to_string(essai.Largeur);
        const std::string hauteur = std::to_string(essai.Hauteur);
        std::vector<TSujet> sujets = {
            {"programme", {programme}, {}, {}},
            {"étiquette", {reference, "etiquette", largeur, hauteur}, {}, {}},
            {"étiquette+bouton", {reference, "bouton", largeur, hauteur}, {}, {}},
        };
        for (std::size_t k = 1; k < sujets.size(); ++k) {
            Mesurer(serveur, sujets[k].Commande, maison);
        }

        std::printf("Fenêtre %d x %d, %d tours de démarrages alternés sous Xvfb %s\n",
                    essai.Largeur, essai.Hauteur, kDemarrages, serveur.Affichage().c_str());
        std::printf("%-3s", "n");
        for (const TSujet& sujet : sujets) {
            std::printf(" %20s ms %6s", sujet.Nom, "Mo");
        }
        std::printf("\n");
        for (int i = 0; i < kDemarrages; ++i) {
            std::printf("%-3d", i + 1);
            for (TSujet& sujet : sujets) {
                const TMesure m = Mesurer(serveur, sujet.Commande, maison);
                sujet.Temps.push_back(m.Millisecondes);
                sujet.Memoire.push_back(m.MegaOctets);
                std::printf(" %23.1f %6.1f", m.Millisecondes, m.MegaOctets);
            }
            std::printf("\n");
        }
        std::printf("Médianes :");
        for (const TSujet& sujet : sujets) {
            std::printf(" %s %.1f ms %.1f Mo;", sujet.Nom, Mediane(sujet.Temps),
                        Mediane(sujet.Memoire));
        }
        std::printf("\n");
        const double tp = Mediane(sujets[0].Temps);
        const double mp = Mediane(sujets[0].Memoire);
        for (std::size_t k = 1; k < sujets.size(); ++k) {
            std::printf(
                "Rapports à la fenêtre %s : temps %.2f x, mémoire %.2f x (objectif <= "
                "1.30)\n",
                sujets[k].Nom, tp / Mediane(sujets[k].Temps), mp / Mediane(sujets[k].Memoire));
        }
        std::system(("rm -rf '" + std::string(maison) + "'").c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "amarovelis_demarrage : %s\n", e.what());
        return 1;
    }
    return 0;
}
