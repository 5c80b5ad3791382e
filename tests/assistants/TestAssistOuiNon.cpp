// "Assistant Vrai - Faux - Plus petit - Plus Grand": its reset, the order in
// which its choices are made, its sentence, preview and placement.
#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <optional>
#include <vector>

#include "AssistantOuiNon.hpp"
#include "Banc.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistOuiNon.hpp"
#include "Paires.hpp"
#include "SaisieAssistant.hpp"
#include "TestsAssistants.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

// The one category that the two size relations may offer as second; in the clue further down it is
// category 4 of the grid.
const QString kAge = QStringLiteral("Âge >");

// Bruno, a relation, then the element at `element2` of the category at
// `rubrique2` of the second list.
void Remplir(TFormAssistOuiNon& d, int relation, int rubrique2, int element2) {
    Choisir(d.CBPetit, 0);       // Prénom
    Choisir(d.CBlistePetit, 1);  // Bruno
    // The relation comes after the first element and before the second category: another first
    // element drops the relation, and a relation fills CbMoyen anew. So rubrique2 counts in the
    // list the relation leaves, where 0 is Animal for relations 0 and 1 but Âge for 2 and 3.
    Radio(d.RBrelation, relation)->click();
    Choisir(d.CbMoyen, rubrique2);
    Choisir(d.CbListeMoyen, element2);
}

// Checks what follows a cleared step. CbMoyen is left to the caller, since it is empty after a new
// first element but full after a new relation. A failed check returns from this helper only: the
// test is marked as failed but runs on.
void VerifierSuiteVide(const TFormAssistOuiNon& d) {
    QCOMPARE(d.CbListeMoyen->count(), 0);
    QCOMPARE(d.LbResult->text(), QString());
    QVERIFY(!d.BtPlacer->isEnabled());
}

}  // namespace

void TestAssistOuiNon::etatALOuverture() {
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    QCOMPARE(d.windowTitle(), QStringLiteral("Assistant Vrai - Faux - Plus petit - Plus Grand"));
    // The second round meets a dialog that was filled and then hidden, so it proves that showing
    // resets it; the first round sees a new one.
    for (int fois = 0; fois < 2; ++fois) {
        d.show();
        QCOMPARE(Items(d.CBPetit), (QStringList{QStringLiteral("Prénom"), QStringLiteral("Animal"),
                                                QStringLiteral("Couleur"), kAge}));
        QCOMPARE(d.CBPetit->currentIndex(), -1);
        // Counts cannot be negative, so a zero sum means that all three lists are empty.
        QCOMPARE(d.CBlistePetit->count() + d.CbMoyen->count() + d.CbListeMoyen->count(), 0);
        QCOMPARE(d.Relation(), TRelation::Aucune);
        VerifierSuiteVide(d);
        QVERIFY(contexte.DernierApercu().Vide());
        // Whatever was chosen, the next showing starts again.
        Remplir(d, 0, 0, 0);
        QVERIFY(d.BtPlacer->isEnabled());
        QVERIFY(!contexte.DernierApercu().Vide());
        d.hide();
        // Hiding must send an empty preview, or the targets would remain the last thing shown.
        QVERIFY(contexte.DernierApercu().Vide());
    }
}

void TestAssistOuiNon::rubriquesSecondes_data() {
    QTest::addColumn<int>("relation");
    QTest::addColumn<QStringList>("rubriques");
    // Prénom holds the first element, so it is missing here and in the two rows for smaller and
    // greater, which keep only the ordered category.
    const QStringList autres = {QStringLiteral("Animal"), QStringLiteral("Couleur"), kAge};
    QTest::newRow("vrai") << 0 << autres;
    QTest::newRow("faux") << 1 << autres;
    QTest::newRow("plus petit") << 2 << QStringList{kAge};
    QTest::newRow("plus grand") << 3 << QStringList{kAge};
}

void TestAssistOuiNon::rubriquesSecondes() {
    QFETCH(int, relation);
    QFETCH(QStringList, rubriques);
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    d.show();
    Choisir(d.CBPetit, 0);
    QCOMPARE(Items(d.CBlistePetit), (QStringList{"Alice", "Bruno", "Chloé", "David", "Émile"}));
    QCOMPARE(d.CBlistePetit->currentIndex(), -1);
    Choisir(d.CBlistePetit, 1);
    Radio(d.RBrelation, relation)->click();
    QCOMPARE(Items(d.CbMoyen), rubriques);
    QCOMPARE(d.CbMoyen->currentIndex(), -1);
    VerifierSuiteVide(d);
}

