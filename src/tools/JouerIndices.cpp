/*
 * Checks the clue lines of a script, then plays them one at a time on a session. VerifierIndices
 * asks whether the grid can express each clue, and VerifierCarnet whether the notebook can keep
 * it; both stop at the first line refused and change nothing. JouerIndice picks the handling from
 * the type held in the instruction's variant: the chrono, ecart and oubien helpers list what they
 * find on the output before placing, and other clues are placed without a listing.
 */
#include "JouerIndices.hpp"

#include <string>
#include <utility>
#include <variant>

#include "Chronologie.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "Homonymes.hpp"
#include "Partie.hpp"
#include "Trouvaille.hpp"
#include "indices/Carnet.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Placement.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis::outil {

namespace {

std::string Ligne(const TInstruction& instruction) {
    return "ligne " + std::to_string(instruction.NumeroLigne) + " : ";
}

// The search here serves the listing and the decision to go on; the placing is left to
// PlacerIndice, which receives the clue and not the list. When the search does not end in Trouve,
// the count and the list are still printed after the warning, but the session is not touched.
TResultatCommande JouerChrono(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, const indices::TIndiceChrono& i,
                              std::ostream& sortie, std::ostream& erreurs) {
    const TRechercheChrono recherche = RechercherIndicesMontres(partie.Document(), i);
    if (recherche.Issue != TIssueChrono::Trouve) {
        erreurs << "amarovelis-grd : avertissement : " << Ligne(instruction)
                << "Erreur 2 fois le même élément saisi\n";
    }
    sortie << Ligne(instruction) << "Nombre de NON découvert : " << recherche.Non.size() << '\n';
    for (const TNonChrono& non : recherche.Non) {
        sortie << Cp1252VersUtf8(ItemPaire(partie.Document(), non.Premier, non.Second)) << '\n';
    }
    // Pushes the listing out before the session changes, and also on the path that places nothing.
    sortie.flush();
    if (recherche.Issue != TIssueChrono::Trouve) {
        return {};
    }
    return partie.PlacerIndice(instruction.Indice, regles).Commande;
}

TResultatCommande JouerEcart(TPartie& partie, const TRegles& regles,
                             const TInstruction& instruction, const indices::TIndiceEcart& i,
                             std::ostream& sortie) {
    // One working state for the line: the search after placing reads what
    // the first one left, as the dialog's does.
    TEtatEcart etat;
    // ChercherEcart must run before SuiteEcart is built below, since both work with etat. The raw
    // finds stay in trouvees; the count, the printed items and the proposals all come from the
    // filtered liste, so what is placed matches what was listed.
    std::vector<TTrouvaille> trouvees;
    ChercherEcart(partie.Document(), i, etat, trouvees);
    const std::vector<TTrouvaille> liste = ItemsMontres(partie.Document(), trouvees);
    sortie << Ligne(instruction) << liste.size() << '\n';
    for (const std::string& item : ItemsDe(partie.Document(), liste)) {
        sortie << Cp1252VersUtf8(item) << '\n';
    }
    // With nothing to place, the clue is still handed to the session through RetenirIndice;
    // returning at once would skip that. The count line, 0 here, has already been printed.
    if (liste.empty()) {
        partie.RetenirIndice(instruction.Indice);
        return {};
    }
    const indices::TResultatPlacement placement =
        partie.PlacerPropositions(indices::PropositionsDe(partie.Document(), liste), regles,
                                  instruction.Indice, indices::SuiteEcart(i, etat));
    // Attention is empty when there is nothing to report, so it must be tested before it is read.
    if (placement.Attention) {
        sortie << *placement.Attention << '\n';
    }
    return placement.Commande;
}

// The reasons are written as they stand, without the conversion from Windows-1252 that the chrono
// and ecart items go through. An empty list prints 0 and still goes to PlacerPropositions, with
// the clue beside it.
TResultatCommande JouerOuBien(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, std::ostream& sortie) {
    const auto propositions = indices::Propositions(instruction.Indice, partie.Document());
    sortie << Ligne(instruction) << propositions.size() << '\n';
    for (const indices::TProposition& p : propositions) {
        sortie << p.Explication << '\n';
    }
    return partie.PlacerPropositions(propositions, regles, instruction.Indice).Commande;
}

}  // namespace

std::optional<TErreurScript> VerifierIndices(const TDocGrille& doc,
                                             const std::vector<TInstruction>& instructions) {
    for (const TInstruction& instruction : instructions) {
        if (instruction.Ordre != TOrdre::Indice) {
            continue;
        }
        // A message means refusal. It is moved out because the function returns at once, so later
        // clue lines are not examined.
        if (auto message = indices::VerifierIndice(instruction.Indice, doc)) {
            return TErreurScript{instruction.NumeroLigne, std::move(*message)};
        }
    }
    return std::nullopt;
}

std::optional<TErreurScript> VerifierCarnet(const indices::TCarnet& carnet,
                                            const std::vector<TInstruction>& instructions) {
    if (!carnet.Etranger()) {
        return std::nullopt;
    }
    // Only these two orders are refused; a script without them passes even when the notebook is
    // left alone.
    for (const TInstruction& instruction : instructions) {
        if (instruction.Ordre == TOrdre::Indice) {
            return TErreurScript{instruction.NumeroLigne,
                                 "le carnet d'indices est laissé tel quel : l'indice n'y serait "
                                 "pas gardé."};
        }
        if (instruction.Ordre == TOrdre::Hypothese) {
            return TErreurScript{instruction.NumeroLigne,
                                 "le carnet d'indices est laissé tel quel : le point d'hypothèse "
                                 "n'y serait pas gardé."};
        }
    }
    return std::nullopt;
}

TResultatCommande JouerIndice(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, std::ostream& sortie,
                              std::ostream& erreurs) {
    const indices::TIndiceGrille& indice = instruction.Indice;
    // The pointer aims into the instruction itself, which outlives the call, so the clue is not
    // copied.
    if (const auto* chrono = std::get_if<indices::TIndiceChrono>(&indice)) {
        return JouerChrono(partie, regles, instruction, *chrono, sortie, erreurs);
    }
    if (const auto* ecart = std::get_if<indices::TIndiceEcart>(&indice)) {
        return JouerEcart(partie, regles, instruction, *ecart, sortie);
    }
    if (std::holds_alternative<indices::TIndiceOuBien>(indice)) {
        return JouerOuBien(partie, regles, instruction, sortie);
    }
    return partie.PlacerIndice(indice, regles).Commande;
}

}  // namespace amarovelis::outil
