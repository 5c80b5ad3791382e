/*
 * Drives the gap dialog through its lists and buttons, first against a fake context and then from
 * the main window's own button. A complete clue enables the search; the search fills the list of
 * exclusions and hands the context a preview of their cells; placing sends the listed pairs to the
 * document and searches again. The fake context records previews, placed pairs and messages, so
 * the tests read results there as well as in the widgets.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <cstddef>
#include <optional>
#include <vector>

#include "Banc.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistEcart.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "TestsAssistants.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// "Bruno est plus jeune que l'amateur de zèbres": gap "?", "Âge >", Bruno
// (Prénom 2), Zèbre (Animal 3), "(1) Plus Petit (2) ".
void ComposerIndice(TFormAssistEcart& f) {
    // List positions start at 0 and document numbers at 1, so position 1 is element 2. Each
    // category is set before its element, because changing a category clears the element chosen
    // under it.
    f.CbEcart->setCurrentIndex(4);
    f.CBChrono->setCurrentIndex(0);
    f.CBPetit->setCurrentIndex(0);
    f.CBlistePetit->setCurrentIndex(1);
    f.CbMoyen->setCurrentIndex(1);
    f.CbListeMoyen->setCurrentIndex(2);
    f.CbRapport->setCurrentIndex(0);
}

QStringList Items(const QListWidget* liste) {
    QStringList items;
    for (int k = 0; k < liste->count(); ++k) {
        items << liste->item(k)->text();
    }
    return items;
}

}  // namespace

void TestAssistEcart::etatInitial() {
    TContexteFactice contexte;
    TFormAssistEcart f(contexte, nullptr);
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Assistant Ecarts"));
    QCOMPARE(f.CBChrono->count(), 1);
    QCOMPARE(f.CBChrono->itemText(0), QStringLiteral("Âge >"));
    QCOMPARE(f.CBPetit->count(), 4);
    QCOMPARE(f.CbMoyen->itemText(3), QStringLiteral("Âge >"));
    QCOMPARE(f.CbRapport->itemText(0), QStringLiteral("(1) Plus Petit (2) "));
    QCOMPARE(f.CbEcart->itemText(4), QStringLiteral("?"));
    QCOMPARE(f.CbEcart->currentIndex(), -1);
    QCOMPARE(f.CbRapport->currentIndex(), -1);
    QVERIFY(!f.BtRecherche->isEnabled() && !f.BtPlacer->isEnabled());
    QCOMPARE(f.LabeldesNON->text(), QStringLiteral("0"));
    QCOMPARE(f.Label2->text(), QStringLiteral("Il existe un  :"));
    QCOMPARE(f.BtRecherche->text(), QStringLiteral("Rechercher les Indices"));
    QCOMPARE(f.BtPlacer->text(), QStringLiteral("Placer les Indices"));

    // A grid without an ordered category offers none: no search is possible.
    contexte.doc.Rubrique(4) = "Age";
    // The dialog picks up the changed document when it is shown again, hence the hide and show.
    f.hide();
    f.show();
    QCOMPARE(f.CBChrono->count(), 0);
    // Position 0 does not exist in the empty CBChrono, which stays at -1 and leaves the clue
    // incomplete.
    ComposerIndice(f);
    QVERIFY(!f.BtRecherche->isEnabled());
}

void TestAssistEcart::activationEtVidage() {
    TContexteFactice contexte;
    TFormAssistEcart f(contexte, nullptr);
    f.show();
    ComposerIndice(f);
    QVERIFY(f.BtRecherche->isEnabled());
    // Each selection is needed, and changing any of them discards the result.
    QComboBox* listes[] = {f.CbEcart, f.CBChrono,     f.CBPetit,  f.CBlistePetit,
                           f.CbMoyen, f.CbListeMoyen, f.CbRapport};
    for (QComboBox* liste : listes) {
        // Restores the list that the previous turn changed, so that each turn alters a single
        // selection of a complete clue.
        ComposerIndice(f);
        f.BtRecherche->click();
        QCOMPARE(f.LBdesNON->count(), 2);
        QVERIFY(f.BtPlacer->isEnabled());
        // Moves to the next entry, wrapping at the end. CBChrono has one entry, where (0 + 1) % 1
        // gives 0 again and would change nothing, so it is set to -1 instead.
        liste->setCurrentIndex(liste->count() > 1 ? (liste->currentIndex() + 1) % liste->count()
                                                  : -1);
        QCOMPARE(f.LBdesNON->count(), 0);
        QCOMPARE(f.LabeldesNON->text(), QStringLiteral("0"));
        QVERIFY(!f.BtPlacer->isEnabled());
        QVERIFY(contexte.Apercus.back().Vide());
    }
    // A category chosen anew leaves its element unchosen.
    ComposerIndice(f);
    f.CBPetit->setCurrentIndex(2);
    QCOMPARE(f.CBlistePetit->currentIndex(), -1);
    QCOMPARE(f.CBlistePetit->itemText(0), QStringLiteral("Rouge"));
    QVERIFY(!f.BtRecherche->isEnabled());
    // An element without a name counts as not chosen.
    contexte.doc.Element(2, 3) = "";
    // The emptied name is the one ComposerIndice picks: position 1 of CbMoyen is category 2,
    // position 2 of CbListeMoyen its element 3.
    f.hide();
    f.show();
    ComposerIndice(f);
    QVERIFY(!f.BtRecherche->isEnabled());
}

void TestAssistEcart::rechercheEtExplication() {
    TContexteFactice contexte;
    TFormAssistEcart f(contexte, nullptr);
    f.show();
    ComposerIndice(f);
    f.BtRecherche->click();
    // Ages run from 6 to 10. Bruno has someone older, so he cannot be 10; the zebra lover has
    // someone younger, so cannot be 6.
    QCOMPARE(Items(f.LBdesNON),
             (QStringList{QStringLiteral("Bruno ‡ 10"), QStringLiteral("Zèbre ‡ 6")}));
    QCOMPARE(f.LabeldesNON->text(), QStringLiteral("2"));
    // Cells read zone, row, column. Zone 3 has first names in rows and ages in columns, so Bruno
    // and 10 give {3, 2, 5}; zone 4 has ages in rows, so 6 and Zèbre give {4, 1, 3}.
    QCOMPARE(contexte.Apercus.back().Cibles, (std::vector<TCellule>{{3, 2, 5}, {4, 1, 3}}));
    QVERIFY(!contexte.Apercus.back().Selection);
    f.LBdesNON->setCurrentRow(1);
    QCOMPARE(f.LabelExplication->text(),
             QStringLiteral("Bruno est plus petit que Zèbre ⇒ Zèbre n'a pas '6'"));
    QCOMPARE(contexte.Apercus.back().Selection, std::optional<TCellule>(TCellule{4, 1, 3}));
    // A second search without change lists nothing more.
    f.BtRecherche->click();
    QCOMPARE(f.LBdesNON->count(), 2);
    // The new search also drops the selected row, and its explanation with it.
    QCOMPARE(f.LabelExplication->text(), QString());
    f.reject();
    QVERIFY(contexte.Apercus.back().Vide());
}

void TestAssistEcart::placementEtMessage() {
    TContexteFactice contexte;
    TFormAssistEcart f(contexte, nullptr);
    f.show();
    ComposerIndice(f);
    f.BtRecherche->click();
    // The rules are made to exclude Bruno from 6: the search that follows the
    // placement then finds that the zebra lover is not 7 either.
    contexte.Apres = [](TDocGrille& doc) { TMarqueur(doc, TRegles{}).Non({3, 2, 1}); };
    f.BtPlacer->click();
    QCOMPARE(contexte.Placees.size(), std::size_t{1});
    // The document holds one byte per accented letter, è being E8. The literal is cut after it
    // because "b" is a hexadecimal digit and would be read as part of the escape.
    QCOMPARE(contexte.Placees[0], (std::vector<TPaireMarquee>{{"Bruno", "10", kNon},
                                                              {"Z\xE8"
                                                               "bre",
                                                               "6", kNon}}));
    QCOMPARE(contexte.doc.Case({3, 2, 5}), kNon);
    QCOMPARE(contexte.dialogues.Informations,
             QStringList{QStringLiteral(
                 "Attention, de nouvelles informations sur l'écart ont été découvertes.")});
    // With 6 and 10 excluded, Bruno is at least 7, so the zebra lover is at least 8. Only 7 is
    // listed, since 6 was marked by the first placement.
    QCOMPARE(Items(f.LBdesNON), QStringList{QStringLiteral("Zèbre ‡ 7")});
    QVERIFY(f.BtPlacer->isEnabled());
    // Without the hook the second placement uncovers nothing, so the message count stays at 1 and
    // the list ends empty.
    contexte.Apres = nullptr;
    f.BtPlacer->click();
    QCOMPARE(contexte.dialogues.Informations.size(), 1);
    QCOMPARE(f.LBdesNON->count(), 0);
    QVERIFY(!f.BtPlacer->isEnabled());
}

void TestAssistEcart::parLaFenetrePrincipale() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& fenetre = *banc.fenetre;
    const int coups = fenetre.Document().NombreCoups();
    bool cellulesVues = false;
    bool plateauDegage = false;
    // Plays the user while BtAssistant4Click has the dialog open. Findings go into flags checked
    // afterwards, because QVERIFY leaves its function with a plain return, which a lambda
    // returning int cannot do.
    banc.dialogues->ReponseDialogue = [&](QDialog& d) {
        auto& f = static_cast<TFormAssistEcart&>(d);
        f.show();
        // The dialog opens beside the board, which stays in view.
        plateauDegage = f.geometry().left() >=
                        fenetre.Controles()
                            .Image1->mapToGlobal(QPoint(fenetre.Controles().Image1->width(), 0))
                            .x();
        ComposerIndice(f);
        f.BtRecherche->click();
        cellulesVues = fenetre.Controles().Image1->Apercu().Cibles.size() == 2;
        f.BtPlacer->click();
        f.reject();
        return int(QDialog::Rejected);
    };
    fenetre.BtAssistant4Click();
    QVERIFY(cellulesVues);
    QVERIFY(plateauDegage);
    QVERIFY(fenetre.Controles().Image1->Apercu().Vide());
    // Each of the two exclusions counts as one move, so the single step back below leaves coups +
    // 1.
    QCOMPARE(fenetre.Document().NombreCoups(), coups + 2);
    QCOMPARE(fenetre.Document().Case({4, 1, 3}), kNon);
    QVERIFY(banc.dialogues->Informations.isEmpty());
    fenetre.BtBackClick();
    QCOMPARE(fenetre.Document().NombreCoups(), coups + 1);
}

}  // namespace amarovelis
