// The file commands of the main window, the full redraw and the clue panel.
#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cstdio>
#include <string>

#include "Banc.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "Form1.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"

namespace amarovelis {

namespace {

// Gives the whole file, or an empty array when it cannot be opened. A missing file thus shows up
// as a wrong size or content in the caller's comparison.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts the page objects of a PDF by searching its raw bytes. This relies on the page
// dictionaries being written as plain text with exactly one space between the key and the value.
int NombrePagesPdf(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype i = pdf.indexOf("/Type /Page"); i >= 0; i = pdf.indexOf("/Type /Page", i + 1)) {
        // The searched text has 11 characters, so i + 11 is the one just after it. An "s" there
        // means "/Type /Pages", the node that groups the pages, which must not be counted as a
        // page.
        if (pdf.mid(i + 11, 1) != "s") {
            ++pages;
        }
    }
    return pages;
}

// Goes through the window's own PlacerCase, not straight to the document, so the mark also enters
// the journal and sets Modifie. The tests below depend on both.
void MarquerOui(TForm1& f, const TCellule& cellule) {
    f.PlacerCase(cellule, kOui);
}

}  // namespace

void TestFichiers::ouvrirDessineEtActive() {
    TBanc banc;
    const QString chemin = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Le zoo - Force : 3"));
    QCOMPARE(f.NomFichier(), chemin);
    // The index names the next free slot, so the zoo file holds 20 recorded marks.
    // invitationEnregistrer relies on this when it looks for its new mark in slot 21.
    QCOMPARE(f.Document().IndexJournal, 21);
    QVERIFY(!f.Document().Modifie);
    for (QAction* a :
         {f.Controles().Fermer1, f.Controles().Enregistrer1, f.Controles().Enregistrersous1,
          f.Controles().Imprimer1, f.Controles().Modifier1, f.Controles().Assistant1,
          f.Controles().Assistant4, f.Controles().Annulerindice1, f.Controles().Effacer1}) {
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
    QVERIFY(f.Controles().BtBack->isEnabled() && f.Controles().BtEfface->isEnabled() &&
            f.Controles().BtAssistant3->isEnabled());
    // The board, lines, labels and replayed marks, against the reference picture.
    const QImage attendu(QStringLiteral(AMAROVELIS_FIXTURES "/zoo-board.png"));
    QVERIFY(!attendu.isNull());
    // QImage comparison also depends on the pixel format, and the loaded PNG need not have the
    // board's. Both are brought to RGB32, which leaves only colours to compare.
    QCOMPARE(f.Controles().Image1->Image().convertToFormat(QImage::Format_RGB32),
             attendu.convertToFormat(QImage::Format_RGB32));
}

void TestFichiers::panneauIndices() {
    TBanc banc;
    banc.OuvrirZoo();
    // Split into lines so that a difference is reported by its position. Empty strings in the
    // expected list stand for the blank lines of the panel.
    const QStringList lignes = banc.fenetre->Controles().Memoindice->toPlainText().split('\n');
    // The clues keep their own numbers when one is left out: 5 follows 3 directly, so the text
    // stays in step with the numbering of the grid.
    const QStringList attendu = {
        "Le zoo", "", "Enoncé : ", "",
        "Cinq enfants visitent le zoo. Chacun préfère un animal, porte un bonnet de couleur "
        "différente et a un âge différent.",
        "", "Indices", "", "1/ - Alice aime les girafes.", "2/ - L'enfant au bonnet vert a 8 ans.",
        "3/ - Bruno est plus jeune que l'amateur de zèbres.",
        // clue 4 is empty and left out; clue 5 says something
        "5/ - Chloé ne porte ni le rouge ni le noir.", "", "Force : 3"};
    QCOMPARE(lignes, attendu);
}

void TestFichiers::ouvrirEchoue_data() {
    QTest::addColumn<int>("cas");
    // One byte less than the 6243 of a full record, the closest a truncated file can come to being
    // accepted.
    QTest::newRow("6242 octets") << 0;
    QTest::newRow("introuvable") << 1;
    QTest::newRow("dossier") << 2;
}

void TestFichiers::ouvrirEchoue() {
    QFETCH(int, cas);
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // The unsaved mark gives the failed opening something to lose: Modifie, the journal index and
    // the marks must all survive it.
    f.PlacerCase({2, 1, 1}, kNon);
    const TDocGrille avant = f.Document();
    // Kept to show that the board was not cleared or partly redrawn before the error was found.
    const QImage imageAvant = f.Controles().Image1->Image();

    QString chemin = banc.Chemin(QStringLiteral("court.GRD"));
    if (cas == 0) {
        QFile court(chemin);
        QVERIFY(court.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, so all 6242 bytes are on disk before the
        // window tries to open it.
        court.write(Lire(zoo).left(6242));
    } else if (cas == 1) {
        chemin = banc.Chemin(QStringLiteral("absent.GRD"));
    } else {
        // An existing path that is a folder: it is there, yet it cannot be read as a grid.
        chemin = banc.dossier.path();
    }
    banc.Ouvrir(chemin);
    QCOMPARE(banc.dialogues->Erreurs.size(), 1);
    // Only the missing file has its wording checked. The other rows search for an empty text,
    // which every string contains, so for them the single error is what counts.
    QVERIFY(banc.dialogues->Erreurs.first().contains(cas == 1 ? "introuvable" : ""));
    QCOMPARE(f.NomFichier(), zoo);
    QVERIFY(f.Document().Modifie);
    QCOMPARE(f.Document().IndexJournal, avant.IndexJournal);
    QVERIFY(f.Document().Cases == avant.Cases);
    QCOMPARE(f.Controles().Image1->Image(), imageAvant);
}

void TestFichiers::ouvrirAnnule() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    MarquerOui(f, {6, 1, 1});
    banc.dialogues->ReponsesConfirmation = {false};
    f.Ouvrir1Click();  // "&Non" to the prompt, then the dialog is cancelled
    QCOMPARE(banc.dialogues->Confirmations.size(), 1);
    // The dialog opens in the folder of the present grid, given with its trailing slash.
    QCOMPARE(banc.dialogues->DossiersOuverture.last(), banc.dossier.path() + '/');
    QVERIFY(f.Document().Modifie);
    QCOMPARE(f.Document().Case({6, 1, 1}), kOui);
    // Answering no did not clear Modifie, and the cancelled dialog kept the grid, so the same
    // question is due again.
    f.Ouvrir1Click();  // the prompt comes again
    QCOMPARE(banc.dialogues->Confirmations.size(), 2);
}

void TestFichiers::invitationEnregistrer() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.ProposerEnregistrement();
    QVERIFY(banc.dialogues->Confirmations.isEmpty());  // not modified

    MarquerOui(f, {1, 3, 3});
    // A yes saves straight to the file the grid came from. No name is queued for a save dialog, as
    // none is needed.
    banc.dialogues->ReponsesConfirmation = {true};
    f.ProposerEnregistrement();
    QCOMPARE(banc.dialogues->Confirmations,
             QStringList{QStringLiteral("Voulez-vous enregistrer la grille :Le zoo")});
    QVERIFY(!f.Document().Modifie);
    TDocGrille relu;
    ChargerFichier(zoo.toStdString(), relu);
    // Slot 21 was the first free one. In the entry, "O" is the Yes mark and 133 is the cell {1, 3,
    // 3}.
    QCOMPARE(relu.Entree(21).str(), std::string("BO133"));
    // That a grid without a title never asks is the session's rule, tested
    // with the session (PartieFichiers).
}

