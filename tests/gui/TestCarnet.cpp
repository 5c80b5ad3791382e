// The clue notebook in the main window: the "Indices retenus" panel fed by
// the assistants, its ticks, "Supprimer" and preview, "Réappliquer les
// indices", the reason of a mark, and what opening tells of the notebook.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QtTest>
#include <cstddef>
#include <string>
#include <vector>

#include "AssistantOuiNon.hpp"
#include "Banc.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormAssistOuiNon.hpp"
#include "PanneauCarnet.hpp"
#include "SaisieAssistant.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Carnet.hpp"
#include "indices/Indice.hpp"
#include "indices/Phrase.hpp"

namespace amarovelis {

namespace {

// Bruno goes with the lion; Alice is not in red.
const indices::TIndiceGrille kBrunoLion = indices::TIndiceVraiFaux{{1, 2}, TRelation::Vrai, {2, 1}};
const indices::TIndiceGrille kAlicePasRouge =
    indices::TIndiceVraiFaux{{1, 1}, TRelation::Faux, {3, 1}};

QTableWidget* Table(const TForm1& f) {
    return f.Controles().PanneauCarnet->Table;
}

QString Ligne(const TForm1& f, int ligne) {
    return Table(f)->item(ligne, 0)->text();
}

QString Attendue(const TForm1& f, int numero, const indices::TIndiceGrille& indice) {
    return QStringLiteral("%1. ").arg(numero) +
           QString::fromStdString(indices::Phrase(indice, f.Document()));
}

// The panel answers its ticks and buttons once the events are processed.
void Traiter() {
    QCoreApplication::processEvents();
}

}  // namespace

void TestCarnet::panneauSuitLesAssistants() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // Right of the board, which keeps its place and size.
    QCOMPARE(f.dockWidgetArea(f.Controles().DockCarnet), Qt::RightDockWidgetArea);
    QCOMPARE(f.centralWidget()->size(), QSize(1027, 745));
    QCOMPARE(Table(f)->rowCount(), 0);
    f.Controles().CheckBox2->setChecked(true);  // N on the row and column of a new O
    banc.dialogues->ReponseDialogue = [](QDialog& dialogue) {
        auto& d = static_cast<TFormAssistOuiNon&>(dialogue);
        d.show();
        Choisir(d.CBPetit, 0);
        Choisir(d.CBlistePetit, 0);  // Alice
        Radio(d.RBrelation, 1)->click();
        Choisir(d.CbMoyen, 1);       // the second list skips Prénom: Couleur
        Choisir(d.CbListeMoyen, 0);  // Rouge
        d.BtRetenir->click();        // kept, not placed
        d.BtRetenir->click();        // and only once
        Choisir(d.CBlistePetit, 1);  // Bruno
        Radio(d.RBrelation, 0)->click();
        Choisir(d.CbMoyen, 0);  // Animal
        Choisir(d.CbListeMoyen, 0);
        d.BtPlacer->click();
        d.reject();
        return QDialog::Rejected;
    };
    const int coups = f.Document().NombreCoups();
    f.Controles().BtAssistant1->click();
    QCOMPARE(Table(f)->rowCount(), 2);
    QCOMPARE(Ligne(f, 0), Attendue(f, 1, kAlicePasRouge));
    QCOMPARE(Ligne(f, 1), Attendue(f, 2, kBrunoLion));
    QCOMPARE(Table(f)->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(f.Document().Case({2, 1, 1}), kBlanc);  // kept only
    QCOMPARE(f.Document().Case({1, 2, 1}), kOui);
    QVERIFY(f.Document().NombreCoups() > coups + 1);

    // Each mark says why it is there.
    QCOMPARE(f.RaisonCase({1, 2, 1}),
             QStringLiteral("posé par l'indice 2 : ") +
                 QString::fromStdString(indices::Phrase(kBrunoLion, f.Document())));
    QCOMPARE(f.RaisonCase({1, 2, 3}), QStringLiteral("règle : un 'O' découvert"));
    QCOMPARE(f.RaisonCase({6, 5, 5}), QString());
    f.PlacerCase({6, 5, 5}, kNon);
    QCOMPARE(f.RaisonCase({6, 5, 5}), QString());  // the person's own mark
}

void TestCarnet::cocherSupprimerEtReappliquer() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QAction* f5 = f.Controles().Reappliquer1;
    QCOMPARE(f5->shortcut(), QKeySequence(Qt::Key_F5));
    QVERIFY(!f5->isEnabled());
    f.RetenirIndice(kBrunoLion);
    f.RetenirIndice(kAlicePasRouge);
    QVERIFY(f5->isEnabled());
    QVERIFY(f.Controles().PanneauCarnet->BtReappliquer->isEnabled());

