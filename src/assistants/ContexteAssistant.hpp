// What an assistant dialog needs of the main window: the grid to read, a way
// to place its findings as the user's own "Oui" and "Non" would, the board
// preview and the message boxes. The main window implements it; tests fake it.
#pragma once

#include <vector>

#include "Apercu.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"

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

    // Outlines cells over the board view; an empty preview removes it.
    virtual void MontrerApercu(const TApercu& apercu) = 0;

    virtual IDialogues& Dialogues() = 0;
};

}  // namespace amarovelis
