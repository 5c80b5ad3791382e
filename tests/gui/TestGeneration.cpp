// "Nouvelle grille générée..." and the grids of a first start, through the
// main window.
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Banc.hpp"
#include "DialoguesFactices.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "FormGenerer.hpp"
#include "Forme.hpp"
#include "GrillesDeDepart.hpp"
#include "Partie.hpp"
#include "TestsFenetre.hpp"
#include "TravailSuivi.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis {

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file. Two missing
// files would therefore compare equal, so a caller comparing two reads must also check that one of
// them has content.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A string_view carries no promise of a closing zero, so the size is passed along with the
// pointer.
QString Utf8(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The dialog answered with a theme, a Force and a seed, then "Générer".
auto Choisir(int theme, int force, const QString& graine) {
    // The values are captured by copy because the lambda runs later, when the command under test
    // opens its dialog and Choisir has long returned. The cast is unchecked: this answer fits only
    // a command whose dialog is a TFormGenerer.
    return [=](QDialog& dialogue) {
        auto& d = static_cast<TFormGenerer&>(dialogue);
        d.CBTheme()->setCurrentIndex(theme);
        d.UpDownForce()->setValue(force);
        d.EdGraine()->setText(graine);
        // Going through the button keeps the dialog's own checks in play. A click on a disabled
        // button does nothing, so a refused seed leaves result() as it was instead of forcing an
        // acceptance.
        d.BtGenerer()->click();
        return d.result();
    };
}

}  // namespace

void TestGeneration::champsDuDialogue() {
    TBanc banc;
    TFormGenerer& d = *banc.fenetre->Controles().FormGenerer;
    const auto themes = generateur::Themes();
    QCOMPARE(d.CBTheme()->count(), static_cast<int>(themes.size()));
    // The list must keep the order of Themes(): Choisir picks a theme by index, and the generation
    // tests take the expected theme from Themes() at that same index.
    for (std::size_t i = 0; i < themes.size(); ++i) {
        QCOMPARE(d.CBTheme()->itemText(static_cast<int>(i)), Utf8(themes[i].Titre));
        d.CBTheme()->setCurrentIndex(static_cast<int>(i));
        QCOMPARE(d.Theme().Nom, themes[i].Nom);
    }
    QCOMPARE(d.UpDownForce()->minimum(), 1);
    QCOMPARE(d.UpDownForce()->maximum(), 7);
    QCOMPARE(d.UpDownForce()->value(), 4);
    // Drawn at random, and drawn again: never the same seed ten times over.
    QStringList tirees;
    for (int i = 0; i < 10; ++i) {
        d.BtHasard()->click();
        QVERIFY(d.Graine().has_value());
        QCOMPARE(QString::number(*d.Graine()), d.EdGraine()->text());
        // The title's number, from 1 to 999 999.
        QVERIFY(*d.Graine() >= 1 && *d.Graine() <= 999'999);
        QVERIFY(d.BtGenerer()->isEnabled());
        tirees << d.EdGraine()->text();
    }
    // Two equal draws among the ten are allowed. The check below fails only if all ten were the
    // same, which would leave a single entry.
    tirees.removeDuplicates();
    QVERIFY(tirees.size() > 1);
    // Typed: the edit keeps only the digits.
    d.EdGraine()->clear();
    // Real key presses, unlike the setText calls of graineValidee: the letter, the space and the
    // minus are dropped as they are typed, and 1, 2 and 3 remain.
    QTest::keyClicks(d.EdGraine(), QStringLiteral("12a -3"));
    QCOMPARE(d.EdGraine()->text(), QStringLiteral("123"));
}

void TestGeneration::graineValidee_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valable");
    QTest::newRow("zéro") << "0" << true;
    QTest::newRow("petite") << "1234" << true;
    QTest::newRow("zéros devant") << "007" << true;
    // The largest value of an unsigned 64-bit integer, then one more, which must be refused rather
    // than wrap round to 0. The row of twenty nines has as many digits as the largest value, so
    // counting digits would not be enough to tell them apart.
    QTest::newRow("2^64 - 1") << "18446744073709551615" << true;
    QTest::newRow("2^64") << "18446744073709551616" << false;
    QTest::newRow("vingt neuf") << "99999999999999999999" << false;
    QTest::newRow("vide") << "" << false;
    // QString's own number conversion skips leading blanks and would read 12 here, so Graine() has
    // to be stricter than a plain toULongLong().
    QTest::newRow("blanc devant") << " 12" << false;
    QTest::newRow("signe") << "+5" << false;
    QTest::newRow("négative") << "-1" << false;
}

