// "Assistant pour indices chronologiques": its reset, when a search is
// possible, the list with its preview and explanations, and what discards it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Banc.hpp"
#include "Chronologie.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistant.hpp"
#include "Paires.hpp"
#include "SaisieAssistant.hpp"
#include "TestsAssistants.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

// Bruno before the zebra before the green bonnet, in age order.
void Remplir(TFormAssistant& d) {
    // Each category is chosen before its element, because choosing a category refills the element
    // list with none chosen. All three category lists keep the four categories, so position 1 is
    // Animal and 2 is Couleur. The distance buttons are not touched.
    Choisir(d.CBChrono, 0);
    Choisir(d.CBPetit, 0);
    Choisir(d.CBlistePetit, 1);
    Choisir(d.CbMoyen, 1);
    Choisir(d.CbListeMoyen, 2);
    Choisir(d.CbGrand, 2);
    Choisir(d.CbListeGrand, 1);
}

QStringList Liste(const QListWidget* liste) {
    QStringList items;
    for (int k = 0; k < liste->count(); ++k) {
        items << liste->item(k)->text();
    }
    return items;
}

// Checks that no search result is left in any of the places that show one: the list, its count,
// the placing button and the preview.
void VerifierSansResultat(const TFormAssistant& d, const TContexteFactice& contexte) {
    QCOMPARE(d.LBdesNON->count(), 0);
    QCOMPARE(d.LbNbNon->text(), QStringLiteral("0"));
    QVERIFY(!d.BtPlacer->isEnabled());
    QVERIFY(contexte.DernierApercu().Vide());
}

}  // namespace

void TestAssistant::etatALOuverture() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    QCOMPARE(d.windowTitle(), QStringLiteral("Assistant pour indices chronologiques"));
    QCOMPARE(d.Label2->text(), QStringLiteral("Chronologie sur :"));
    for (int fois = 0; fois < 2; ++fois) {
        d.show();
        QCOMPARE(Items(d.CBChrono), QStringList{QStringLiteral("Âge >")});
        // Even the chronology, with its single entry, is not chosen in advance.
        for (QComboBox* liste : {d.CBChrono, d.CBPetit, d.CbMoyen, d.CbGrand}) {
            QCOMPARE(liste->currentIndex(), -1);
        }
        QCOMPARE(Items(d.CbGrand),
                 (QStringList{QStringLiteral("Prénom"), QStringLiteral("Animal"),
                              QStringLiteral("Couleur"), QStringLiteral("Âge >")}));
        QCOMPARE(d.CBlistePetit->count() + d.CbListeMoyen->count() + d.CbListeGrand->count(), 0);
        QCOMPARE(d.Moins(), TDistance::Inconnue);
        QCOMPARE(d.Plus(), TDistance::Inconnue);
        QVERIFY(!d.BtRecherche->isEnabled());
        VerifierSansResultat(d, contexte);
        Remplir(d);
        Radio(d.RGMoins, 2)->click();
        Radio(d.RGPlus, 2)->click();
        d.BtRecherche->click();
        // With five ages, distances of 2 and 2 leave one solution: Bruno 6, zebra 8, green 10.
        // Each loses its four other ages, which makes 12, and the three pairs between Bruno, zebra
        // and green add 3, so 15.
        QCOMPARE(d.LbNbNon->text(), QStringLiteral("15"));
        d.hide();
        QVERIFY(contexte.DernierApercu().Vide());
    }
}

void TestAssistant::saisieCompleteActiveLaRecherche() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    d.show();
    // The seven choices that a search needs, in order. The distances are not among them, since
    // unknown is accepted.
    const std::pair<QComboBox*, int> etapes[] = {
        {d.CBChrono, 0},     {d.CBPetit, 0}, {d.CBlistePetit, 1}, {d.CbMoyen, 1},
        {d.CbListeMoyen, 2}, {d.CbGrand, 2}, {d.CbListeGrand, 1}};
    for (const auto& [liste, position] : etapes) {
        // Checked before each choice, so the button may not come on until the seventh is made.
        QVERIFY(!d.BtRecherche->isEnabled());
        Choisir(liste, position);
    }
    QVERIFY(d.BtRecherche->isEnabled());
    QVERIFY(!d.BtPlacer->isEnabled());  // until a search
    Choisir(d.CbGrand, 3);              // a new category: its elements, none chosen
    QCOMPARE(d.CbListeGrand->itemText(0), QStringLiteral("6"));
    QCOMPARE(d.CbListeGrand->currentIndex(), -1);
    QVERIFY(!d.BtRecherche->isEnabled());
}

