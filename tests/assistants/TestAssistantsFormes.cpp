// The assistant dialogs on grids of other shapes: their lists hold the
// shape's categories and elements, the gaps run from 1 to n - 1 and the
// chronology's distances as far as three elements allow.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <cstddef>
#include <string>
#include <variant>

#include "Chronologie.hpp"
#include "ContexteFactice.hpp"
#include "DocGrille.hpp"
#include "FormAssistDeduc.hpp"
#include "FormAssistEcart.hpp"
#include "FormAssistOuBien.hpp"
#include "FormAssistOuiNon.hpp"
#include "FormAssistant.hpp"
#include "PlaceurFactice.hpp"
#include "SaisieAssistant.hpp"
#include "TestsAssistants.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// Names "R2E3"; the last category, "Rubrique k >", is ordered.
void DonnerForme(TContexteFactice& contexte, int rubriques, int elements) {
    // A reference to the context's own grid: the assignments replace the zoo that its constructor
    // loaded. The tests call this before building their dialogs, so these read the new shape from
    // the start.
    TDocGrille& doc = contexte.doc;
    doc = TDocGrille{};
    doc.Forme = TForme(rubriques, elements);
    doc.Titre = "Formes";
    for (int r = 1; r <= rubriques; ++r) {
        doc.Rubrique(r) = "Rubrique " + std::to_string(r) + (r == rubriques ? " >" : "");
        for (int e = 1; e <= elements; ++e) {
            doc.Element(r, e) = "R" + std::to_string(r) + "E" + std::to_string(e);
        }
    }
    ReinitialiserJournal(doc);
    ReinitialiserMarques(doc);
}

// Both ends are included: Nombres(1, 3) gives "1", "2", "3". The list is empty when a is below de.
QStringList Nombres(int de, int a) {
    QStringList nombres;
    for (int k = de; k <= a; ++k) {
        nombres << QString::number(k);
    }
    return nombres;
}

}  // namespace

void TestAssistantsFormes::listes_data() {
    QTest::addColumn<int>("rubriques");
    QTest::addColumn<int>("elements");
    QTest::newRow("3 x 3") << 3 << 3;
    QTest::newRow("3 x 4") << 3 << 4;
    QTest::newRow("5 x 6") << 5 << 6;
    QTest::newRow("6 x 8") << 6 << 8;
}