void TestFichiers::enregistrerEtRouvrir() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // One No and one Yes, so that both kinds of mark go through the file and the replay.
    f.PlacerCase({6, 2, 4}, kNon);
    f.PlacerCase({5, 1, 1}, kOui);
    const auto cases = f.Document().Cases;
    f.Enregistrer1Click();
    QVERIFY(!f.Document().Modifie);
    // A record has a fixed size: two more marks fill slots that were already there and do not
    // lengthen the file.
    QCOMPARE(Lire(zoo).size(), 6243);
    // Closing first empties the marks, so what is compared after reopening can only come from the
    // file. The grid was just saved, so no question gets in the way.
    f.Fermer1Click();
    banc.Ouvrir(zoo);
    QVERIFY(f.Document().Cases == cases);
    // The 21 found on opening plus the two marks placed above.
    QCOMPARE(f.Document().IndexJournal, 23);
}

void TestFichiers::enregistrerSousSuffixe() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("essai"))};
    f.Enregistrersous1Click();
    // "Save as" starts from the grid's present file, so the person can keep the folder and change
    // just the name.
    QCOMPARE(banc.dialogues->DepartsEnregistrement.last(), banc.Chemin(QStringLiteral("zoo.GRD")));
    QCOMPARE(f.NomFichier(), banc.Chemin(QStringLiteral("essai.GRD")));
    QCOMPARE(Lire(f.NomFichier()).size(), 6243);

    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("autre.Grd"))};
    f.Enregistrersous1Click();
    // The suffix is recognised whatever its case and kept as typed. The result is neither
    // "autre.Grd.GRD" nor "autre.GRD".
    QCOMPARE(f.NomFichier(), banc.Chemin(QStringLiteral("autre.Grd")));
    QVERIFY(QFileInfo::exists(f.NomFichier()));
}

