// "Ou bien": its lists, its sentence, the proposals with their reasons and
// preview, and placing the clue, against a stand-in window and the real one.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "Banc.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistOuBien.hpp"
#include "PlaceurFactice.hpp"
#include "SaisieAssistant.hpp"
#include "TestsAssistants.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "indices/Propositions.hpp"

namespace amarovelis {

namespace {

const QString kAge = QStringLiteral("Âge >");
// Bruno (1.2) with the zebra (2.3) or with green (3.2).
const indices::TIndiceOuBien kBrunoZebreVert{{1, 2}, {2, 3}, {3, 2}};

// X, A and B by their positions in the lists.
void Remplir(TFormAssistOuBien& d, int rx, int ex, int ra, int ea, int rb, int eb) {
    Choisir(d.CBRubriqueX, rx);
    Choisir(d.CBElementX, ex);
    Choisir(d.CBRubriqueA, ra);
    Choisir(d.CBElementA, ea);
    Choisir(d.CBRubriqueB, rb);
    Choisir(d.CBElementB, eb);
}

void RemplirBrunoZebreVert(TFormAssistOuBien& d) {
    Remplir(d, 0, 1, 0, 2, 1, 1);  // A and B lists start at Animal once Prénom is X's
}

}  // namespace

void TestAssistOuBien::listesEtPhrase() {
    TContexteFactice contexte;
    TPlaceurFactice placeur(contexte.doc);
    TFormAssistOuBien d(contexte, placeur);
    QCOMPARE(d.windowTitle(), QStringLiteral("Ou bien"));
    d.show();
    QCOMPARE(Items(d.CBRubriqueX), (QStringList{QStringLiteral("Prénom"), QStringLiteral("Animal"),
                                                QStringLiteral("Couleur"), kAge}));
    QCOMPARE(d.CBRubriqueA->count(), 0);
    QVERIFY(!d.BtPlacer->isEnabled());
    Choisir(d.CBRubriqueX, 0);
    // A and B never of X's category.
    for (const QComboBox* liste : {d.CBRubriqueA, d.CBRubriqueB}) {
        QCOMPARE(Items(liste),
                 (QStringList{QStringLiteral("Animal"), QStringLiteral("Couleur"), kAge}));
    }
    Choisir(d.CBElementX, 1);
    Choisir(d.CBRubriqueA, 0);
    Choisir(d.CBElementA, 2);
    Choisir(d.CBRubriqueB, 1);
    QVERIFY(!d.BtPlacer->isEnabled());
    Choisir(d.CBElementB, 1);
    QCOMPARE(d.LbResult->text(),
             QStringLiteral("Bruno va avec Zèbre ou avec Vert, pas avec les deux."));
    QVERIFY(d.BtPlacer->isEnabled());
    QVERIFY(d.Indice() == indices::TIndiceGrille(kBrunoZebreVert));

    // A equal to B says so and places nothing.
    Choisir(d.CBRubriqueB, 0);
    Choisir(d.CBElementB, 2);
    QCOMPARE(d.LbResult->text(), QStringLiteral("A et B doivent être deux éléments différents."));
    QVERIFY(!d.BtPlacer->isEnabled());
    QCOMPARE(d.LBPropositions->count(), 0);

    // Choosing X's category again resets A and B.
    Choisir(d.CBRubriqueX, 1);
    QCOMPARE(d.CBElementA->count(), 0);
    QCOMPARE(d.CBRubriqueA->currentIndex(), -1);
    QCOMPARE(d.LbResult->text(), QString());
}

void TestAssistOuBien::propositionsApercuEtPlacement() {
    TContexteFactice contexte;
    TPlaceurFactice placeur(contexte.doc);
    TFormAssistOuBien d(contexte, placeur);
    d.show();
    RemplirBrunoZebreVert(d);
    const auto attendues = indices::Propositions(kBrunoZebreVert, contexte.doc);
    QVERIFY(!attendues.empty());  // at least: the zebra never goes with green
    QCOMPARE(d.LBPropositions->count(), static_cast<int>(attendues.size()));
    QCOMPARE(d.LbNombre->text(), QString::number(attendues.size()));
    std::vector<TCellule> cibles;
    for (int k = 0; k < d.LBPropositions->count(); ++k) {
        const auto& p = attendues[static_cast<std::size_t>(k)];
        QCOMPARE(d.LBPropositions->item(k)->text(), QString::fromStdString(p.Explication));
        cibles.push_back(p.Cellule);
    }
    QCOMPARE(contexte.DernierApercu().Cibles, cibles);
    QVERIFY(!contexte.DernierApercu().Selection);

    d.LBPropositions->setCurrentRow(0);
    QCOMPARE(contexte.DernierApercu().Selection, std::optional<TCellule>(attendues[0].Cellule));
    QCOMPARE(contexte.DernierApercu().Premisses, attendues[0].Premisses);
    QCOMPARE(d.LbExplication->text(), QString::fromStdString(attendues[0].Explication));

    d.BtPlacer->click();
    QCOMPARE(placeur.Places.size(), std::size_t{1});
    QVERIFY(placeur.Places[0] == indices::TIndiceGrille(kBrunoZebreVert));
    for (const auto& p : attendues) {
        QCOMPARE(contexte.doc.Case(p.Cellule), p.Marque);
    }
    // What is left to propose against the new board shows at once.
    QCOMPARE(d.LBPropositions->count(),
             static_cast<int>(indices::Propositions(kBrunoZebreVert, contexte.doc).size()));
    d.reject();
    QVERIFY(contexte.DernierApercu().Vide());
}

void TestAssistOuBien::parLaFenetrePrincipale() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QDialog* montre = nullptr;
    bool apercu = false;
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        montre = &dialogue;
        auto& d = static_cast<TFormAssistOuBien&>(dialogue);
        d.show();
        RemplirBrunoZebreVert(d);
        apercu = !f.Controles().Image1->Apercu().Cibles.empty();
        d.BtPlacer->click();
        d.reject();
        return QDialog::Rejected;
    };
    QVERIFY(f.Controles().BtAssistantOuBien->isEnabled());
    f.Controles().BtAssistantOuBien->click();
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistOuBien));
    QVERIFY(apercu);
    // Through the session: the clue joins the notebook, its marks are moves.
    QVERIFY(f.Partie().Carnet().Numero(kBrunoZebreVert) > 0);
    QCOMPARE(f.Document().Case(*indices::CelluleDe(kFormeGrd, {2, 3}, {3, 2})),
             kNon);  // zebra ‡ green
    QVERIFY(f.Controles().Image1->Apercu().Vide());

    montre = nullptr;
    f.Controles().AssistantOuBien1->trigger();  // the menu item opens the same dialog
    QCOMPARE(montre, static_cast<QDialog*>(f.Controles().FormAssistOuBien));
}

}  // namespace amarovelis
