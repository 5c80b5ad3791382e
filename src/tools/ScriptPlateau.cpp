/*
 * Plays the two script lines that let the board place marks by itself, and reports on the given
 * stream. The two work in opposite orders: JouerDeductions lists what it found and then places it,
 * while JouerReapplication places first and reads the moves back from the journal. Both return the
 * command's result to the caller.
 */
#include "ScriptPlateau.hpp"

#include <string>
#include <vector>

#include "Cp1252.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Partie.hpp"
#include "Trouvaille.hpp"
#include "indices/Placement.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::outil {

TResultatCommande JouerDeductions(TPartie& partie, const TRegles& regles,
                                  const TInstruction& instruction, std::ostream& sortie) {
    // Searched once, before anything is placed: the printed items and the propositions both come
    // from this list and the same board.
    const std::vector<TTrouvaille> liste = ChercherDeductions(partie.Document());
    sortie << "ligne " << instruction.NumeroLigne << " : " << liste.size() << '\n';
    for (const std::string& item : ItemsDe(partie.Document(), liste)) {
        sortie << Cp1252VersUtf8(item) << '\n';
    }
    // With nothing to place, the default result is returned and the game is left alone.
    if (liste.empty()) {
        return {};
    }
    const indices::TResultatPlacement placement = partie.PlacerPropositions(
        indices::PropositionsDe(partie.Document(), liste), regles, {}, indices::SuiteDeductions());
    if (placement.Attention) {
        sortie << *placement.Attention << '\n';
    }
    return placement.Commande;
}

TResultatCommande JouerReapplication(TPartie& partie, const TRegles& regles,
                                     const TInstruction& instruction, std::ostream& sortie) {
    const indices::TResultatReapplication r = partie.Reappliquer(regles);
    sortie << "ligne " << instruction.NumeroLigne << " : " << r.Marques.size()
           << " marque(s) posée(s) par " << r.Indices << " indice(s)\n";
    for (const indices::TMarquePosee& marque : r.Marques) {
        const auto coup = CoupDuJournal(partie.Document(), marque.Coup);
        sortie << "coup " << marque.Coup;
        // When the journal gives no such move, the line keeps only its number and reason.
        if (coup) {
            sortie << " : " << NomZone(partie.Document().Forme, coup->Cellule.Zone) << ' '
                   << coup->Cellule.Ligne << ' ' << coup->Cellule.Colonne << ' ' << coup->Apres;
        }
        sortie << " : " << marque.Raison << '\n';
    }
    return r.Commande;
}

}  // namespace amarovelis::outil