    Table(f)->item(0, 0)->setCheckState(Qt::Unchecked);
    Traiter();
    QVERIFY(!f.Partie().Carnet().Entrees()[0].Coche);
    QCOMPARE(Table(f)->item(0, 0)->checkState(), Qt::Unchecked);

    const int avant = f.Document().NombreCoups();
    f5->trigger();
    const int poses = f.Document().NombreCoups() - avant;
    QVERIFY(poses >= 1);
    QCOMPARE(f.Document().Case({1, 2, 1}), kBlanc);  // unticked: left out
    QCOMPARE(f.Document().Case({2, 1, 1}), kNon);
    QCOMPARE(f.statusBar()->currentMessage(),
             QStringLiteral("Réappliquer les indices : %1 marque(s) posée(s), à partir de 1 "
                            "indice(s).")
                 .arg(poses));
    QVERIFY(f.RaisonCase({2, 1, 1}).startsWith(QStringLiteral("posé par l'indice 2 : ")));

    // Undo takes the moves back one by one; redo puts them back.
    f.Controles().BtBack->click();
    QCOMPARE(f.Document().NombreCoups(), avant + poses - 1);
    f.Retablir1Click();
    QCOMPARE(f.Document().NombreCoups(), avant + poses);

    // Ticked again and run from the panel's button.
    Table(f)->item(0, 0)->setCheckState(Qt::Checked);
    Traiter();
    f.Controles().PanneauCarnet->BtReappliquer->click();
    QCOMPARE(f.Document().Case({1, 2, 1}), kOui);

    qobject_cast<QPushButton*>(Table(f)->cellWidget(0, 1))->click();
    Traiter();
    QCOMPARE(Table(f)->rowCount(), 1);
    QCOMPARE(Ligne(f, 0), Attendue(f, 1, kAlicePasRouge));
    QCOMPARE(f.Partie().Carnet().Entrees().size(), std::size_t{1});
}

void TestCarnet::selectionMontreLApercu() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.RetenirIndice(kBrunoLion);
    QVERIFY(f.Controles().Image1->Apercu().Vide());
    Table(f)->selectRow(0);
    QVERIFY((f.Controles().Image1->Apercu().Cibles == std::vector<TCellule>{{1, 2, 1}}));
    QVERIFY(f.Controles().PanneauCarnet->LabelRaisons->text().contains(QStringLiteral("Lion")));
    // The preview follows the board: nothing is left to place once it is done.
    f.PlacerCase({1, 2, 1}, kOui);
    QVERIFY(f.Controles().Image1->Apercu().Vide());
    QCOMPARE(f.Controles().PanneauCarnet->LabelRaisons->text(),
             QStringLiteral("Rien à placer maintenant."));
    Table(f)->clearSelection();
    QVERIFY(f.Controles().PanneauCarnet->LabelRaisons->text().isEmpty());
}

void TestCarnet::avisALOuverture() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.dialogues->Informations.isEmpty());
    const std::string somme = indices::SommeConception(f.Document());

    // Another grid's notebook: told once, not applied, left alone.
    const QByteArray etranger = QByteArrayLiteral(
        "Amarovelis carnet d'indices 1\ngrille\tAutre\t00000000\nvraifaux\t1.2\tO\t2.1\n");
    const auto ecrire = [&](const QByteArray& texte) {
        QFile fichier(zoo + QStringLiteral(".indices"));
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(texte);
    };
    ecrire(etranger);
    banc.Ouvrir(zoo);
    QCOMPARE(banc.dialogues->Informations.size(), 1);
    QVERIFY(banc.dialogues->Informations[0].contains(QStringLiteral("autre grille")));
    QCOMPARE(Table(f)->rowCount(), 0);
    QVERIFY(!f.Controles().Reappliquer1->isEnabled());
    f.PlacerCase({6, 5, 5}, kNon);
    QCOMPARE(banc.dialogues->Informations.size(), 1);

    // An unreadable line is listed as such, and said once.
    ecrire(QByteArray("Amarovelis carnet d'indices 1\ngrille\tzoo\t") +
           QByteArray::fromStdString(somme) +
           QByteArrayLiteral("\nvraifaux\t1.2\tO\t2.1\nn'importe quoi\n"));
    banc.dialogues->ReponsesConfirmation.push_back(false);  // keep the marked grid unsaved
    banc.Ouvrir(zoo);
    QCOMPARE(banc.dialogues->Informations.size(), 2);
    QCOMPARE(Table(f)->rowCount(), 2);
    QCOMPARE(Ligne(f, 0), Attendue(f, 1, kBrunoLion));
    QCOMPARE(Ligne(f, 1), QStringLiteral("2. « illisible (ligne 4) »"));
    QVERIFY(!(Table(f)->item(1, 0)->flags() & Qt::ItemIsUserCheckable));
}

}  // namespace amarovelis