void TestGeneration::graineValidee() {
    QFETCH(QString, texte);
    QFETCH(bool, valable);
    TFormGenerer d;
    d.EdGraine()->setText(texte);
    QCOMPARE(d.Graine().has_value(), valable);
    if (valable) {
        // The conversion is in base 10, so "007" must give 7.
        QCOMPARE(*d.Graine(), texte.toULongLong());
    }
    QCOMPARE(d.BtGenerer()->isEnabled(), valable);
    QCOMPARE(d.LabelGraine()->text().isEmpty(), valable);
    // accept() is called directly, without the button, and must refuse a bad seed by itself. The
    // dialog is new for each row, so a refusal leaves its result at 0, which is Rejected.
    d.accept();
    QCOMPARE(d.result(), valable ? QDialog::Accepted : QDialog::Rejected);
}

// The grid saved is byte for byte what the core and the companion make for
// that seed, its notebook beside it, and it is the window's grid after the
// grid on display was offered for saving.
void TestGeneration::genererEnregistreEtOuvre() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // The mark makes the zoo a modified grid, which is what brings up the question about saving.
    // The move count is taken now because f.Document() will be the generated grid after the
    // command.
    f.PlacerCase({6, 5, 5}, kNon);
    const int coups = f.Document().NombreCoups();
    const auto& theme = generateur::Themes()[1];
    constexpr int kForce = 3;
    constexpr std::uint64_t kGraine = 4242;
    const QString chemin = banc.Chemin(QStringLiteral("généré.GRD"));
    banc.dialogues->ReponsesConfirmation = {true};
    banc.dialogues->ReponseDialogue = Choisir(1, kForce, QString::number(kGraine));
    banc.dialogues->FichiersAEnregistrer = {chemin};
    f.Nouvellegrillegeneree1Click();

    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    QCOMPARE(banc.dialogues->Confirmations.size(), 1);
    // The zoo is read back from disk by a separate TPartie, since the window no longer holds it.
    TPartie zooRelu;
    zooRelu.Ouvrir(zoo.toStdString());
    QCOMPARE(zooRelu.Document().NombreCoups(), coups);  // the zoo was saved with its mark
    // The same theme, Force and seed must give the same grid each time, so a second generation
    // here serves as the expected value for the file, the title and the clues.
    const generateur::TGrilleGeneree grille = generateur::Generer(theme, kForce, kGraine);
    // The proposed name carries no extension. The test answers with another name, so the proposal
    // shows only in this record.
    QCOMPARE(banc.dialogues->DepartsEnregistrement,
             QStringList{banc.dossier.path() + '/' + Utf8("Cinq voyages n° 4242")});
    const auto enreg = EncoderEnreg(grille.Document);
    const QByteArray attendu(reinterpret_cast<const char*>(enreg.data()),
                             static_cast<qsizetype>(enreg.size()));
    QCOMPARE(Lire(chemin), attendu);

    const QString compagnon = banc.Chemin(QStringLiteral("compagnon.GRD"));
    QProcess processus;
    processus.start(QStringLiteral(AMAROVELIS_GRD),
                    {"generer", "--theme", Utf8(theme.Nom), "--force", QString::number(kForce),
                     "--graine", QString::number(kGraine), compagnon});
    // The exit code means something only once the process has ended, hence the order of the two
    // conditions. The wait is limited to a minute so that a stuck tool fails the test instead of
    // hanging it.
    QVERIFY(processus.waitForFinished(60000) && processus.exitCode() == 0);
    QCOMPARE(Lire(chemin), Lire(compagnon));
    QVERIFY(!Lire(chemin + ".indices").isEmpty());
    QCOMPARE(Lire(chemin + ".indices"), Lire(compagnon + ".indices"));

    QCOMPARE(f.NomFichier(), chemin);
    QCOMPARE(f.Document().Titre.str(), grille.Document.Titre.str());
    QVERIFY(!f.Document().Modifie);
    const auto& entrees = f.Partie().Carnet().Entrees();
    // The sizes are compared first: a mismatch leaves the test here, before the loop could index
    // past the end of the expected clues. The loop then requires the same clues in the same order.
    QCOMPARE(entrees.size(), grille.Indices.size());
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        QVERIFY(entrees[i].Indice == grille.Indices[i]);
    }
    QCOMPARE(f.GrillesRecentes().value(0), chemin);
}