void TestAssistant::rechercheListeEtApercu() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    d.show();
    Remplir(d);
    d.BtRecherche->click();
    // Distances are unknown, so only the order counts. The three are different from each other (3
    // lines); Bruno has two after him and cannot be 9 or 10, the zebra has one on each side and
    // cannot be 6 or 10, and green has two before it and cannot be 6 or 7 (6 lines).
    QCOMPARE(Liste(d.LBdesNON),
             (QStringList{"Bruno ‡ Zèbre", "Bruno ‡ Vert", "Zèbre ‡ Vert", "Bruno ‡ 9",
                          "Bruno ‡ 10", "Zèbre ‡ 6", "Zèbre ‡ 10", "Vert ‡ 6", "Vert ‡ 7"}));
    QCOMPARE(d.LbNbNon->text(), QStringLiteral("9"));
    QVERIFY(d.BtPlacer->isEnabled());
    // Same order as the list. In zones 4 to 6 the later category gives the row, so "Zèbre ‡ 6" is
    // {4, 1, 3}: row 1 is 6, column 3 is the zebra.
    const std::vector<TCellule> cibles = {{1, 2, 3}, {2, 2, 2}, {6, 2, 3}, {3, 2, 4}, {3, 2, 5},
                                          {4, 1, 3}, {4, 5, 3}, {5, 1, 2}, {5, 2, 2}};
    QCOMPARE(contexte.DernierApercu().Cibles, cibles);
    // No line is picked out until the user selects one.
    QVERIFY(!contexte.DernierApercu().Selection);

    // List rows count from 0, so row 3 is the fourth line, "Bruno ‡ 9", and the fourth target.
    // Selecting it leaves the targets as they were.
    d.LBdesNON->setCurrentRow(3);
    QCOMPARE(contexte.DernierApercu().Selection, std::optional<TCellule>(TCellule{3, 2, 4}));
    QCOMPARE(contexte.DernierApercu().Cibles, cibles);
    // Each line's tooltip gives the reason for the exclusion: the order of the two elements, or
    // how many must come before or after.
    QCOMPARE(d.LBdesNON->item(0)->toolTip(), QStringLiteral("Bruno vient avant Zèbre"));
    QCOMPARE(d.LBdesNON->item(3)->toolTip(), QStringLiteral("deux éléments suivent Bruno"));
    QCOMPARE(d.LBdesNON->item(8)->toolTip(), QStringLiteral("deux éléments précèdent Vert"));

    d.BtPlacer->click();
    QCOMPARE(contexte.Placees.size(), std::size_t{1});
    QCOMPARE(contexte.Placees[0].size(), std::size_t{9});
    // The core keeps Windows-1252 bytes: "Z\xE8" is "Zè".
    QCOMPARE(contexte.Placees[0][5], (TPaireMarquee{std::string("Z\xE8") + "bre", "6", kNon}));
    // The list, its count and the buttons stay.
    QCOMPARE(d.LBdesNON->count(), 9);
    QVERIFY(d.BtPlacer->isEnabled());
    d.BitBtn1->click();
    QVERIFY(contexte.DernierApercu().Vide());
}

void TestAssistant::changerLaSaisieEffaceLeResultat() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    d.show();
    // Each entry changes one part of the input after a search. The last two pick the item that is
    // already chosen, and even that must discard the result.
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"Moins", [&] { Radio(d.RGMoins, 2)->click(); }},
        {"Plus", [&] { Radio(d.RGPlus, 1)->click(); }},
        {"P", [&] { Choisir(d.CBlistePetit, 3); }},
        {"G", [&] { Choisir(d.CbListeGrand, 0); }},
        {"chronologie", [&] { Choisir(d.CBChrono, 0); }},
        {"rubrique de M", [&] { Choisir(d.CbMoyen, 1); }},
    };
    for (const auto& [nom, changer] : changements) {
        // Filled and searched anew for each entry, since the change before it discarded the result
        // and may have left another element chosen.
        Remplir(d);
        d.BtRecherche->click();
        // Without this check an empty search would make the test pass for nothing; the entry's
        // name tells which round failed.
        QVERIFY2(d.LBdesNON->count() > 0, nom);
        changer();
        VerifierSansResultat(d, contexte);
    }
    QVERIFY(!d.BtRecherche->isEnabled());  // M's element is to choose again
}

