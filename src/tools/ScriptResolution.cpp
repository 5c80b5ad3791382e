/*
 * Plays the script lines that solve step by step and that go back before an error. Both take the
 * notebook's retained clues, let TPartie do the work, then print what it reports. The printing
 * comes last because the counts and messages exist only once the game has acted.
 */
#include "ScriptResolution.hpp"

#include "Partie.hpp"
#include "indices/Retenus.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Rapport.hpp"
#include "solveur/Resolution.hpp"

namespace amarovelis::outil {

TResultatCommande JouerResolution(TPartie& partie, const TRegles& regles,
                                  const TInstruction& instruction, std::ostream& sortie) {
    // Kept to count the moves written: an index of 12 before and 15 after gives three moves, and
    // so a change.
    const int avant = partie.Document().IndexJournal;
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie.Carnet());
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    const solveur::TResolution r = partie.ResoudrePasAPas(retenus.Indices, regles);
    sortie << "ligne " << instruction.NumeroLigne << " : " << r.Etapes.size() << " étape(s)\n";
    for (const solveur::TEtape& etape : r.Etapes) {
        sortie << solveur::NomMarque(etape.Proposition.Cellule, etape.Proposition.Marque) << " : "
               << etape.Proposition.Explication << '\n';
    }
    // Printed even after zero steps, when it is the only explanation of the outcome.
    sortie << r.Message << '\n';
    TResultatCommande resultat;
    resultat.JournalPlein = r.JournalPlein;
    resultat.CoupsEcrits = partie.Document().IndexJournal - avant;
    resultat.Change = resultat.CoupsEcrits > 0;
    return resultat;
}

TResultatCommande JouerRetour(TPartie& partie, const TInstruction& instruction,
                              std::ostream& sortie) {
    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(partie.Carnet());
    const solveur::TNumerotationIndices numeros(retenus.Numeros);
    const TRetourAvantErreur retour = partie.RevenirAvantErreur(retenus.Indices);
    sortie << "ligne " << instruction.NumeroLigne << " : " << retour.Message << '\n';
    // The count is left out when nothing was undone; the message above still tells why.
    if (const int n = retour.Resultat.CoupsAnnules; n > 0) {
        sortie << n << " coup(s) annulé(s).\n";
    }
    return retour.Resultat;
}

}  // namespace amarovelis::outil