void TestAssistOuiNon::changerUneEtapeVideLesSuivantes() {
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    d.show();
    // Relation 1 is "n'est pas". Without Prénom in the list, category 0 is Animal, and its element
    // 2 is the zebra.
    Remplir(d, 1, 0, 2);
    QCOMPARE(d.LbResult->text(), QStringLiteral("Animal de \"Bruno\" n'est pas \"Zèbre\"."));
    QVERIFY(d.BtPlacer->isEnabled());

    Choisir(d.CBlistePetit, 3);  // another first element
    // The relation goes too, and without one CbMoyen has no category to offer.
    QCOMPARE(d.Relation(), TRelation::Aucune);
    QCOMPARE(d.CbMoyen->count(), 0);
    VerifierSuiteVide(d);
    QVERIFY(contexte.DernierApercu().Vide());

    // The change above emptied the later steps, so the form is filled again before the next one is
    // tried.
    Remplir(d, 0, 0, 2);
    Choisir(d.CBPetit, 2);  // another first category
    QCOMPARE(d.CBlistePetit->itemText(0), QStringLiteral("Rouge"));
    QCOMPARE(d.CBlistePetit->currentIndex(), -1);
    QCOMPARE(d.Relation(), TRelation::Aucune);
    QCOMPARE(d.CbMoyen->count(), 0);
    VerifierSuiteVide(d);

    Remplir(d, 0, 0, 2);
    Choisir(d.CbMoyen, 1);  // another second category: its elements, none chosen
    QCOMPARE(d.CbListeMoyen->itemText(0), QStringLiteral("Rouge"));
    QCOMPARE(d.CbListeMoyen->currentIndex(), -1);
    // VerifierSuiteVide would fail here, because CbListeMoyen now holds the colours; only the
    // sentence and the button are back to their empty state.
    QCOMPARE(d.LbResult->text(), QString());
    QVERIFY(!d.BtPlacer->isEnabled());
}

void TestAssistOuiNon::relationVideLaSuite_data() {
    QTest::addColumn<int>("relation");
    for (int k = 0; k < 4; ++k) {
        QTest::newRow(QByteArray::number(k).constData()) << k;
    }
}

void TestAssistOuiNon::relationVideLaSuite() {
    QFETCH(int, relation);
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    d.show();
    // The form starts from a relation other than the one tested, so that the click is a real
    // change: 1 when testing 0, and 0 when testing 1, 2 or 3. Both starting relations offer Animal
    // first.
    Remplir(d, relation == 0 ? 1 : 0, 0, 2);  // another relation, then Animal, Zèbre
    QVERIFY(d.BtPlacer->isEnabled());
    Radio(d.RBrelation, relation)->click();
    QCOMPARE(d.CbMoyen->currentIndex(), -1);
    VerifierSuiteVide(d);
    QVERIFY(contexte.DernierApercu().Vide());
}

void TestAssistOuiNon::placerEtApercu() {
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    d.show();
    Remplir(d, 2, 0, 2);  // Bruno is younger than 8
    QCOMPARE(d.LbResult->text(), QStringLiteral("Âge de \"Bruno\" est plus petit que \"8\"."));
    // Zone 3 crosses first names (rows) with ages (columns), both counted from 1. Row 2 is Bruno
    // and columns 3 to 5 are 8, 9 and 10: being younger than 8 rules out 8 itself as well.
    const std::vector<TCellule> cibles = {{3, 2, 3}, {3, 2, 4}, {3, 2, 5}};
    QCOMPARE(contexte.DernierApercu().Cibles, cibles);
    d.BtPlacer->click();
    d.BtPlacer->click();  // the choices stay: the same clue again
    const std::vector<TPaireMarquee> paires = {
        {"Bruno", "8", kNon}, {"Bruno", "9", kNon}, {"Bruno", "10", kNon}};
    // The second click is recorded like the first, although its cells already hold an N by then.
    QCOMPARE(contexte.Placees, (std::vector<std::vector<TPaireMarquee>>{paires, paires}));
    QCOMPARE(contexte.DernierApercu().Cibles, cibles);
    d.BitBtn1->click();
    QVERIFY(!d.isVisible());
    QVERIFY(contexte.DernierApercu().Vide());
}

