/*
 * Carries out the mark commands and rules on one document. PlacerMarque is the single path by
 * which a mark reaches a cell here: it writes the cell, journals the move and raises relancer_.
 * Non and Oui place their mark, then hand over to BoucleRegles, which repeats the ticked rules
 * until a pass places nothing. While a rule runs, regle_ holds its letter, so that each move it
 * makes is filed in auteurs_ under its journal index.
 */
#include "Marquage.hpp"

#include <string>

#include "Journal.hpp"
#include "ReglesPlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

std::string LibelleDeduireOui(TForme forme) {
    return "Mettre le 'O' si " + std::to_string(forme.Elements() - 1) + " 'N' découverts";
}

TResultatMarque TMarqueur::PlacerMarque(TMarque marque, const TCellule& cellule) {
    if (!doc_.CelluleValide(cellule)) {
        return TResultatMarque::Inchange;
    }
    // While the index is 1 no move is journalled, and the old mark is taken as blank without
    // reading the cell; asking for a blank then counts as unchanged.
    const TMarque avant = doc_.IndexJournal == 1 ? kBlanc : doc_.Case(cellule);
    if (avant == marque) {
        doc_.Modifie = true;
        return TResultatMarque::Inchange;
    }
    // The sentinel must keep a slot: refuse rather than write past the journal.
    if (doc_.IndexJournal >= kTailleJournal) {
        journalPlein_ = true;
        return TResultatMarque::JournalPlein;
    }
    doc_.Modifie = true;
    doc_.Case(cellule) = marque;
    doc_.Entree(doc_.IndexJournal) = EncoderCoup({avant, marque, cellule});
    if (regle_ != 0) {
        auteurs_[doc_.IndexJournal] = regle_;
    }
    ++doc_.IndexJournal;
    // The sentinel follows the newest move: a move written at 7 leaves the index at 8 and the
    // sentinel in slot 8, over whatever that slot held.
    doc_.Entree(doc_.IndexJournal) = kSentinelle;
    relancer_ = true;
    return TResultatMarque::Place;
}

void TMarqueur::Non(const TCellule& cellule) {
    // Raised by hand so that the rules get one pass even when the cell already held the mark and
    // PlacerMarque changed nothing.
    relancer_ = true;
    PlacerMarque(kNon, cellule);
    BoucleRegles();
}

void TMarqueur::Oui(const TCellule& cellule) {
    PlacerMarque(kOui, cellule);
    BarrerLigneColonne(cellule);
    relancer_ = true;
    BoucleRegles();
}

void TMarqueur::Blanc(const TCellule& cellule) {
    PlacerMarque(kBlanc, cellule);
}

void TMarqueur::BoucleRegles() {
    while (relancer_) {
        // Lowered before the rules run, so that a mark placed by either one asks for another pass.
        // Each placement takes a journal slot and a refused one leaves the flag down, so the loop
        // ends at the latest when the journal is full.
        relancer_ = false;
        if (regles_.DeduireOui) {
            DeduireOui();
        }
        if (regles_.ReporterNonZones) {
            ReporterNonZones();
        }
    }
}

void TMarqueur::BarrerLigneColonne(const TCellule& o) {
    if (!regles_.BarrerLigneColonne) {
        return;
    }
    const TAuteur auteur(*this, kRegleB);
    // Repeats only while a pass changed a cell: a blank that the full journal
    // refuses would otherwise be retried for ever.
    bool change = true;
    while (change) {
        change = false;
        for (int i = 1; i <= doc_.NombreElements(); ++i) {
            // First the column through the "O", then its row. Only blanks are crossed out, so the
            // "O" itself, which must be placed beforehand, stays.
            const TCellule cellule{o.Zone, i, o.Colonne};
            if (doc_.Case(cellule) == kBlanc &&
                PlacerMarque(kNon, cellule) == TResultatMarque::Place) {
                change = true;
            }
        }
        for (int i = 1; i <= doc_.NombreElements(); ++i) {
            const TCellule cellule{o.Zone, o.Ligne, i};
            if (doc_.Case(cellule) == kBlanc &&
                PlacerMarque(kNon, cellule) == TResultatMarque::Place) {
                change = true;
            }
        }
    }
}

void TMarqueur::DeduireOui() {
    const TAuteur auteur(*this, kRegleA);
    // Rows of every zone first, then columns; a line is counted when reached,
    // so the marks placed earlier in the sweep count.
    const auto lire = [this](const TCellule& c) { return doc_.Case(c); };
    for (const bool parLigne : {true, false}) {
        for (int z = 1; z <= doc_.NombreZones(); ++z) {
            for (int ligne = 1; ligne <= doc_.NombreElements(); ++ligne) {
                const TLigneRegleA lue = LireLigneRegleA(doc_.Forme, z, ligne, parLigne, lire);
                if (lue.ConclutOui()) {
                    PlacerMarque(kOui, lue.Blancs.front());
                    // Rule B follows at once, before the next line is read: its "N" may complete a
                    // later line of this same sweep.
                    BarrerLigneColonne(lue.Blancs.front());
                }
            }
        }
    }
}

char TMarqueur::RegleDuCoup(int coup) const {
    const auto trouve = auteurs_.find(coup);
    return trouve == auteurs_.end() ? 0 : trouve->second;
}

}  // namespace amarovelis
