// The board of the main window: the session's notices, the full redraw, the
// clue panel, the pop-up commands, undo and erase.
#include <QAction>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QString>
#include <QTextCursor>
#include <optional>
#include <string>
#include <vector>

#include "AvisPartie.hpp"
#include "Dialogues.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "MemoImprime.hpp"
#include "Paires.hpp"
#include "PanneauCarnet.hpp"
#include "PanneauIndices.hpp"
#include "Textes.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Phrase.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

// The tests go from the widest change to the narrowest and only one branch runs, as each wider
// refresh includes the narrower ones. With Plateau and Hypotheses both set, only RafraichirPlateau
// runs, and it calls MontrerHypotheses itself.
void TForm1::PartieChangee(const TAvisPartie& avis) {
    if (avis.Fermeture) {
        AfficherSansGrille();
    } else if (avis.Grille) {
        AfficherGrille();
    } else if (avis.Plateau) {
        RafraichirPlateau(avis.Cases);
    } else if (avis.Hypotheses) {
        MontrerHypotheses();
    }
    MontrerCarnet();
    if (avis.Grille && !avis.Fermeture) {
        DireAvisCarnet();
    }
}

void TForm1::AfficherGrille() {
    ActiverCommandesGrille(true);
    setWindowTitle(SurUneLigne(VersQString(LegendeGrille(Document()))));
    // A cell of the previous grid may lie outside this one's shape.
    const auto clavier = Image1->CelluleClavier();
    if (!clavier || !Document().CelluleValide(*clavier)) {
        // The keyboard falls back to the first cell, so that it always has one while a grid is
        // shown. CelluleCourante is emptied instead: a mark must not land in a cell the user did
        // not choose.
        Image1->DefinirCelluleClavier(TCellule{1, 1, 1});
    }
    if (CelluleCourante && !Document().CelluleValide(*CelluleCourante)) {
        CelluleCourante.reset();
    }
    Image1->AfficherPlateau(Document());
    MontrerSuitesPlateau();
    ChargerIndice();
    Image1->setFocus();
}

void TForm1::AfficherSansGrille() {
    Image1->AfficherVide(palette().color(QPalette::Button));
    // Without a keyboard cell MarquerAuClavier returns at once.
    Image1->DefinirCelluleClavier(std::nullopt);
    Memoindice->clear();
    setWindowTitle(QStringLiteral("Amarovelis"));
    ActiverCommandesGrille(false);
    ActiverAnnulation();
    MontrerHypotheses();
    MontrerContradictions();
}

void TForm1::ChargerIndice() {
    Memoindice->setPlainText(ParagraphesIndices(Document()).join('\n'));
    Memoindice->moveCursor(QTextCursor::Start);
}

// Marks alter neither the title nor the clues, so only the listed cells are redrawn, then what
// depends on the marks.
void TForm1::RafraichirPlateau(const std::vector<TCellule>& cases) {
    Image1->AfficherCases(Document(), cases);
    MontrerSuitesPlateau();
}

void TForm1::MontrerSuitesPlateau() {
    ActiverAnnulation();
    MontrerHypotheses();
    MontrerContradictions();
}

void TForm1::Image1CaseEnfoncee(std::optional<TCellule> cellule, QPoint global) {
    if (!partie_.GrilleOuverte()) {
        return;
    }
    // Set even when the click falls outside the cells: the earlier cell is then forgotten, and
    // ExecuterMarque does nothing until another is chosen. The keyboard's cell stays where it was.
    CelluleCourante = cellule;
    if (!cellule) {
        return;
    }
    Image1->DefinirCelluleClavier(*cellule);
    PopupMenu1->popup(global);
}

void TForm1::SignalerJournalPlein(const TResultatCommande& resultat) {
    if (resultat.JournalPlein) {
        dialogues_->Avertir(QString::fromStdString(MessageJournalPlein()));
    }
}

// Used by the pop-up and the keyboard. Nothing is redrawn here: the session's notice to
// PartieChangee does that. The rules are read again for each mark.
void TForm1::ExecuterMarque(TMarque commande) {
    if (CelluleCourante) {
        SignalerJournalPlein(partie_.Marquer(commande, *CelluleCourante, Regles()));
    }
}

void TForm1::Non1Click() {
    ExecuterMarque(kNon);
}

void TForm1::oui1Click() {
    ExecuterMarque(kOui);
}

void TForm1::Blanc1Click() {
    ExecuterMarque(kBlanc);
}

void TForm1::MarquerAuClavier(char marque) {
    const auto cellule = Image1->CelluleClavier();
    if (!partie_.GrilleOuverte() || !cellule) {
        return;
    }
    // The keyboard's cell becomes the current one first, because ExecuterMarque takes its target
    // from there.
    CelluleCourante = *cellule;
    ExecuterMarque(marque);
}

indices::TResultatPlacement TForm1::PlacerPropositions(
    const std::vector<indices::TProposition>& propositions,
    const std::optional<indices::TIndiceGrille>& indice, const indices::TSuitePlacement& suite) {
    indices::TResultatPlacement resultat =
        partie_.PlacerPropositions(propositions, Regles(), indice, suite);
    // The last cell written becomes the current one; if nothing was placed, the current cell does
    // not move. PlacerPaires does the same.
    if (resultat.Commande.DerniereCase) {
        CelluleCourante = *resultat.Commande.DerniereCase;
    }
    SignalerJournalPlein(resultat.Commande);
    return resultat;
}

void TForm1::RetenirIndice(const indices::TIndiceGrille& indice) {
    partie_.RetenirIndice(indice);
}

void TForm1::PlacerPaires(const std::vector<TPaireMarquee>& paires) {
    const TResultatCommande resultat = partie_.PlacerPaires(paires, Regles());
    if (resultat.DerniereCase) {
        CelluleCourante = *resultat.DerniereCase;
    }
    SignalerJournalPlein(resultat);
}

// A list of one pair, so it follows the current cell and the full-journal warning as PlacerPaires
// does.
void TForm1::PlacerParNoms(const std::string& a, const std::string& b, TMarque marque) {
    PlacerPaires({{a, b, marque}});
}

void TForm1::PlacerCase(const TCellule& cellule, TMarque marque) {
    CelluleCourante = cellule;
    SignalerJournalPlein(partie_.PlacerCase(cellule, marque, Regles()));
}

void TForm1::MontrerApercu(const TApercu& apercu) {
    // An empty preview only clears the board's; the panel keeps its selection.
    if (!apercu.Vide()) {
        // An assistant's result replaces the panel's preview.
        PanneauCarnet->Deselectionner();
        apercuCarnet_ = false;
    }
    Image1->DefinirApercu(apercu);
}

void TForm1::BtBackClick() {
    partie_.Annuler();
}

void TForm1::Effacer1Click() {
    // With no move played there is nothing to erase, so no question is asked. The button, the menu
    // and Esc all come through here.
    if (Document().NombreCoups() == 0) {
        return;
    }
    if (dialogues_->Confirmer(QStringLiteral("Confirmez l'effacement de la grille"))) {
        partie_.Effacer();
    }
}

}  // namespace amarovelis