void TestAssistantsFormes::listes() {
    QFETCH(int, rubriques);
    QFETCH(int, elements);
    TContexteFactice contexte;
    DonnerForme(contexte, rubriques, elements);
    // Last element of the last category, for instance "R5E6" on the 5 x 6 grid.
    const QString derniere = QStringLiteral("R%1E%2").arg(rubriques).arg(elements);

    TFormAssistOuiNon ouiNon(contexte);
    ouiNon.show();
    QCOMPARE(ouiNon.CBPetit->count(), rubriques);
    Choisir(ouiNon.CBPetit, rubriques - 1);
    QCOMPARE(ouiNon.CBlistePetit->count(), elements);
    QCOMPARE(ouiNon.CBlistePetit->itemText(elements - 1), derniere);

    TPlaceurFactice placeur(contexte.doc);
    TFormAssistOuBien ouBien(contexte, placeur);
    ouBien.show();
    QCOMPARE(ouBien.CBRubriqueX->count(), rubriques);
    Choisir(ouBien.CBRubriqueX, 0);
    // One category fewer than the X list once X has its category.
    QCOMPARE(ouBien.CBRubriqueA->count(), rubriques - 1);

    // "?" then 1 to the largest distance that leaves G a place after M.
    TFormAssistant chrono(contexte);
    chrono.show();
    QCOMPARE(chrono.CbGrand->count(), rubriques);
    QCOMPARE(chrono.RGMoins->findChildren<QRadioButton*>().size(), qsizetype{elements - 1});
    // With "?" at position 0, a button's position equals its distance: on 6 x 8 the last one is at
    // position 6 and reads "6".
    QCOMPARE(Radio(chrono.RGPlus, elements - 2)->text(), QString::number(elements - 2));
    Choisir(chrono.CBChrono, 0);
    Choisir(chrono.CBPetit, 0);
    Choisir(chrono.CBlistePetit, 0);
    // M shares P's category, so these two make no pair to exclude; that is why the count below
    // adds 2 and not 3.
    Choisir(chrono.CbMoyen, 0);
    Choisir(chrono.CbListeMoyen, 1);
    Choisir(chrono.CbGrand, 1);
    QCOMPARE(chrono.CbListeGrand->count(), elements);
    Choisir(chrono.CbListeGrand, 0);
    // Distances 1 and n - 2 add up to n - 1, the whole length of the chronology, which leaves one
    // place for each element.
    Radio(chrono.RGMoins, 1)->click();
    Radio(chrono.RGPlus, elements - 2)->click();
    QCOMPARE(chrono.Plus(), DistanceDe(elements - 2));
    chrono.BtRecherche->click();
    // P first, M second, G last: every other place of each, and the two pairs
    // across categories.
    QCOMPARE(chrono.LbNbNon->text(), QString::number(2 + 3 * (elements - 1)));
    chrono.BtRetenir->click();
    QCOMPARE(std::get<indices::TIndiceChrono>(contexte.Retenus.back()).Plus,
             DistanceDe(elements - 2));

    TFormAssistEcart ecart(contexte, nullptr);
    ecart.show();
    // Here "?" closes the list, while in the chronology dialog it comes first.
    QCOMPARE(Items(ecart.CbEcart), Nombres(1, elements - 1) << QStringLiteral("?"));
    QCOMPARE(ecart.CBPetit->count(), rubriques);
    // Setting the index is enough in this dialog; the count two lines down shows that the element
    // list follows it.
    ecart.CBChrono->setCurrentIndex(0);
    ecart.CBPetit->setCurrentIndex(0);
    QCOMPARE(ecart.CBlistePetit->count(), elements);
    ecart.CBlistePetit->setCurrentIndex(0);
    ecart.CbMoyen->setCurrentIndex(1);
    ecart.CbListeMoyen->setCurrentIndex(0);
    ecart.CbRapport->setCurrentIndex(0);
    // Position n - 2 is the largest gap, n - 1, and position n - 1 is "?", stored as 0. On 3 x 4
    // that is position 2 for gap 3, then position 3 for 0.
    for (const int choix : {elements - 2, elements - 1}) {
        ecart.CbEcart->setCurrentIndex(choix);
        ecart.BtRetenir->click();
        // The last item is "?", an unknown gap.
        QCOMPARE(std::get<indices::TIndiceEcart>(contexte.Retenus.back()).Ecart,
                 choix == elements - 1 ? 0 : elements - 1);
    }
    // The loop ended on "?", so this search runs with an unknown gap. Its first line still rules
    // R1E1 out of the last place.
    ecart.BtRecherche->click();
    QCOMPARE(ecart.LBdesNON->item(0)->text(), QStringLiteral("R1E1 ‡ ") + derniere);
}

// A closed pair in the last zone, found and placed through the session.
void TestAssistantsFormes::deductions() {
    TContexteFactice contexte;
    DonnerForme(contexte, 5, 6);
    const int z = contexte.doc.NombreZones();
    // Rows 1 and 2 keep only columns 1 and 2 open, so these columns belong to them. The other four
    // rows lose both columns, which gives the 8 deductions expected below.
    for (int l = 1; l <= 2; ++l) {
        for (int c = 3; c <= 6; ++c) {
            contexte.doc.Case({z, l, c}) = kNon;
        }
    }
    TFormAssistDeduc d(contexte, nullptr);
    d.show();
    d.BTrecherche->click();
    QCOMPARE(d.LbNbDeduc->text(), QStringLiteral("8"));
    d.BtPlacer->click();
    // Row 6, column 2 is one of those eight cells and was blank before.
    QCOMPARE(contexte.doc.Case({z, 6, 2}), kNon);
}

}  // namespace amarovelis
