// The session's marking commands: the pop-up's three, the pairs, undo and
// erase. Each is one command: one result, one notice.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "AvisPartie.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Partie.hpp"
#include "Zones.hpp"

namespace amarovelis {

TResultatCommande TPartie::ExecuterMarques(const TRegles& regles, const TMarques& marques) {
    const TEtat avant = Etat();
    // One marker for the whole command: a refusal of the full journal is told once.
    TMarqueur marqueur(doc_, regles);
    TResultatCommande resultat;
    marques(marqueur, resultat);
    resultat.CoupsEcrits = std::max(0, doc_.IndexJournal - avant.IndexJournal);
    resultat.JournalPlein = marqueur.JournalPlein();
    resultat.Change = doc_.IndexJournal != avant.IndexJournal;
    // A new move: what undo took away no longer follows from this board. Cut
    // before the notice, so that listeners see redo disabled.
    if (resultat.Change) {
        retablir_.Vider();
        // The reasons of moves that no longer are: the caller records new ones.
        carnet_.OublierRaisonsDepuis(avant.IndexJournal);
    }
    Signaler(avant, TPortee::Marques);
    return resultat;
}

TResultatCommande TPartie::Marquer(TMarque commande, const TCellule& cellule,
                                   const TRegles& regles) {
    if (!doc_.GrilleOuverte() || !doc_.CelluleValide(cellule) || !EstMarque(commande)) {
        return {};
    }
    return ExecuterMarques(regles, [&](TMarqueur& marqueur, TResultatCommande&) {
        if (commande == kOui) {
            marqueur.Oui(cellule);
        } else if (commande == kNon) {
            marqueur.Non(cellule);
        } else {
            marqueur.Blanc(cellule);
        }
    });
}

void TPartie::PlacerCaseSans(TMarqueur& marqueur, const TCellule& cellule, TMarque marque,
                             TResultatCommande& resultat) {
    if (marque != kOui && marque != kNon) {
        return;
    }
    if (!doc_.GrilleOuverte() || !doc_.CelluleValide(cellule)) {
        return;
    }
    resultat.DerniereCase = cellule;
    if (marque == kOui) {
        marqueur.Oui(cellule);
    } else {
        marqueur.Non(cellule);
    }
}

TResultatCommande TPartie::PlacerCase(const TCellule& cellule, TMarque marque,
                                      const TRegles& regles) {
    return ExecuterMarques(regles, [&](TMarqueur& marqueur, TResultatCommande& resultat) {
        PlacerCaseSans(marqueur, cellule, marque, resultat);
    });
}

TResultatCommande TPartie::PlacerParNoms(std::string_view a, std::string_view b, TMarque marque,
                                         const TRegles& regles) {
    return PlacerPaires({{std::string(a), std::string(b), marque}}, regles);
}

TResultatCommande TPartie::PlacerPaires(const std::vector<TPaireMarquee>& paires,
                                        const TRegles& regles) {
    return ExecuterMarques(regles, [&](TMarqueur& marqueur, TResultatCommande& resultat) {
        for (const TPaireMarquee& paire : paires) {
            amarovelis::PlacerParNoms(doc_, paire.Premier, paire.Second, paire.Marque,
                                      [&](const TCellule& cellule, TMarque marque) {
                                          PlacerCaseSans(marqueur, cellule, marque, resultat);
                                      });
        }
    });
}

int TPartie::Reculer(int nombreCoups) {
    int annules = 0;
    // Undo's own steps, so that redo puts the moves back one by one; the
    // reasons stay with them until a new move replaces them.
    while (doc_.NombreCoups() > nombreCoups && retablir_.Annuler(doc_)) {
        ++annules;
    }
    hypotheses_.Suivre(doc_.NombreCoups());
    return annules;
}

TResultatCommande TPartie::RevenirAuCoup(int nombreCoups) {
    const TEtat avant = Etat();
    TResultatCommande resultat;
    resultat.CoupsAnnules = Reculer(nombreCoups);
    resultat.Change = resultat.CoupsAnnules > 0;
    Signaler(avant, TPortee::Marques);
    return resultat;
}

TResultatCommande TPartie::Annuler() {
    return RevenirAuCoup(doc_.NombreCoups() - 1);
}

TResultatCommande TPartie::Effacer() {
    return RevenirAuCoup(0);
}

TResultatCommande TPartie::Retablir() {
    const TEtat avant = Etat();
    TResultatCommande resultat;
    if (doc_.GrilleOuverte() && retablir_.Retablir(doc_)) {
        resultat.CoupsEcrits = 1;
        resultat.Change = true;
    }
    Signaler(avant, TPortee::Marques);
    return resultat;
}

}  // namespace amarovelis
