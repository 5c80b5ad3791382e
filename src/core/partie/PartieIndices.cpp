// The session's clue commands: placing proposals, re-applying the notebook,
// and the notebook itself.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Partie.hpp"
#include "ReglesPlateau.hpp"
#include "Zones.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Phrase.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

// A move the rules made after a proposal, by the rule the marker says wrote it.
std::string RaisonRegle(const TDocGrille& doc, char regle) {
    // The count follows the grid: with 5 elements the text says 4 'N', since the last cell left
    // must then be the 'O'.
    switch (regle) {
        case kRegleA:
            return "règle : " + std::to_string(doc.NombreElements() - 1) + " 'N' découverts";
        case kRegleB:
            return "règle : un 'O' découvert";
        default:
            return "règle : les 'N' des zones en rapport";
    }
}

std::string OrigineIndice(int numero, const std::string& phrase) {
    return "posé par l'indice " + std::to_string(numero) + " : " + phrase;
}

}  // namespace

// Each proposal is placed in turn, and the journal entries it added are read back to give each one
// a reason. Reasons go into raisons, keyed by journal index, and not into the notebook: the
// callers store them once the command is over.
void TPartie::PoserPropositions(TMarqueur& marqueur,
                                const std::vector<indices::TProposition>& propositions,
                                const std::string& origine, TResultatCommande& resultat,
                                TRaisons& raisons) {
    for (const indices::TProposition& p : propositions) {
        const int premier = doc_.IndexJournal;
        PlacerCaseSans(marqueur, p.Cellule, p.Marque, resultat);
        // IndexJournal is the next entry to be written, so if it goes from 7 to 10 the proposal
        // wrote moves 7, 8 and 9. If it does not move, nothing was written and no reason is
        // recorded.
        for (int k = premier; k < doc_.IndexJournal; ++k) {
            const auto coup = CoupDuJournal(doc_, k);
            if (!coup) {
                continue;
            }
            // Only the first new move, and only on the proposal's own cell, is the proposal
            // itself; the rest are credited to the rule the marker remembers. Without the cell
            // test, a rule's mark could be taken for the proposal's.
            const bool propre = k == premier && coup->Cellule == p.Cellule;
            const std::string texte =
                propre ? (origine.empty() ? "déduction : " + p.Explication : origine)
                       : RaisonRegle(doc_, marqueur.RegleDuCoup(k));
            // The entry's text is stored beside the reason, tying it to that very move and not
            // just to its number.
            raisons[k] = {doc_.Entree(k).str(), texte};
        }
    }
}

// The clue enters the notebook before any mark, because its number is part of the reason given to
// the moves. The marks follow, then their reasons, and the follow-up search comes last so that it
// sees the finished board.
indices::TResultatPlacement TPartie::PlacerPropositions(
    const std::vector<indices::TProposition>& propositions, const TRegles& regles,
    const std::optional<indices::TIndiceGrille>& indice, const indices::TSuitePlacement& suite) {
    indices::TResultatPlacement placement;
    std::string origine;
    bool nouveau = false;
    if (indice && doc_.GrilleOuverte()) {
        const int avant = static_cast<int>(carnet_.Entrees().size());
        placement.NumeroIndice = carnet_.Ajouter(*indice);
        // A number above the former size means the clue was appended: with 3 entries, 4 is new,
        // while 2 is a clue already there and leaves the notebook unchanged.
        nouveau = placement.NumeroIndice > avant;
        if (placement.NumeroIndice > 0) {
            origine = OrigineIndice(placement.NumeroIndice, indices::Phrase(*indice, doc_));
        }
    }
    TRaisons raisons;
    placement.Commande =
        ExecuterMarques(regles, [&](TMarqueur& marqueur, TResultatCommande& resultat) {
            PoserPropositions(marqueur, propositions, origine, resultat, raisons);
            // Within the command, so that its one notice tells it.
            if (nouveau) {
                doc_.Modifie = true;
                carnetChange_ = true;
            }
        });
    for (const auto& [coup, raison] : raisons) {
        carnet_.PoserRaison(coup, raison);
    }
    if (suite.Chercher && doc_.GrilleOuverte()) {
        placement.Suite = suite.Chercher(doc_);
        // The warning accompanies follow-up proposals only; an empty search leaves it blank.
        if (!placement.Suite.empty()) {
            placement.Attention = std::string(suite.Attention);
        }
    }
    return placement;
}

indices::TResultatPlacement TPartie::PlacerIndice(const indices::TIndiceGrille& indice,
                                                  const TRegles& regles) {
    return PlacerPropositions(indices::Propositions(indice, doc_), regles, indice);
}

