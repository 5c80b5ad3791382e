// The board of the main window: the full redraw, the clue panel, the pop-up
// commands, undo and erase.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "DessinPlateau.hpp"
#include "Dialogues.hpp"
#include "Form1.hpp"
#include "Journal.hpp"
#include "Paires.hpp"
#include "PanneauIndices.hpp"
#include "Textes.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

void TForm1::AfficherGrille() {
    ActiverCommandesGrille(true);
    setWindowTitle(VersQString(LegendeGrille(doc_)));
    RejouerJournal(doc_);
    if (!Image1->CelluleClavier()) {
        Image1->DefinirCelluleClavier(TCellule{1, 1, 1});
    }
    RafraichirPlateau();
    ChargerIndice();
    Image1->setFocus();
}

void TForm1::ChargerIndice() {
    Memoindice->clear();
    for (const std::string& ligne : LignesPanneauIndices(doc_)) {
        QString texte = VersQString(ligne);
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        texte.replace('\r', '\n');
        Memoindice->appendPlainText(texte);
    }
    Memoindice->moveCursor(QTextCursor::Start);
}

void TForm1::RafraichirPlateau() {
    DessinerPlateau(Image1->Image(), doc_);
    Image1->Rafraichir();
    ActiverAnnulation();
}

std::optional<TCellule> TForm1::CelluleCourante() const {
    const TCellule cellule{NumeroZone(ZoneCourante.toStdString()), LigneCourante, ColonneCourante};
    if (!CelluleValide(cellule)) {
        return std::nullopt;
    }
    return cellule;
}

void TForm1::DefinirCelluleCourante(const TCellule& cellule) {
    ZoneCourante = QString::fromStdString(NomZone(cellule.Zone));
    LigneCourante = cellule.Ligne;
    ColonneCourante = cellule.Colonne;
}

void TForm1::Image1MouseMove(int x, int y) {
    SourisX = x;
    SourisY = y;
}

void TForm1::Image1MouseDown(int, int, QPoint global) {
    if (!doc_.GrilleOuverte()) {
        return;
    }
    ZoneCourante = QStringLiteral("HZ");
    const auto cellule = CelluleSousPoint({SourisX, SourisY});
    if (!cellule) {
        return;
    }
    DefinirCelluleCourante(*cellule);
    Image1->DefinirCelluleClavier(*cellule);
    PopupMenu1->popup(global);
}

void TForm1::ExecuterMarque(const std::function<void(TMarqueur&, const TCellule&)>& commande) {
    const auto cellule = CelluleCourante();
    if (!doc_.GrilleOuverte() || !cellule) {
        return;
    }
    TMarqueur marqueur(doc_, Regles());
    commande(marqueur, *cellule);
    RafraichirPlateau();
    if (marqueur.JournalPlein()) {
        dialogues_->Avertir(MessageJournalPlein());
    }
}

void TForm1::Non1Click() {
    ExecuterMarque([](TMarqueur& m, const TCellule& c) { m.Non(c); });
}

void TForm1::oui1Click() {
    ExecuterMarque([](TMarqueur& m, const TCellule& c) { m.Oui(c); });
}

void TForm1::Blanc1Click() {
    ExecuterMarque([](TMarqueur& m, const TCellule& c) { m.Blanc(c); });
}

void TForm1::MarquerAuClavier(char marque) {
    const auto cellule = Image1->CelluleClavier();
    if (!doc_.GrilleOuverte() || !cellule) {
        return;
    }
    DefinirCelluleCourante(*cellule);
    switch (marque) {
        case kOui:
            oui1Click();
            break;
        case kNon:
            Non1Click();
            break;
        default:
            Blanc1Click();
            break;
    }
}

void TForm1::PlacerCase(const TCellule& cellule, TMarque marque) {
    DefinirCelluleCourante(cellule);
    if (marque == kNon) {
        Non1Click();
    } else if (marque == kOui) {
        oui1Click();
    }
}

void TForm1::PlacerParNoms(const std::string& a, const std::string& b, TMarque marque) {
    amarovelis::PlacerParNoms(
        doc_, a, b, marque, [this](const TCellule& cellule, TMarque m) { PlacerCase(cellule, m); });
}

void TForm1::PlacerPaires(const std::vector<TPaireMarquee>& paires) {
    if (!doc_.GrilleOuverte()) {
        return;
    }
    TMarqueur marqueur(doc_, Regles());
    const TPlacerCase placerCase = [this, &marqueur](const TCellule& cellule, TMarque marque) {
        DefinirCelluleCourante(cellule);
        if (marque == kOui) {
            marqueur.Oui(cellule);
        } else {
            marqueur.Non(cellule);
        }
    };
    for (const TPaireMarquee& paire : paires) {
        amarovelis::PlacerParNoms(doc_, paire.Premier, paire.Second, paire.Marque, placerCase);
    }
    RafraichirPlateau();
    if (marqueur.JournalPlein()) {
        dialogues_->Avertir(MessageJournalPlein());
    }
}

void TForm1::MontrerApercu(const TApercu& apercu) {
    Image1->DefinirApercu(apercu);
}

void TForm1::BtBackClick() {
    if (AnnulerCoup(doc_)) {
        RafraichirPlateau();
    }
}

void TForm1::Effacer1Click() {
    if (doc_.IndexJournal <= 1) {
        return;
    }
    if (dialogues_->Confirmer(QStringLiteral("Confirmez l'effacement de la grille"))) {
        EffacerCoups(doc_);
        RafraichirPlateau();
    }
}

}  // namespace amarovelis
