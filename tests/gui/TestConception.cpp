// "&Nouveau" and "&Modifier grille" through the main window.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <string>

#include "Banc.hpp"
#include "Cartouche.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "TestsFenetre.hpp"

namespace amarovelis {

namespace {

// Fills the design dialog with a small puzzle and accepts it.
int RemplirEssai(QDialog& dialogue) {
    // The cast is unchecked, so this answer only suits commands whose dialog really is a
    // TCartouche. Nouveau1Click is the one that gets it here.
    auto& c = static_cast<TCartouche&>(dialogue);
    c.EdTitre()->setText(QStringLiteral("Essai"));
    for (int r = 1; r <= 4; ++r) {
        c.EdRub(r)->setText(QStringLiteral("R%1").arg(r));
        for (int e = 1; e <= 5; ++e) {
            // The first arg fills %1 and the second %2, so category 3, element 2 becomes "e32",
            // the name nouveauComplet reads back from disk.
            c.EdElem(r, e)->setText(QStringLiteral("e%1%2").arg(r).arg(e));
        }
    }
    // This tick, not the typed text, is what puts the " >" after "R4" in the saved record.
    c.CBRub(4)->setChecked(true);
    return QDialog::Accepted;
}

// Loads the file into a fresh document that shares nothing with the window, so a comparison proves
// what was written to disk and not just what the window holds in memory.
TDocGrille Relire(const QString& chemin) {
    TDocGrille doc;
    ChargerFichier(chemin.toStdString(), doc);
    return doc;
}

}  // namespace

void TestConception::nouveauAnnule() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // The mark sets Modifie, which gives "&Nouveau" something to ask about before it goes on.
    f.PlacerCase({6, 5, 5}, kNon);
    // A copy taken by value. A reference would follow the window's document and make the
    // comparisons below compare it with itself.
    const TDocGrille avant = f.Document();
    banc.dialogues->ReponsesConfirmation = {false};
    f.Nouveau1Click();
    QCOMPARE(banc.dialogues->Confirmations.size(), 1);
    // Answering no to the save question does not stop the command: the design dialog is still
    // shown, and it is that dialog which ends it here.
    QCOMPARE(banc.dialogues->DialoguesMontres, 1);
    QCOMPARE(f.Document().Titre.str(), avant.Titre.str());
    QVERIFY(f.Document().Journal == avant.Journal);
    QVERIFY(f.Document().Modifie);
    QCOMPARE(f.NomFichier(), zoo);
}

void TestConception::nouveauEnregistrementAnnule() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const TDocGrille avant = f.Document();
    const QString legende = f.windowTitle();
    banc.dialogues->ReponseDialogue = RemplirEssai;
    f.Nouveau1Click();  // the save dialog is cancelled
    // The save dialog starts from the title just typed, in the data folder and still without a
    // suffix.
    QCOMPARE(banc.dialogues->DepartsEnregistrement,
             QStringList{banc.dossier.path() + QStringLiteral("/Essai")});
    QCOMPARE(f.Document().Titre.str(), avant.Titre.str());
    // The dialog was accepted, so its forty-odd new texts could already be in the document.
    // Cancelling the save has to leave the earlier elements, journal and marks in place.
    QVERIFY(f.Document().Elements == avant.Elements);
    QVERIFY(f.Document().Journal == avant.Journal);
    QVERIFY(f.Document().Cases == avant.Cases);
    QCOMPARE(f.Document().Modifie, avant.Modifie);
    QCOMPARE(f.windowTitle(), legende);
    QCOMPARE(f.NomFichier(), zoo);
    f.Enregistrer1Click();  // still the zoo under its own name
    QCOMPARE(Relire(zoo).Titre.str(), std::string("Le zoo"));
}

