// Helpers shared by the core tests: small grids, a compact notation for
// boards and moves, and temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Zones.hpp"

namespace amarovelis {
class TPartie;
}

namespace amarovelis::essais {

// Gives a session the commands of a text, separated by blanks: "O123",
// "N611", "B123" mark a cell (no rule); "Z" undo, "E" erase, "R" redo; "H"
// a hypothesis, "A" abandon it, "G" keep it.
void JouerCommandes(TPartie& partie, std::string_view commandes);

// A grid as "&Nouveau" leaves it once drawn: names, blank cells, no move.
TDocGrille NouvelleGrille();

// "E" then the category and element numbers: "E23".
std::string NomElement(int r, int e);

// Every field holds a text that names it, so a slot written at the wrong
// place shows which one moved.
TDocGrille GrilleEtiquetee();

// A cell written as its zone, row and column digits: "123" is Z1, row 2, column 3.
TCellule Cellule(std::string_view zlc);

// Rule letters as the settings keys name them: "A", "B", "C" in any mix.
TRegles Regles(std::string_view lettres);

// Places marks one by one as moves, without rules. Tokens are a cell then a
// mark, separated by blanks: "123O 224N".
void PoserMarques(TDocGrille& doc, std::string_view marques);

// The cells that are not blank, in board order, in the notation above.
std::string DecrirePlateau(const TDocGrille& doc);

// The journal entries from slot `depuis` to the last move, separated by blanks.
std::string CoupsDepuis(const TDocGrille& doc, int depuis);

// The cell that pairs element ea of category ra with element eb of category
// rb, from a zone table written out here so that it checks the core's own.
TCellule CellulePaire(int ra, int ea, int rb, int eb);

std::string EcrireCellule(const TCellule& cellule);

// Appends mot to texte, after separateur unless texte is empty.
void AjouterMot(std::string& texte, std::string_view mot, std::string_view separateur = " ");

// The marks that the journal's moves give from blank cells, read only from
// the new mark of each move; what the board must show after any command.
using TPlateau = decltype(TDocGrille::Cases);
TPlateau MarquesDuJournal(const TDocGrille& doc);

// A fresh folder under the system's temporary folder, removed with its
// content (permissions restored first) at the end of the test.
class TDossierTemporaire {
  public:
    TDossierTemporaire();
    ~TDossierTemporaire();
    TDossierTemporaire(const TDossierTemporaire&) = delete;
    TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;
    const std::filesystem::path& chemin() const { return chemin_; }
    std::string operator/(std::string_view nom) const { return (chemin_ / nom).string(); }

  private:
    std::filesystem::path chemin_;
};

std::vector<std::uint8_t> LireOctets(const std::filesystem::path& chemin);
void EcrireOctets(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets);

// Success when the action throws ErreurFichier with these words in its text.
::testing::AssertionResult EchoueAvec(const std::function<void()>& action, std::string_view mots);

// Runs the body in a child process and fails the test if the child fails a
// check, dies from a signal or exits with another status than 0. With
// sansPrivileges, a superuser child first becomes the user "nobody":
// permission bits do not stop the superuser, so a test of denied access runs
// that way. The body must not reach files only the superuser can read.
void DansUnProcessus(const std::function<void()>& corps, bool sansPrivileges = false);

}  // namespace amarovelis::essais
