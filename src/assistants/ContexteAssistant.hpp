// What an assistant dialog needs of the main window: the grid to read, the
// session's clue commands (placing proposals as the user's own "Oui" and "Non"
// would, keeping a clue in the notebook), the board preview and the message
// boxes. The main window implements it; tests fake it.
#pragma once

#include <optional>
#include <vector>

#include "Apercu.hpp"
#include "DocGrille.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Proposition.hpp"

namespace amarovelis {

class IDialogues;

class IContexteAssistant {
  public:
    virtual ~IContexteAssistant() = default;

    virtual const TDocGrille& Document() const = 0;

    // Places the proposals in order through the session's "Oui" and "Non"
    // commands with the ticked rules, as one command; each sees the marks of
    // the earlier ones. With a clue, the clue joins the notebook and the
    // moves record it as their reason. A full journal is reported once per
    // call. Gives back what the follow-up search lists on the new board.
    virtual indices::TResultatPlacement PlacerPropositions(
        const std::vector<indices::TProposition>& propositions,
        const std::optional<indices::TIndiceGrille>& indice,
        const indices::TSuitePlacement& suite) = 0;

    // "Retenir": the clue joins the notebook, nothing is placed.
    virtual void RetenirIndice(const indices::TIndiceGrille& indice) = 0;

    // Outlines cells over the board view; an empty preview removes it.
    virtual void MontrerApercu(const TApercu& apercu) = 0;

    virtual IDialogues& Dialogues() = 0;
};

}  // namespace amarovelis
