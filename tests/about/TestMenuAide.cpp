// The "&Aide" menu and the splash of the main window.
#include <QAction>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QtTest>

#include "Banc.hpp"
#include "BureauFactice.hpp"
#include "FenetreAide.hpp"
#include "Form1.hpp"
#include "FormPub.hpp"
#include "TestsAPropos.hpp"

namespace amarovelis {

namespace {

// Records each dialog shown with the main window's splash flag at that moment.
struct TTemoin {
    QList<QPair<QDialog*, bool>> Montres;

    void Suivre(TBanc& banc) {
        banc.dialogues->ReponseDialogue = [this, &banc](QDialog& d) {
            Montres.append({&d, banc.fenetre->Etat().EnDemarrage});
            return int(QDialog::Rejected);
        };
    }
};

}  // namespace

void TestMenuAide::accueilAuPremierAffichage() {
    TBanc banc;
    TTemoin temoin;
    temoin.Suivre(banc);
    TForm1& f = *banc.fenetre;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(temoin.Montres.size(), 1);
    QCOMPARE(temoin.Montres[0].first, static_cast<QDialog*>(f.Controles().FormPub));
    QVERIFY(temoin.Montres[0].second);
    QVERIFY(!f.Etat().EnDemarrage);
    // Only the first showing is the start-up.
    f.hide();
    f.show();
    QTest::qWait(50);
    QCOMPARE(temoin.Montres.size(), 1);
}

void TestMenuAide::aProposDepuisLeMenu() {
    TBanc banc;
    TTemoin temoin;
    temoin.Suivre(banc);
    TForm1& f = *banc.fenetre;
    QVERIFY(f.Controles().AProposdAmarovelis1->isEnabled());
    f.Controles().AProposdAmarovelis1->trigger();
    QCOMPARE(temoin.Montres.size(), 1);
    QCOMPARE(temoin.Montres[0].first, static_cast<QDialog*>(f.Controles().FormPub));
    QVERIFY(!temoin.Montres[0].second);
}

void TestMenuAide::aideDepuisLeMenu() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    auto* bureau = new TBureauFactice;
    f.Controles().FormPub->Bureau.reset(bureau);
    QVERIFY(f.Controles().AideAmarovelis1->isEnabled());
    // No viewer for compiled help here: the program's own window shows the pages.
    f.Controles().AideAmarovelis1->trigger();
    auto* fenetre = f.findChild<TFenetreAide*>();
    QVERIFY(fenetre);
    QVERIFY(fenetre->isVisible());
    QVERIFY(bureau->Fichiers.isEmpty());
    QVERIFY(banc.dialogues->Informations.isEmpty());
}

}  // namespace amarovelis