// Cancelled at the dialog or at the save dialog: the grid on display stays as
// it was, nothing written.
void TestGeneration::genererAnnule_data() {
    QTest::addColumn<bool>("dialogueAccepte");
    QTest::newRow("dialogue annulé") << false;
    QTest::newRow("enregistrement annulé") << true;
}

void TestGeneration::genererAnnule() {
    QFETCH(bool, dialogueAccepte);
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.PlacerCase({6, 5, 5}, kNon);
    // A copy, not a reference: the checks below need the state before the command even if the
    // window's document changes.
    const TDocGrille avant = f.Document();
    const QString legende = f.windowTitle();
    // Saving the zoo is declined, so its mark stays unsaved and Modifie must still be true at the
    // end.
    banc.dialogues->ReponsesConfirmation = {false};
    // In the first row no answer is set and the dialog counts as cancelled. In the second it is
    // accepted, but no file name is given, so the save dialog is reached once and yields nothing.
    if (dialogueAccepte) {
        banc.dialogues->ReponseDialogue = Choisir(0, 1, QStringLiteral("7"));
    }
    f.Nouvellegrillegeneree1Click();
    QCOMPARE(banc.dialogues->Confirmations.size(), 1);
    QCOMPARE(banc.dialogues->DepartsEnregistrement.size(), dialogueAccepte ? 1 : 0);
    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    QCOMPARE(f.NomFichier(), zoo);
    QCOMPARE(f.Document().Titre.str(), avant.Titre.str());
    QVERIFY(f.Document().Journal == avant.Journal);
    QVERIFY(f.Document().Modifie);
    QCOMPARE(f.windowTitle(), legende);
    QCOMPARE(QDir(banc.dossier.path()).entryList({"*.GRD", "*.grd"}, QDir::Files),
             QStringList{"zoo.GRD"});
}

// The shape asked first: the grid is the core's for that shape, offered as
// ".grille" only, and the window's grid once saved.
void TestGeneration::genererSurUneAutreForme() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    const TForme forme(3, 4);
    const QString chemin = banc.Chemin(QStringLiteral("petite.grille"));
    banc.dialogues->Formes = {forme};
    banc.dialogues->ReponseDialogue = Choisir(2, 2, QStringLiteral("11"));
    banc.dialogues->FichiersAEnregistrer = {chemin};
    f.Nouvellegrillegeneree1Click();

    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    QCOMPARE(banc.dialogues->GrdProposes, QList<bool>{false});
    // With a shape given, Generer returns an optional, so the result is checked before its
    // document and clues are read.
    const std::optional<generateur::TGrilleGeneree> grille =
        generateur::Generer(generateur::Themes()[2], forme, 2, 11);
    QVERIFY(grille.has_value());
    QVERIFY(f.Document().Forme == forme);
    QCOMPARE(f.Document().Titre.str(), grille->Document.Titre.str());
    QCOMPARE(f.Document().Enonce.str(), grille->Document.Enonce.str());
    QCOMPARE(f.NomFichier(), chemin);
    QCOMPARE(f.Partie().Carnet().Entrees().size(), grille->Indices.size());
}