// Repeats passes over the ticked clues and the deductions until the board stops changing, since a
// mark placed late in one pass can let an earlier clue conclude in the next. All passes form one
// command.
indices::TResultatReapplication TPartie::Reappliquer(const TRegles& regles) {
    indices::TResultatReapplication reapplication;
    // A notebook belonging to another grid is not applied here.
    if (!doc_.GrilleOuverte() || carnet_.Etranger()) {
        return reapplication;
    }
    TRaisons raisons;
    std::set<int> utiles;
    reapplication.Commande = ExecuterMarques(regles, [&](TMarqueur& marqueur,
                                                         TResultatCommande& resultat) {
        // This reference stays valid because nothing in the loop adds or removes an entry; keep
        // notebook changes out of it.
        const auto& entrees = carnet_.Entrees();
        for (;;) {
            ++reapplication.Passes;
            const int debutPasse = doc_.IndexJournal;
            for (std::size_t k = 0; k < entrees.size(); ++k) {
                // A design change may have left a clue that the grid can no
                // longer express: it proposes nothing.
                if (!entrees[k].Indice || !entrees[k].Coche ||
                    indices::VerifierIndice(*entrees[k].Indice, doc_)) {
                    continue;
                }
                const int numero = static_cast<int>(k) + 1;
                const int avant = doc_.IndexJournal;
                // Proposals are computed afresh for each clue, so they take account of the marks
                // placed by the clues before it.
                PoserPropositions(marqueur, indices::Propositions(*entrees[k].Indice, doc_),
                                  OrigineIndice(numero, indices::Phrase(*entrees[k].Indice, doc_)),
                                  resultat, raisons);
                if (doc_.IndexJournal > avant) {
                    // A set, so a clue that places marks in several passes counts once.
                    utiles.insert(numero);
                }
            }
            // The empty origin makes each deduction give its own explanation as the reason.
            PoserPropositions(marqueur, indices::PropositionsDeductions(doc_), {}, resultat,
                              raisons);
            // The pass that places nothing is counted too: marks in passes 1 and 2 and none in 3
            // give Passes = 3. A full journal also ends the loop.
            if (doc_.IndexJournal == debutPasse || marqueur.JournalPlein()) {
                break;
            }
        }
    });
    // The map is sorted by journal index, so the marks are listed in the order they were made.
    for (const auto& [coup, raison] : raisons) {
        carnet_.PoserRaison(coup, raison);
        reapplication.Marques.push_back({coup, raison.Texte});
    }
    reapplication.Indices = static_cast<int>(utiles.size());
    return reapplication;
}

// The state is taken after the change, so only the modified flag has to be put back to its earlier
// value for Signaler to see the difference. Callers must therefore read Modifie before they set
// it.
void TPartie::NotifierCarnet(bool modifieAvant) {
    TEtat avant = Etat();
    avant.Modifie = modifieAvant;
    carnetChange_ = true;
    Signaler(avant, TPortee::Marques);
}

int TPartie::RetenirIndice(const indices::TIndiceGrille& indice) {
    if (!doc_.GrilleOuverte()) {
        return 0;
    }
    const std::size_t avant = carnet_.Entrees().size();
    const bool modifie = doc_.Modifie;
    const int numero = carnet_.Ajouter(indice);
    // A clue already in the notebook gives its number back without marking the grid modified or
    // telling the listeners.
    if (carnet_.Entrees().size() > avant) {
        doc_.Modifie = true;
        NotifierCarnet(modifie);
    }
    return numero;
}

bool TPartie::RetirerIndice(int numero) {
    const bool modifie = doc_.Modifie;
    // A refused number leaves the modified flag alone and sends no notice.
    if (!carnet_.Retirer(numero)) {
        return false;
    }
    doc_.Modifie = true;
    NotifierCarnet(modifie);
    return true;
}

bool TPartie::CocherIndice(int numero, bool coche) {
    const bool modifie = doc_.Modifie;
    if (!carnet_.Cocher(numero, coche)) {
        return false;
    }
    doc_.Modifie = true;
    NotifierCarnet(modifie);
    return true;
}

void TPartie::RemplacerCarnet() {
    const bool modifie = doc_.Modifie;
    carnet_.Remplacer();
    // Without an open grid there is nothing to save, so the flag stays false; the listeners are
    // told either way.
    doc_.Modifie = doc_.GrilleOuverte();
    NotifierCarnet(modifie);
}

std::string TPartie::PrendreAvisCarnet() {
    std::string avis;
    // The swap empties the stored notice as it is handed over, which is what makes a second call
    // return nothing.
    avis.swap(avisCarnet_);
    return avis;
}

}  // namespace amarovelis