void TestAssistant::memeElementDeuxFois() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    d.show();
    // The handler is called directly, because click() does nothing on a disabled button.
    d.BtRechercheClick();
    QCOMPARE(contexte.dialogues.Avertissements,
             QStringList{QStringLiteral("l'écran n'est saisi entierement")});
    Remplir(d);
    Choisir(d.CbGrand, 0);
    Choisir(d.CbListeGrand, 1);  // Bruno again
    d.BtRecherche->click();
    // Exactly one more warning than before: a complete input with a repeated element gets its own
    // message, not the one for missing input.
    QCOMPARE(contexte.dialogues.Avertissements.size(), 2);
    QCOMPARE(contexte.dialogues.Avertissements.last(),
             QStringLiteral("Erreur 2 fois le même élément saisi"));
    VerifierSansResultat(d, contexte);
    QVERIFY(d.BtRecherche->isEnabled());  // the input stays for correction
}

void TestAssistant::retenirSansPlacer() {
    TContexteFactice contexte;
    TFormAssistant d(contexte);
    d.show();
    QVERIFY(!d.BtRetenir->isEnabled());
    Remplir(d);
    QVERIFY(d.BtRetenir->isEnabled());  // complete: no search needed
    d.BtRetenir->click();
    // In Âge >, Bruno before the zebra before the green bonnet, distances unknown.
    const indices::TIndiceGrille attendu =
        indices::TIndiceChrono{4, {1, 2}, TDistance::Inconnue, {2, 3}, TDistance::Inconnue, {3, 2}};
    QCOMPARE(contexte.Retenus, std::vector<indices::TIndiceGrille>{attendu});
    QVERIFY(contexte.Placees.empty());
    d.BtRecherche->click();
    d.BtPlacer->click();
    // The clue given on placing equals the one kept earlier; the search in between does not alter
    // it.
    QCOMPARE(contexte.IndicesPlaces, std::vector<std::optional<indices::TIndiceGrille>>{attendu});

    // The same element twice is no clue to keep.
    Choisir(d.CbGrand, 0);
    Choisir(d.CbListeGrand, 1);
    // The button looks only at whether the input is complete. The repetition is caught on the
    // click, which beeps and keeps nothing, so the count stays at 1.
    QVERIFY(d.BtRetenir->isEnabled());
    d.BtRetenir->click();
    QCOMPARE(contexte.Retenus.size(), std::size_t{1});
    QCOMPARE(contexte.dialogues.Bips, 1);
}

void TestAssistant::parLaFenetrePrincipale() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    for (QCheckBox* regle :
         {f.Controles().CheckBox1, f.Controles().CheckBox2, f.Controles().CheckBox3}) {
        regle->setChecked(true);
    }
    const int coups = f.Document().NombreCoups();
    QDialog* montre = nullptr;
    std::size_t cibles = 0;
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        montre = &dialogue;
        auto& d = static_cast<TFormAssistant&>(dialogue);
        d.show();
        Remplir(d);
        d.BtRecherche->click();
        // Read before the dialog closes, because closing empties the preview.
        cibles = f.Controles().Image1->Apercu().Cibles.size();
        d.BtPlacer->click();
        d.reject();
        return QDialog::Rejected;
    };
    f.Controles().BtAssistant2->click();
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistant));
    QCOMPARE(cibles, std::size_t{9});
    const TDocGrille& doc = f.Document();
    QCOMPARE(doc.Case({1, 2, 3}), kNon);  // Bruno and the zebra
    QCOMPARE(doc.Case({5, 2, 2}), kNon);  // the green bonnet is not 7
    // The nine exclusions are at least nine moves; the three rules switched on above may add more.
    QVERIFY(doc.NombreCoups() >= coups + 9);
    QVERIFY(f.Controles().Image1->Apercu().Vide());
    const int apres = doc.NombreCoups();
    f.Controles().Annulerindice1->trigger();
    QCOMPARE(doc.NombreCoups(), apres - 1);

    montre = nullptr;
    // The second opening needs only the dialog's identity, so this answer neither fills nor places
    // anything.
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        montre = &dialogue;
        return QDialog::Rejected;
    };
    f.Controles().Assistant1->trigger();
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistant));
}

}  // namespace amarovelis
