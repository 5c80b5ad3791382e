// What an assistant dialog needs of the main window: the grid to read, a way
// to place its findings as the user's own "Oui" and "Non" would, the board
// preview and the message boxes. The main window implements it; tests fake it.
#pragma once

#include <optional>
#include <vector>

#include "Apercu.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"

namespace amarovelis {

class IDialogues;

class IContexteAssistant {
  public:
    virtual ~IContexteAssistant() = default;

    virtual const TDocGrille& Document() const = 0;

    // Places the pairs in order through the main window's "Oui" and "Non"
    // commands with the ticked rules; each pair sees the marks of the earlier
    // ones. A full journal is reported once per call.
    virtual void PlacerPaires(const std::vector<TPaireMarquee>& paires) = 0;

    // The same, and the clue that the pairs come from joins the grid's
    // notebook, each move recording it as its reason.
    virtual void PlacerIndice(const std::vector<TPaireMarquee>& paires,
                              const indices::TIndiceGrille& indice) = 0;

    // Places an assistant's list as one command of the session, as its pairs
    // would be placed, then runs the follow-up search on the new board and
    // gives back its list and, when it lists anything, the warning to show.
    // With a clue, the clue joins the grid's notebook.
    virtual indices::TResultatPlacement PlacerListe(
        const std::vector<TTrouvaille>& liste, const indices::TSuitePlacement& suite,
        const std::optional<indices::TIndiceGrille>& indice) = 0;

    // Outlines cells over the board view; an empty preview removes it.
    virtual void MontrerApercu(const TApercu& apercu) = 0;

    virtual IDialogues& Dialogues() = 0;
};

}  // namespace amarovelis