void TestAssistOuiNon::retenirSansPlacer() {
    TContexteFactice contexte;
    TFormAssistOuiNon d(contexte);
    d.show();
    QVERIFY(!d.BtRetenir->isEnabled());
    Choisir(d.CBPetit, 0);
    Choisir(d.CBlistePetit, 1);
    QVERIFY(!d.BtRetenir->isEnabled());  // until the sentence is complete
    Remplir(d, 2, 0, 2);                 // Bruno is younger than 8
    QVERIFY(d.BtRetenir->isEnabled());
    d.BtRetenir->click();
    // Clues use the grid's own numbers from 1, not list positions: Bruno at position 1 becomes {1,
    // 2}, and 8, at position 2 under the only category offered, becomes {4, 3}.
    const indices::TIndiceGrille attendu =
        indices::TIndiceVraiFaux{{1, 2}, TRelation::PlusPetit, {4, 3}};
    QCOMPARE(contexte.Retenus, std::vector<indices::TIndiceGrille>{attendu});
    // Keeping a clue must leave the grid alone: nothing goes through PlacerPropositions.
    QVERIFY(contexte.Placees.empty());
    // Placing gives the same clue to the session, to join the notebook.
    d.BtPlacer->click();
    QCOMPARE(contexte.IndicesPlaces, std::vector<std::optional<indices::TIndiceGrille>>{attendu});
    // Called directly, the reset runs without hiding the dialog first.
    d.FormShow();
    QVERIFY(!d.BtRetenir->isEnabled());
}

void TestAssistOuiNon::parLaFenetrePrincipale() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.Controles().CheckBox2->setChecked(true);  // N on the row and column of a new O
    const int coups = f.Document().NombreCoups();
    // Pixels of the table before the placement, compared with the same rectangle afterwards.
    const QImage tableauAvant = f.Controles().Image1->Image().copy(0, 540, 545, 134);
    QDialog* montre = nullptr;
    // The outcome leaves the lambda through locals, because QVERIFY returns without a value and
    // cannot stand in a lambda that returns one. Starting at null and false, both fail the checks
    // if the dialog never opens.
    bool remisAZero = false;
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        montre = &dialogue;
        auto& d = static_cast<TFormAssistOuiNon&>(dialogue);
        d.show();
        remisAZero = !d.BtPlacer->isEnabled() && d.CBlistePetit->count() == 0;
        Remplir(d, 0, 0, 0);  // Bruno goes with the lion
        // Placing depends on the preview reaching the real grid view with exactly this cell;
        // otherwise nothing is placed and the check for the O fails.
        if (f.Controles().Image1->Apercu().Cibles == std::vector<TCellule>{{1, 2, 1}}) {
            d.BtPlacer->click();
        }
        d.reject();
        return QDialog::Rejected;
    };
    f.Controles().BtAssistant1->click();
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistOuiNon));
    QVERIFY(remisAZero);
    const TDocGrille& doc = f.Document();
    QCOMPARE(doc.Case({1, 2, 1}), kOui);
    QCOMPARE(doc.Case({1, 2, 3}), kNon);  // rule B on its row
    QCOMPARE(doc.Case({1, 4, 1}), kNon);  // and its column
    // One move would be the O alone; more than one shows that the N marks from the rule are
    // counted as moves too.
    QVERIFY(doc.NombreCoups() > coups + 1);
    QVERIFY(f.Etat().CelluleCourante && f.Etat().CelluleCourante->Zone == 1);
    QVERIFY(f.Controles().Image1->Image().copy(0, 540, 545, 134) !=
            tableauAvant);  // Lion in the table
    QVERIFY(f.Controles().Image1->Apercu().Vide());
    QVERIFY(f.Controles().BtBack->isEnabled());
    const int apres = doc.NombreCoups();
    f.BtBackClick();
    // One step back takes away a single move, not the whole placement.
    QCOMPARE(doc.NombreCoups(), apres - 1);

    // Cleared so that the comparison below can only pass if the lambda runs again; that run also
    // sets remisAZero afresh.
    montre = nullptr;
    f.Controles().Assistant2->trigger();  // the menu item opens the same dialog, reset
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistOuiNon));
    QVERIFY(remisAZero);
}

}  // namespace amarovelis