// "En&registrer sous..." to a ".grille" name writes the JSON file, with
// nothing beside it; "&Ouvrir..." reads it back whatever its name, and the
// board is the one the record gave.
void TestFichiers::grilleJsonEnregistreeEtRouverte() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    // The board as drawn from the record, taken before any saving, to be compared with the one
    // redrawn from JSON.
    const QImage plateau = f.Controles().Image1->Image();
    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("essai.grille"))};
    f.Enregistrersous1Click();
    QCOMPARE(f.NomFichier(), banc.Chemin(QStringLiteral("essai.grille")));
    // The start of the text is fixed to the character, including the line break and the two
    // spaces, so the format line must remain the first member of the object.
    QVERIFY(Lire(f.NomFichier()).startsWith("{\n  \"format\": \"amarovelis-grille\""));
    QVERIFY(!QFileInfo::exists(f.NomFichier() + QStringLiteral(".indices")));

    // The copy bears the record's suffix but holds JSON. If the reader went by the name it would
    // take the text for a record, so this shows that the content decides.
    QVERIFY(QFile::copy(f.NomFichier(), banc.Chemin(QStringLiteral("json.GRD"))));
    f.Fermer1Click();
    banc.dialogues->FichiersAOuvrir = {banc.Chemin(QStringLiteral("json.GRD"))};
    f.Ouvrir1Click();
    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis - Le zoo - Force : 3"));
    QCOMPARE(f.Controles().Image1->Image(), plateau);
    // Saved again, it stays a ".grille" and takes that suffix, as a record
    // takes ".GRD"; the file it came from is left as it was.
    const QByteArray lu = Lire(banc.Chemin(QStringLiteral("json.GRD")));
    MarquerOui(f, {6, 5, 5});
    f.Enregistrer1Click();
    // The suffix is added to the whole name and does not replace ".GRD". That is also what keeps
    // the opened file from being overwritten.
    QCOMPARE(f.NomFichier(), banc.Chemin(QStringLiteral("json.GRD.grille")));
    QVERIFY(Lire(f.NomFichier()).startsWith('{'));
    QCOMPARE(Lire(banc.Chemin(QStringLiteral("json.GRD"))), lu);
}