// "Annuler" on the progress bar of a search that lasts: the bar shows only
// after half a second, and the grid on display stays as it was, nothing
// asked or written. No Force 7 comes on 3 x 3 grids: the search goes on
// until cancelled.
void TestGeneration::genererAnnuleEnCours() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.PlacerCase({6, 5, 5}, kNon);
    const TDocGrille avant = f.Document();
    banc.dialogues->ReponsesConfirmation = {false};
    banc.dialogues->Formes = {TForme(3, 3)};
    banc.dialogues->ReponseDialogue = Choisir(0, 7, QStringLiteral("3"));
    QElapsedTimer montre;
    // -1 means the bar has not been seen yet. It keeps the watcher to a single sighting, and it
    // fails the delay check below if the bar never shows.
    qint64 vueApres = -1;
    QTimer guetteur;
    guetteur.setInterval(20);
    // The command does not return until the search ends, so the cancelling has to come from a
    // timer fired by the event loop that runs meanwhile. The bar is looked up among the top-level
    // windows, and must be visible: a QProgressDialog can exist hidden before its delay is over.
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        for (QWidget* fenetre : QApplication::topLevelWidgets()) {
            auto* progression = qobject_cast<QProgressDialog*>(fenetre);
            if (progression != nullptr && progression->isVisible() && vueApres < 0) {
                vueApres = montre.elapsed();
                for (QPushButton* bouton : progression->findChildren<QPushButton*>()) {
                    if (bouton->text() == QStringLiteral("Annuler")) {
                        bouton->click();
                    }
                }
            }
        }
    });
    // The clock starts before the command, and the watcher looks every 20 ms. Both can only
    // lengthen the measured time, so it is compared with a lower bound alone.
    montre.start();
    guetteur.start();
    f.Nouvellegrillegeneree1Click();
    guetteur.stop();

    QVERIFY(vueApres >= kDelaiProgressionMs);
    QVERIFY2(banc.dialogues->Erreurs.isEmpty(), qPrintable(banc.dialogues->Erreurs.join('|')));
    QVERIFY(banc.dialogues->DepartsEnregistrement.isEmpty());
    QCOMPARE(f.NomFichier(), zoo);
    QCOMPARE(f.Document().Titre.str(), avant.Titre.str());
    QVERIFY(f.Document().Journal == avant.Journal);
    QVERIFY(f.Document().Modifie);
}

// Once the window is shown on a data folder it has just made; never on a
// folder that was there.
void TestGeneration::grillesDuPremierDemarrage() {
    QTemporaryDir racine;
    // The temporary folder is new and empty, so this subfolder does not exist and the window has
    // to make it.
    const QString dossier = racine.filePath(QStringLiteral("docs/amarovelis"));
    QStringList noms;
    for (const TGrilleDeDepart& grille : GrillesDeDepart()) {
        noms << dossier + '/' + QString::fromStdString(NomGrilleDeDepart(grille));
    }
    auto toutes = [&noms] {
        for (const QString& nom : noms) {
            if (!QFileInfo::exists(nom) || !QFileInfo::exists(nom + ".indices")) {
                return false;
            }
        }
        return true;
    };
    {
        auto dialogues = std::make_unique<TDialoguesFactices>();
        // Moving the unique_ptr hands over ownership without moving the object, so this reference
        // still reaches the dialogs while the form keeps them.
        const TDialoguesFactices& d = *dialogues;
        TForm1 f(dossier, std::move(dialogues));
        QVERIFY(!QFileInfo::exists(noms[0]));  // not before the window is shown
        f.show();
        // The grids are made from the event loop after the window is shown, so the test keeps it
        // running until each grid and its ".indices" notebook exist.
        QTRY_VERIFY_WITH_TIMEOUT(toutes(), 60000);
        QVERIFY(d.Erreurs.isEmpty());
        QVERIFY(f.close());
    }
    int k = 0;
    for (const TGrilleDeDepart& grille : GrillesDeDepart()) {
        TPartie partie;
        // noms was filled in the order of GrillesDeDepart(), so k walks both lists in step.
        partie.Ouvrir(noms[k++].toStdString());
        QCOMPARE(partie.Document().Force.str(), std::to_string(grille.Force));
        QVERIFY(!partie.Carnet().Entrees().empty());
        QVERIFY(partie.PrendreAvisCarnet().empty());
    }
    // With one grid deleted from a folder that now exists, a second creation would show as this
    // file coming back.
    QVERIFY(QFile::remove(noms[0]));
    auto dialogues = std::make_unique<TDialoguesFactices>();
    const TDialoguesFactices& d = *dialogues;
    TForm1 f(dossier, std::move(dialogues));
    f.show();
    QTRY_COMPARE(d.DialoguesMontres, 1);  // the splash: the start is under way
    // An absence cannot be waited for, so the event loop gets 100 ms in which the file could
    // reappear before the check.
    QTest::qWait(100);
    QVERIFY(!QFileInfo::exists(noms[0]));
}

}  // namespace amarovelis
