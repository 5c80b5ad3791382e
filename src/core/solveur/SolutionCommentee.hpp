// The commented solution: the solving as a magazine prints it at the back.
// Only the key steps (those the rules do not give) are told, each with what
// the rules then draw from it summed in one clause; a hypothesis is a short
// paragraph. Plain French text, UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Etapes.hpp"
#include "solveur/Resolution.hpp"

namespace amarovelis::solveur {

struct TParagrapheCommente {
    // One line, without its line break.
    std::string Texte;
    // The key steps it tells, as indexes into the resolution's steps, in order.
    std::vector<std::size_t> Etapes;
    bool Hypothese = false;
};

struct TSolutionCommentee {
    std::vector<TParagrapheCommente> Paragraphes;
    // How the solving ended: the last paragraph gives the solution (Resolu)
    // or says why it stopped.
    TIssueEtape Fin = TIssueEtape::Bloque;
};

// Comments the steps of a resolution made without automatic rules (each
// rule's mark a step of its own) on a board named as noms; fin is the board
// it ended on. The steps' own sentences are used as they stand.
TSolutionCommentee Commenter(const TDocGrille& noms, const TResolution& resolution,
                             const TDocGrille& fin);

// Solves a copy of the grid's board with the clues given, without automatic
// rules, and comments it; the clues are named by their notebook numbers.
TSolutionCommentee SolutionCommentee(const TDocGrille& doc,
                                     const indices::TIndicesRetenus& retenus);

// The paragraphs as text: one a line, a blank line around each hypothesis
// and before the solution; the text ends with a line break.
std::string TexteCommente(const TSolutionCommentee& solution);

// The lines that carry text, blank ones left out.
int NombreLignes(const TSolutionCommentee& solution);

}  // namespace amarovelis::solveur
