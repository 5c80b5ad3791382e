// "Vérifier la grille" and "Indice suivant" as text: what the window's boxes
// and amarovelis-grd show, clues named by their notebook numbers.
#pragma once

#include <string>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::solveur {

// The check's message, then the conflicting clues (« Indices en conflit : »,
// "  3. sentence" each) or the cells on which two solutions differ
// (« Cases qui diffèrent : », "  Z1 2 3 : Bruno ‡ Zèbre" each). UTF-8,
// lines ended by '\n'.
std::string RapportVerification(const TDocGrille& doc, const TVerification& verification,
                                const indices::TIndicesRetenus& retenus);

// "Z1 2 3 N", how the companion names a step's mark.
std::string NomMarque(const TCellule& cellule, TMarque marque);

// A step as one line: its mark, then its sentence; otherwise the message.
std::string RapportEtape(const TResultatEtape& resultat);

}  // namespace amarovelis::solveur
