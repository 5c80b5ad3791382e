#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "Banc.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistDeduc.hpp"
#include "Marquage.hpp"
#include "TestsAssistants.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

void PoserLigne(TDocGrille& doc, int zone, int ligne, std::string_view marques) {
    for (int c = 1; c <= kTailleZone; ++c) {
        doc.Case({zone, ligne, c}) = marques[static_cast<std::size_t>(c - 1)];
    }
}

// Alice is open only to the bear and the panda, both excluded from 7 (route
// 5); in Z3 Bruno and Chloé are open only to 7 and 9 (a closed pair).
void PreparerPlateau(TDocGrille& doc) {
    ReinitialiserMarques(doc);
    PoserLigne(doc, 1, 1, "NNNBB");
    doc.Case({4, 2, 4}) = kNon;
    doc.Case({4, 2, 5}) = kNon;
    PoserLigne(doc, 3, 2, "NBNBN");
    PoserLigne(doc, 3, 3, "NBNBN");
}

}  // namespace

void TestAssistDeduc::rechercheEtExplication() {
    TContexteFactice contexte;
    TFormAssistDeduc f(contexte, nullptr);
    ReinitialiserMarques(contexte.doc);
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Assistant Déductions"));
    QVERIFY(f.BTrecherche->isEnabled() && !f.BtPlacer->isEnabled());
    QCOMPARE(f.Label1->text(), QStringLiteral("Déduction(s) découverte(s) :"));
    QVERIFY(f.LbNbDeduc->font().bold());
    f.BTrecherche->click();  // every cell blank
    QCOMPARE(f.LbNbDeduc->text(), QStringLiteral("0"));
    QVERIFY(!f.BtPlacer->isEnabled());

    PreparerPlateau(contexte.doc);
    for (int fois = 0; fois < 2; ++fois) {  // the list is emptied before each search
        f.BTrecherche->click();
        QCOMPARE(f.LBDeduc->count(), 7);
        QCOMPARE(f.LbNbDeduc->text(), QStringLiteral("7"));
    }
    QCOMPARE(f.LBDeduc->item(0)->text(), QStringLiteral("Alice ‡ 7"));
    QCOMPARE(f.LBDeduc->item(1)->text(), QStringLiteral("Alice ‡ 7"));
    QVERIFY(f.BtPlacer->isEnabled());
    QCOMPARE(contexte.Apercus.back().Cibles.size(), std::size_t{6});
    f.LBDeduc->setCurrentRow(0);
    QCOMPARE(f.LabelExplication->text(),
             QStringLiteral("Alice : Ours et Panda exclus par '7' ⇒ Alice n'a pas '7'"));
    QCOMPARE(contexte.Apercus.back().Selection, std::optional<TCellule>(TCellule{3, 1, 2}));
    QCOMPARE(contexte.Apercus.back().Premisses,
             (std::vector<TCellule>{{1, 1, 4}, {4, 2, 4}, {1, 1, 5}, {4, 2, 5}}));
    f.LBDeduc->setCurrentRow(1);
    QCOMPARE(
        f.LabelExplication->text(),
        QStringLiteral("Z3 : Bruno et Chloé ne peuvent aller qu'avec 7 ou 9 ⇒ Alice n'a pas '7'"));
    QCOMPARE(contexte.Apercus.back().Premisses,
             (std::vector<TCellule>{{3, 2, 2}, {3, 2, 4}, {3, 3, 2}, {3, 3, 4}}));
    // Showing again starts from an empty list.
    f.hide();
    QVERIFY(contexte.Apercus.back().Vide());
    f.show();
    QCOMPARE(f.LBDeduc->count(), 0);
    QVERIFY(!f.BtPlacer->isEnabled());
}

void TestAssistDeduc::placementEtMessage() {
    TContexteFactice contexte;
    TFormAssistDeduc f(contexte, nullptr);
    f.show();
    PreparerPlateau(contexte.doc);
    f.BTrecherche->click();
    // Marks that the rules might add: David is now open only to the bear and
    // the panda, excluded from 8.
    contexte.Apres = [](TDocGrille& doc) {
        TMarqueur marqueur(doc, TRegles{});
        for (const TCellule c : {TCellule{1, 4, 1}, {1, 4, 2}, {1, 4, 3}, {4, 3, 4}, {4, 3, 5}}) {
            marqueur.Non(c);
        }
    };
    f.BtPlacer->click();
    QCOMPARE(contexte.Placees.at(0).size(), std::size_t{7});
    QCOMPARE(
        contexte.dialogues.Informations,
        QStringList{QStringLiteral("Attention, de nouvelles déductions ont été découvertes.")});
    // David's exclusion from 8, and with it Alice's, and the closed pair of
    // Alice and David on the bear and the panda.
    QCOMPARE(f.LBDeduc->count(), 8);
    QCOMPARE(f.LBDeduc->item(1)->text(), QStringLiteral("David ‡ 8"));
    QVERIFY(f.BtPlacer->isEnabled());
    // Placing again until nothing is left: the message comes exactly when the
    // search after a placement lists something.
    contexte.Apres = nullptr;
    while (f.BtPlacer->isEnabled()) {
        const qsizetype messages = contexte.dialogues.Informations.size();
        f.BtPlacer->click();
        QCOMPARE(contexte.dialogues.Informations.size(),
                 messages + (f.LBDeduc->count() > 0 ? 1 : 0));
        QCOMPARE(f.LbNbDeduc->text(), QString::number(f.LBDeduc->count()));
    }
    QCOMPARE(f.LBDeduc->count(), 0);
}

void TestAssistDeduc::parLaFenetrePrincipale() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& fenetre = *banc.fenetre;
    // Bruno left to the zebra or the panda, both excluded from 7.
    fenetre.PlacerPaires({{"Bruno", "Lion", kNon},
                          {"Bruno", "Ours", kNon},
                          {"7",
                           "Z\xE8"
                           "bre",
                           kNon},
                          {"7", "Panda", kNon}});
    const int coups = fenetre.Document().NombreCoups();
    int trouvees = -1;
    banc.dialogues->ReponseDialogue = [&](QDialog& d) {
        auto& f = static_cast<TFormAssistDeduc&>(d);
        f.show();
        f.BTrecherche->click();
        trouvees = f.LBDeduc->count();
        f.BtPlacer->click();
        f.reject();
        return int(QDialog::Rejected);
    };
    fenetre.BtAssistant3Click();
    QCOMPARE(trouvees, 1);
    QCOMPARE(fenetre.Document().Case({3, 2, 2}), kNon);
    QVERIFY(fenetre.Document().NombreCoups() > coups);
    QVERIFY(fenetre.Controles().Image1->Apercu().Vide());
}

}  // namespace amarovelis