// A Save As that fails still names the grid after the chosen file: the next
// "&Enregistrer" tries that file again and never writes over the previous one,
// which the person chose not to overwrite.
void TestFichiers::enregistrementEchoue() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    const QByteArray avant = Lire(zoo);
    TForm1& f = *banc.fenetre;
    MarquerOui(f, {1, 5, 5});
    // The folder "absent" does not exist yet, so writing there fails until the test creates it.
    const QString choisi = banc.Chemin(QStringLiteral("absent/essai.GRD"));
    banc.dialogues->FichiersAEnregistrer = {choisi};
    f.Enregistrersous1Click();
    QCOMPARE(banc.dialogues->Erreurs.size(), 1);
    QVERIFY(f.Document().Modifie);
    // The name changes although nothing was written, while Modifie stays set: the window knows
    // both where to save and that it still has to.
    QCOMPARE(f.NomFichier(), choisi);
    f.Enregistrer1Click();
    // The count goes from 1 to 2 because the same path is tried again. Had the save fallen back on
    // the zoo, there would be no second error and the bytes compared below would differ.
    QCOMPARE(banc.dialogues->Erreurs.size(), 2);
    QCOMPARE(Lire(zoo), avant);
    QVERIFY(QDir().mkpath(banc.Chemin(QStringLiteral("absent"))));
    f.Enregistrer1Click();
    // Still 2: with the folder in place the third attempt succeeds under the same name, without a
    // new choice.
    QCOMPARE(banc.dialogues->Erreurs.size(), 2);
    QVERIFY(!f.Document().Modifie);
    QCOMPARE(Lire(choisi).size(), 6243);
    QCOMPARE(Lire(zoo), avant);
    // No question was asked on the way, since nothing stood at the chosen path when it was first
    // written.
    QVERIFY(banc.dialogues->Confirmations.isEmpty());

    // Quitting with a save that fails keeps the window open.
    MarquerOui(f, {1, 4, 4});
    // The file must go before a folder of the same name can be made. A folder cannot be
    // overwritten by a file, so the save fails even after both questions are answered with yes.
    QFile::remove(choisi);
    QVERIFY(QDir().mkpath(choisi));                       // a folder now stands where the file was
    banc.dialogues->ReponsesConfirmation = {true, true};  // save, and replace what is there
    QVERIFY(!f.close());
    QCOMPARE(banc.dialogues->Confirmations.size(), 2);
    // The two earlier failures plus this one, which is the reason the closing is refused.
    QCOMPARE(banc.dialogues->Erreurs.size(), 3);
    // The settings are written only once the grid has been dealt with, so a refused closing leaves
    // no settings file behind.
    QVERIFY(!QFileInfo::exists(banc.Chemin(QStringLiteral("amarovelis.ini"))));
}

// The two ways programs save: writing a new file and renaming it over the old one, or rewriting
// the existing file.
void TestFichiers::modifieParUnAutreProgramme_data() {
    QTest::addColumn<bool>("surPlace");
    QTest::newRow("remplacé") << false;
    QTest::newRow("réécrit sur place") << true;
}

// Another program changed the file since it was opened: "&Enregistrer" asks
// before replacing it; "&Non" keeps the other program's file and Modifie.
void TestFichiers::modifieParUnAutreProgramme() {
    QFETCH(bool, surPlace);
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    MarquerOui(f, {3, 1, 1});
    QByteArray autre = Lire(zoo);
    // Changes one byte and keeps the length, so in the renamed case the size is still 6243 and
    // cannot give the change away.
    autre[1] = 'X';
    if (surPlace) {
        autre.append("fin");  // the size tells even within one tick of the clock
        QFile fichier(zoo);
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(autre);
    } else {
        const QString temporaire = banc.Chemin(QStringLiteral("autre.tmp"));
        QFile fichier(temporaire);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(autre);
        // Closed before the rename so that the buffered bytes are in the file when it takes the
        // zoo's place.
        fichier.close();
        // The C function is called because QFile::rename refuses a target that already exists.
        // encodeName turns the paths into the bytes the file system expects.
        QCOMPARE(
            ::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(zoo).constData()),
            0);
    }
    // The full path appears in the question, so this text tells it apart from the prompt that
    // names the grid by its title.
    const QString question = QStringLiteral("Le fichier ") + zoo +
                             QStringLiteral(
                                 " a été modifié par un autre programme depuis son "
                                 "ouverture. Voulez-vous le remplacer ?");
    banc.dialogues->ReponsesConfirmation = {false};
    f.Enregistrer1Click();
    QCOMPARE(banc.dialogues->Confirmations, QStringList{question});
    // After the no, the other program's bytes are intact. A refusal is a choice, so it leaves
    // Modifie set and raises no error.
    QCOMPARE(Lire(zoo), autre);
    QVERIFY(f.Document().Modifie);
    QVERIFY(banc.dialogues->Erreurs.isEmpty());

    // Declined from the prompt when quitting, the window stays open.
    banc.dialogues->ReponsesConfirmation = {true, false};
    QVERIFY(!f.close());
    // One question from the direct save, then two from closing: the yes to saving the grid leads
    // to the one about replacing the file, and the no there cancels both.
    QCOMPARE(banc.dialogues->Confirmations.size(), 3);
    QCOMPARE(banc.dialogues->Confirmations.last(), question);
    QCOMPARE(Lire(zoo), autre);

    // "&Oui" replaces it; the file is then this window's again, so the next
    // save asks nothing.
    banc.dialogues->ReponsesConfirmation = {true};
    f.Enregistrer1Click();
    QVERIFY(!f.Document().Modifie);
    // In the row rewritten in place the file had grown to 6246 bytes. Being back at 6243 shows
    // that it was replaced whole, not overwritten from the start.
    QCOMPARE(Lire(zoo).size(), 6243);
    MarquerOui(f, {3, 2, 2});
    f.Enregistrer1Click();
    QVERIFY(!f.Document().Modifie);
    // The three so far plus the one just accepted. The save after the second mark adds none,
    // because the window has taken note of the file it wrote itself.
    QCOMPARE(banc.dialogues->Confirmations.size(), 4);
    QVERIFY(banc.dialogues->Erreurs.isEmpty());
}

