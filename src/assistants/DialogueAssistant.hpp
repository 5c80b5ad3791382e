// What the assistant dialogs share: opening beside the board with their form
// reset, the preview taken off the board when they close, placing through
// the session's clue command with its one warning, and "Retenir".
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "ContexteAssistant.hpp"
#include "indices/Indice.hpp"
#include "indices/Placement.hpp"
#include "indices/Proposition.hpp"

class QPushButton;

namespace amarovelis {

class TDialogueAssistant : public QDialog {
    Q_OBJECT
  public:
    // ACote: right-aligned inside the window, for the narrow dialogs; Loin:
    // just right of the board, for the wide ones.
    enum class TOuverture { ACote, Loin };

    TDialogueAssistant(IContexteAssistant& contexte, TOuverture ouverture, QWidget* parent);

    // "&Retenir", for the clue dialogs; null in the others.
    QPushButton* BtRetenir = nullptr;

    // Resets the form, as each opening does.
    virtual void FormShow() = 0;

  protected:
    // After the reset and before the dialog is placed beside the board: the
    // dialogs whose labels must grow to their text in the board's font.
    virtual void AjusterDisposition() {}

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Creates BtRetenir, disabled, whose click keeps the clue Indice()
    // composes.
    QPushButton* CreerBoutonRetenir(QWidget* parent);
    // The clue the form composes; nothing while it is incomplete or wrong.
    virtual std::optional<indices::TIndiceGrille> Indice() const { return std::nullopt; }

    // Places through the session: the follow-up search's list and warning.
    indices::TResultatPlacement Placer(const std::vector<indices::TProposition>& propositions,
                                       const std::optional<indices::TIndiceGrille>& indice,
                                       const indices::TSuitePlacement& suite = {});
    // The follow-up's warning, once the dialog shows the new list.
    void DireAttention(const indices::TResultatPlacement& resultat);

    IContexteAssistant& contexte_;

  private:
    void BtRetenirClick();

    TOuverture ouverture_;
};

}  // namespace amarovelis
