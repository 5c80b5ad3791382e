// The commands of amarovelis-grd. Each returns the exit status; results
// go to standard output, errors and warnings to standard error.
#pragma once

#include <string>
#include <string_view>

#include "Arguments.hpp"
#include "MoteursDisponibles.hpp"
#include "Partie.hpp"

namespace amarovelis {
struct TRegles;
}  // namespace amarovelis

namespace amarovelis::outil {

constexpr int kReussite = 0;
constexpr int kEchec = 1;  // bad input, or a file that could not be read or written
constexpr int kUsage = 2;
// play: the grid is saved, but a command was refused: a move for lack of room
// in the journal, or a hypothesis line with nothing to act on.
constexpr int kCommandeRefusee = 3;

// A grid file opened as the main window opens it: the same session command.
// Throws ErreurFichier.
TPartie OuvrirGrille(const std::string& fichier);

// True when the engine works on the grid's shape; else its reason told on
// standard error, and the command must end with kEchec.
bool MoteurPresent(TMoteur moteur, const TDocGrille& doc);

int ExecuterShow(const std::string& fichier);
// The grid's clue notebook, a line a clue.
int ExecuterIndices(const std::string& fichier);
int ExecuterJson(const std::string& fichier);
// The output's suffix says the format: ".grille", or else ".GRD".
int ExecuterCreate(const std::string& entree, const std::string& sortie);
// The grid rewritten in the format of the output's suffix, with its journal,
// notebook, reasons and save points.
int ExecuterConvertir(const std::string& entree, const std::string& sortie);
// Needs a QGuiApplication, for the fonts.
int ExecuterRender(const std::string& fichier, const std::string& sortie);
// The printout's two pages as a PDF file, and with solution the commented
// solution's page(s) after them. Needs a QGuiApplication.
int ExecuterPdf(const std::string& fichier, const std::string& sortie, bool solution = false);
// "Vérifier la grille" and "Indice suivant" on the notebook's ticked clues
// (CommandesSolveur.cpp): 0 whenever the answer was given, whatever it is.
int ExecuterVerifier(const std::string& fichier);
int ExecuterIndice(const std::string& fichier, bool json = false);
// The steps from the board to the end, nothing saved; or, commentee, the
// commented solution.
int ExecuterResoudre(const std::string& fichier, bool json = false, bool commentee = false);
// The script is the text read from standard input.
int ExecuterPlay(const std::string& fichier, const std::string& sortie, const TRegles& regles,
                 std::string_view script);

// "generer" (CommandeGenerer.cpp).
int ExecuterListeThemes();
int ExecuterGenerer(const TOptionsGenerer& options, const std::string& sortie);

void SignalerErreur(std::string_view message);

}  // namespace amarovelis::outil
