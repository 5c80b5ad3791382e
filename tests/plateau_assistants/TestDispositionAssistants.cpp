// What the gap and deductions dialogs share: Return never closes them, and
// their labels keep their whole text whatever the font.
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <utility>

#include "ContexteFactice.hpp"
#include "FormAssistDeduc.hpp"
#include "FormAssistEcart.hpp"
#include "TestsAssistants.hpp"

namespace amarovelis {

namespace {

// Travels through the data tables as an int, which spares declaring it to Qt's meta-type system.
enum class TDialogue { Ecarts, Deductions };

// Callers declare the context before the dialog they receive, so the dialog is destroyed first.
std::unique_ptr<QDialog> Creer(TDialogue quel, TContexteFactice& contexte) {
    if (quel == TDialogue::Ecarts) {
        return std::make_unique<TFormAssistEcart>(contexte, nullptr);
    }
    return std::make_unique<TFormAssistDeduc>(contexte, nullptr);
}

void TaperEntree(QDialog& d) {
    // Keys go where a real keystroke would, to the widget with the focus, or to the dialog itself
    // when none has it. Return is the main key and Enter the keypad one; Qt tells them apart, so
    // both are sent.
    QWidget* cible = d.focusWidget() != nullptr ? d.focusWidget() : &d;
    QTest::keyClick(cible, Qt::Key_Return);
    QTest::keyClick(cible, Qt::Key_Enter);
}

}  // namespace

void TestDispositionAssistants::entreeNeFermePas_data() {
    QTest::addColumn<int>("dialogue");
    QTest::newRow("Ecarts") << static_cast<int>(TDialogue::Ecarts);
    QTest::newRow("Déductions") << static_cast<int>(TDialogue::Deductions);
}

void TestDispositionAssistants::entreeNeFermePas() {
    QFETCH(int, dialogue);
    TContexteFactice contexte;
    const std::unique_ptr<QDialog> d = Creer(static_cast<TDialogue>(dialogue), contexte);
    int fermetures = 0;
    // QDialog emits finished on accept as well as on reject, so the count catches either way of
    // closing.
    connect(d.get(), &QDialog::finished, d.get(), [&fermetures] { ++fermetures; });
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    d->activateWindow();
    // On Return, QDialog clicks its default button, and a QPushButton inside a dialog is
    // autoDefault unless told otherwise. Both properties must therefore be off on each button.
    for (const QPushButton* bouton : d->findChildren<QPushButton*>()) {
        QVERIFY2(!bouton->isDefault() && !bouton->autoDefault(), qPrintable(bouton->text()));
    }
    TaperEntree(*d);
    QCOMPARE(fermetures, 0);
    QVERIFY(d->isVisible());
    // Escape still closes.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    // Exactly one closing also shows that the counter was connected, so the 0 above means
    // something.
    QCOMPARE(fermetures, 1);
}

// Once the clue is complete, Return searches it, as "Rechercher les Indices" does.
void TestDispositionAssistants::entreeRechercheLEcart() {
    TContexteFactice contexte;
    TFormAssistEcart f(contexte, nullptr);
    f.show();
    // Puts the focus on a list, so the key starts from an input widget and not from the search
    // button.
    f.CbEcart->setFocus();
    TaperEntree(f);  // the clue is not complete: nothing
    QCOMPARE(f.LBdesNON->count(), 0);
    // "Bruno est plus jeune que l'amateur de zèbres".
    f.CbEcart->setCurrentIndex(4);
    f.CBChrono->setCurrentIndex(0);
    f.CBPetit->setCurrentIndex(0);
    f.CBlistePetit->setCurrentIndex(1);
    f.CbMoyen->setCurrentIndex(1);
    f.CbListeMoyen->setCurrentIndex(2);
    f.CbRapport->setCurrentIndex(0);
    QVERIFY(f.BtRecherche->isEnabled());
    TaperEntree(f);
    // Two keys were sent, yet the list must hold two rows, not four.
    QCOMPARE(f.LBdesNON->count(), 2);
    QVERIFY(f.isVisible());
}

void TestDispositionAssistants::etiquettesEntieres_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<QFont>("police");
    QFont plateau;
    // The second family stands in where the first is not installed.
    plateau.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    plateau.setPixelSize(13);
    plateau.setBold(true);
    QFont grande(QStringLiteral("DejaVu Sans"));
    grande.setPixelSize(16);
    // Two dialogs by two fonts give four rows.
    for (const auto& [nom, quel] :
         {std::pair{"Ecarts", TDialogue::Ecarts}, std::pair{"Déductions", TDialogue::Deductions}}) {
        QTest::addRow("%s, police du plateau", nom) << static_cast<int>(quel) << plateau;
        QTest::addRow("%s, grande police", nom) << static_cast<int>(quel) << grande;
    }
}

void TestDispositionAssistants::etiquettesEntieres() {
    QFETCH(int, dialogue);
    QFETCH(QFont, police);
    TContexteFactice contexte;
    const std::unique_ptr<QDialog> d = Creer(static_cast<TDialogue>(dialogue), contexte);
    // Set before the first show, so that the layout is measured with this font.
    d->setFont(police);
    d->show();
    for (const QLabel* label : d->findChildren<QLabel*>()) {
        // A wrapped label may be narrower than its text on one line, and an empty one has nothing
        // to cut.
        if (label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        // QRect::right() is left + width - 1, hence the strict comparison: in a dialog 300 wide, a
        // label ending on the last pixel gives 299.
        QVERIFY2(label->geometry().right() < d->width(), qPrintable(label->text()));
    }
}

}  // namespace amarovelis