void TestConception::nouveauComplet() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    banc.dialogues->ReponseDialogue = RemplirEssai;
    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("nouvelle"))};
    f.Nouveau1Click();
    // The chosen name had no suffix, so ".GRD" is added before the file is written and the name is
    // kept.
    QCOMPARE(f.NomFichier(), banc.Chemin(QStringLiteral("nouvelle.GRD")));
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Essai - Force : 4"));
    QVERIFY(!f.Document().Modifie);
    QVERIFY(!f.Controles().BtBack->isEnabled());
    QVERIFY(f.Controles().BtAssistant1->isEnabled());
    const TDocGrille lu = Relire(f.NomFichier());
    QCOMPARE(lu.Rubrique(4).str(), std::string("R4 >"));
    QCOMPARE(lu.Element(3, 2).str(), std::string("e32"));
    // Journal entries count from 1 up to and including kTailleJournal. A new grid has no marks, so
    // each slot must hold the sentinel.
    for (int k = 1; k <= kTailleJournal; ++k) {
        QCOMPARE(lu.Entree(k).str(), std::string(kSentinelle));
    }
}

void TestConception::modifierEchangeDeuxNoms() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const auto cases = f.Document().Cases;
    banc.dialogues->ReponseDialogue = [](QDialog& d) {
        auto& c = static_cast<TCartouche&>(d);
        // The dialog shows the grid: the ordered category without its marker.
        if (c.EdTitre()->text() != QStringLiteral("Le zoo") ||
            c.EdRub(4)->text() != QStringLiteral("Âge") || !c.CBRub(4)->isChecked()) {
            // QVERIFY returns without a value and cannot be used in a function that returns int. A
            // wrong display is reported by rejecting the dialog, which leaves the old names and
            // makes the check for "Bruno" fail.
            return int(QDialog::Rejected);
        }
        c.EdElem(1, 1)->setText(QStringLiteral("Bruno"));
        c.EdElem(1, 2)->setText(QStringLiteral("Alice"));
        return int(QDialog::Accepted);
    };
    f.Modifier1Click();
    QCOMPARE(f.Document().Element(1, 1).str(), std::string("Bruno"));
    QVERIFY(f.Document().Cases == cases);  // the marks stay on their cells
    // Modifie is false although names changed, because the command saves the grid at once under
    // its present name. The reload below confirms it.
    QVERIFY(!f.Document().Modifie);
    const TDocGrille lu = Relire(zoo);
    QCOMPARE(lu.Element(1, 2).str(), std::string("Alice"));
    // The record stores one byte per character: "Â" is C2, and the escape ends at "g", which is
    // not a hex digit. The marker the dialog hid is back at the end.
    QCOMPARE(lu.Rubrique(4).str(), std::string("\xC2ge >"));
    QCOMPARE(lu.Entree(1).str(), std::string("BO112"));
}

void TestConception::modifierForceInvalide() {
    TBanc banc;
    // A grid file whose difficulty is not a digit.
    TDocGrille force = Relire(QStringLiteral(AMAROVELIS_FIXTURES "/zoo.GRD"));
    // The window cannot hand this value to the dialog as a number, so the command must report one
    // error and stop before showing anything.
    force.Force = "x";
    std::string nom = banc.Chemin(QStringLiteral("force.GRD")).toStdString();
    SauverFichier(nom, force);
    banc.Ouvrir(QString::fromStdString(nom));
    TForm1& f = *banc.fenetre;
    const TDocGrille avant = f.Document();
    f.Modifier1Click();
    QCOMPARE(banc.dialogues->Erreurs.size(), 1);
    QCOMPARE(banc.dialogues->DialoguesMontres, 0);
    QCOMPARE(f.Document().Titre.str(), avant.Titre.str());
}

void TestConception::fermerVideLeDialogue() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.Modifier1Click();  // filled, then cancelled
    QCOMPARE(f.Controles().Cartouche->EdTitre()->text(), QStringLiteral("Le zoo"));
    f.Fermer1Click();
    QVERIFY(f.Controles().Cartouche->EdTitre()->text().isEmpty());
    // Closing also puts the difficulty back to 4, whereas the zoo's own difficulty is 3.
    QCOMPARE(f.Controles().Cartouche->UpDown1()->value(), 4);
}

}  // namespace amarovelis
