// Solving to the end: the next steps applied one after the other, each mark
// placed as the "Oui" or "Non" command places it, rules included.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::solveur {

struct TResolution {
    // The steps applied, in order.
    std::vector<TEtape> Etapes;
    // How it ended: Resolu, Bloque or Contradiction (never Etape).
    TIssueEtape Fin = TIssueEtape::Bloque;
    std::string Message;
    // A step's mark was refused: the journal has no room left.
    bool JournalPlein = false;
};

// The "Oui" or "Non" command of the step's cell, on the marker given.
void AppliquerEtape(TMarqueur& marqueur, const TEtape& etape);

// Applies the next steps to the document until it is solved or no step is left.
TResolution Resoudre(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices,
                     const TRegles& regles);

// The same for clues known to fix that one solution (a puzzle being made):
// the same steps, found without searching for the solution at each.
// continuer, when given, is told each step once applied; false stops the
// solving there (Fin is then Bloque, without a message). partages, when
// given, lends and takes the clues' placements. preuves: whether the steps
// are certified (see EtapeSuivante).
TResolution Resoudre(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices,
                     const TRegles& regles, const TSolution& solution,
                     const std::function<bool(const TEtape&)>& continuer = {},
                     TPlacementsPartages* partages = nullptr,
                     TPreuves preuves = TPreuves::Certifiees);

// The same on a marker the caller holds, so that a session runs it as one command.
TResolution Resoudre(TMarqueur& marqueur, const TDocGrille& doc,
                     const std::vector<indices::TIndiceGrille>& indices);

}  // namespace amarovelis::solveur