void TestFichiers::fermer() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.Fermer1Click();
    QCOMPARE(f.windowTitle(), QStringLiteral("Amarovelis"));
    QVERIFY(!f.Document().GrilleOuverte());
    // Back to the first slot, as the journal of a closed grid is empty.
    QCOMPARE(f.Document().IndexJournal, 1);
    QCOMPARE(f.Document().Force.str(), std::string("3"));  // kept
    QVERIFY(f.Controles().Memoindice->toPlainText().isEmpty());
    for (QAction* a : {f.Controles().Fermer1, f.Controles().Enregistrer1, f.Controles().Imprimer1,
                       f.Controles().Modifier1, f.Controles().Assistant2,
                       f.Controles().Annulerindice1, f.Controles().Effacer1}) {
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }
    QVERIFY(!f.Controles().BtBack->isEnabled() && !f.Controles().BtEfface->isEnabled() &&
            !f.Controles().BtAssistant1->isEnabled());
    // With no grid open, creating or opening one must remain possible.
    QVERIFY(f.Controles().Nouveau1->isEnabled() && f.Controles().Ouvrir1->isEnabled());
    const QImage& image = f.Controles().Image1->Image();
    // The board is 545 by 674, so (0, 0) and (544, 673) are its first and last pixels: the black
    // frame is drawn right to the edges. The point at (250, 250) lies inside and shows the plain
    // button colour, with no lines or marks left.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(544, 673), QColor(Qt::black));
    QCOMPARE(image.pixelColor(250, 250), f.palette().color(QPalette::Button));
}

void TestFichiers::quitterAvecGrilleModifiee() {
    TBanc banc;
    const QString zoo = banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    const QByteArray avant = Lire(zoo);
    MarquerOui(f, {3, 1, 1});
    // Declining the save gives up the mark and lets the window close. This differs from a save
    // that was wanted and failed, which keeps it open.
    banc.dialogues->ReponsesConfirmation = {false};
    QVERIFY(f.close());
    QCOMPARE(banc.dialogues->Confirmations,
             QStringList{QStringLiteral("Voulez-vous enregistrer la grille :Le zoo")});
    QCOMPARE(Lire(zoo), avant);
}

void TestFichiers::imprimer() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    f.Imprimer1Click();  // cancelled: nothing printed
    QVERIFY(banc.dialogues->Erreurs.isEmpty());

    // The bench prints to this file, which lets the pages be counted afterwards.
    banc.dialogues->FichierPdf = banc.Chemin(QStringLiteral("grille.pdf"));
    banc.dialogues->Copies = 2;
    f.Imprimer1Click();
    QVERIFY(banc.dialogues->Erreurs.isEmpty());
    // Two copies of a grid that takes two pages. The copies are written out as pages of their own,
    // so the file holds 2 × 2 = 4.
    QCOMPARE(NombrePagesPdf(Lire(banc.dialogues->FichierPdf)), 4);
}

}  // namespace amarovelis
