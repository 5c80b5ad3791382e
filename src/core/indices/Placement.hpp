// What the session's placing of proposals takes and gives back: the search
// that follows a placement, with the warning a non-empty result calls for,
// and the outcome of a re-application of the notebook.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AvisPartie.hpp"
#include "Ecarts.hpp"
#include "Indice.hpp"
#include "Trouvaille.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

constexpr std::string_view kAttentionDeductions =
    "Attention, de nouvelles déductions ont été découvertes.";
constexpr std::string_view kAttentionEcart =
    "Attention, de nouvelles informations sur l'écart ont été découvertes.";

// The search run once the proposals are placed, and the warning shown when
// it lists anything. Without a search, nothing follows.
struct TSuitePlacement {
    std::function<std::vector<TTrouvaille>(const TDocGrille&)> Chercher;
    std::string_view Attention;
};

// "Rechercher les déductions" after "Placer les déductions".
TSuitePlacement SuiteDeductions();
// The gap search of the same clue, with the dialog's working fields, which
// must outlive the placement; its list as the dialog shows it.
TSuitePlacement SuiteEcart(const TIndiceEcart& indice, TEtatEcart& etat);

struct TResultatPlacement {
    TResultatCommande Commande;
    // What the follow-up search lists on the new board.
    std::vector<TTrouvaille> Suite;
    // The warning to show once, when the follow-up lists anything.
    std::optional<std::string> Attention;
    // The clue's number in the notebook, 0 when none was given or kept.
    int NumeroIndice = 0;
};

// One mark a re-application placed, with why.
struct TMarquePosee {
    int Coup = 0;  // its move number in the journal
    std::string Raison;
};

struct TResultatReapplication {
    TResultatCommande Commande;
    // The moves written, rules' marks included, in order.
    std::vector<TMarquePosee> Marques;
    // How many clues placed at least one of them.
    int Indices = 0;
    // How many passes ran, the last one placing nothing (or the journal full).
    int Passes = 0;
};

}  // namespace amarovelis::indices
