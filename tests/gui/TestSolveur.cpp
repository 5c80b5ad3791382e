// Solving in the main window: "&Vérifier la grille", "&Indice suivant",
// "Résoudre pas à pas" with its commented solution, and "Revenir avant l'erreur" on the zoo grid,
// whose notebook the tests fill through the window's clue placement.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>
#include <vector>

#include "Banc.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormIndiceSuivant.hpp"
#include "FormResolution.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

using indices::TIndiceGrille;
using indices::TIndiceOuBien;
using indices::TIndiceVraiFaux;

// Each pair of integers is a category and an element in it: Avec(1, 3, 4, 5) ties element 3 of
// category 1 to element 5 of category 4. Passing TRelation::Faux states that they do not go
// together.
TIndiceGrille Avec(int r1, int e1, int r2, int e2, TRelation relation = TRelation::Vrai) {
    return TIndiceVraiFaux{{r1, e1}, relation, {r2, e2}};
}

// Clues whose one solution pairs element e of every category with element e
// of the others; the first is an "ou bien".
std::vector<TIndiceGrille> EnonceUnique() {
    // Element 1 of category 1 goes with element 1 of category 2 or element 2 of category 3. The
    // loop below ties it to element 1 of category 3, which rules out the second choice and leaves
    // the first.
    std::vector<TIndiceGrille> enonce = {TIndiceOuBien{{1, 1}, {2, 1}, {3, 2}}};
    for (int e = 1; e <= 4; ++e) {
        for (int r = 2; r <= 4; ++r) {
            // The pair left out is the one the "ou bien" has to yield. The loop adds 11 clues, 12
            // in all, and element 5 is never named: it follows by elimination.
            if (e != 1 || r != 2) {
                enonce.push_back(Avec(1, e, r, e));
            }
        }
    }
    return enonce;
}

// The zoo with these clues in its notebook and a blank board.
void Preparer(TBanc& banc, const std::vector<TIndiceGrille>& enonce) {
    banc.OuvrirZoo();
    for (const TIndiceGrille& indice : enonce) {
        banc.fenetre->PlacerIndice(indice);
    }
    // Placing a clue may already mark the board. The erase asks for confirmation, so its answer is
    // queued just before, and only when there is something to erase; otherwise it would be left
    // over for a later question.
    if (banc.fenetre->Document().NombreCoups() > 0) {
        banc.dialogues->ReponsesConfirmation.push_back(true);
        banc.fenetre->Effacer1Click();
    }
    QCOMPARE(banc.fenetre->Document().NombreCoups(), 0);
}

// The solution of EnonceUnique is the diagonal of each zone: {1, 2, 2} must hold "O" and {1, 2, 3}
// "N". A blank cell matches neither, so it counts as unsolved.
bool SelonSolution(const TCellule& c, TMarque marque) {
    return marque == (c.Ligne == c.Colonne ? kOui : kNon);
}

void VerifierResolue(const TDocGrille& doc) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                QVERIFY(SelonSolution({z, l, c}, doc.Case({z, l, c})));
            }
        }
    }
}

}  // namespace

// Each case gets a window of its own, its clues and perhaps a wrong mark, then runs the command
// once. The text is read from the recorded message, and the outlined cells from the board while
// that message is up.
void TestSolveur::verifierLaGrille() {
    struct TCas {
        const char* Nom;
        std::vector<TIndiceGrille> Enonce;
        std::vector<TCellule> Faux;  // "O" marks placed after the clues
        QString Debut;
        QString Contient;
        bool Differences;
    };
    // With four categories of five elements, no clue at all leaves 5! x 5! x 5! = 1728000
    // solutions; one fixed pair turns one factor into 4!, hence 24 x 120 x 120 = 345600. In
    // "aucune", clues 1 and 3 contradict each other and clue 2 plays no part, so the conflict list
    // opens with clue 1. In "plateau fautif", the board was blank after Preparer, so the wrong "O"
    // is move 1.
    const std::vector<TCas> cas = {
        {"une seule",
         EnonceUnique(),
         {},
         QStringLiteral("Les indices admettent une seule solution."),
         QStringLiteral("Avec les marques du plateau : 1 solution."),
         false},
        {"plusieurs",
         {Avec(1, 1, 2, 1)},
         {},
         QStringLiteral("Les indices admettent 345600 solutions"),
         QStringLiteral("Cases qui diffèrent :\n  Z"),
         true},
        {"aucune",
         {Avec(1, 1, 2, 1), Avec(1, 3, 4, 5, TRelation::Faux), Avec(1, 1, 2, 1, TRelation::Faux)},
         {},
         QStringLiteral("Les indices n'admettent aucune solution"),
         QStringLiteral("Indices en conflit :\n  1. "),
         false},
        {"plateau fautif",
         EnonceUnique(),
         {{1, 1, 2}},
         QStringLiteral("Les indices admettent une seule solution."),
         QStringLiteral("Le plateau contredit les indices depuis le coup 1 ("),
         false},
    };
    for (const TCas& c : cas) {
        TBanc banc;
        Preparer(banc, c.Enonce);
        TForm1& f = *banc.fenetre;
        for (const TCellule& cellule : c.Faux) {
            f.PlacerCase(cellule, kOui);
        }
        std::vector<TCellule> entourees;
        // The outline lives only as long as the message, so it has to be copied from inside the
        // callback; after the command the preview is empty again.
        banc.dialogues->SurInformation = [&](const QString&) {
            entourees = f.Controles().Image1->Apercu().Cibles;
        };
        f.Controles().VerifierGrille1->trigger();
        QVERIFY2(banc.dialogues->Informations.size() == 1, c.Nom);
        const QString texte = banc.dialogues->Informations.front();
        QVERIFY2(texte.startsWith(c.Debut), qPrintable(texte));
        QVERIFY2(texte.contains(c.Contient), qPrintable(texte));
        // Cells are outlined exactly when the case expects differing ones: an empty list passes
        // only if Differences is false.
        QVERIFY2(entourees.empty() != c.Differences, c.Nom);
        QVERIFY(f.Controles().Image1->Apercu().Vide());
    }
}

void TestSolveur::indiceSuivant() {
    TBanc banc;
    Preparer(banc, EnonceUnique());
    TForm1& f = *banc.fenetre;
    TApercu montre;
    QString phrase;
    // The callback captures this by reference, so setting it to Accepted later changes how the
    // next dialog is answered without installing another callback.
    int reponse = QDialog::Rejected;
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        auto* d = qobject_cast<TFormIndiceSuivant*>(&dialogue);
        if (d == nullptr) {
            return static_cast<int>(QDialog::Rejected);
        }
        montre = f.Controles().Image1->Apercu();
        phrase = d->LbEtape->text();
        return reponse;
    };
    // Shown, outlined, and nothing placed until "Appliquer".
    f.Controles().IndiceSuivant1->trigger();
    // The first run is rejected: the dialog was shown with a cell and a sentence, but the journal
    // stays at zero moves.
    QCOMPARE(banc.dialogues->DialoguesMontres, 1);
    QVERIFY(montre.Selection.has_value());
    QVERIFY(!phrase.isEmpty());
    QCOMPARE(f.Document().NombreCoups(), 0);
    QVERIFY(f.Controles().Image1->Apercu().Vide());

    reponse = QDialog::Accepted;
    f.Controles().IndiceSuivant1->trigger();
    // One step may place more than one mark, so only a lower bound holds.
    QVERIFY(f.Document().NombreCoups() >= 1);
    // The second run has overwritten the captured preview, so this is the cell outlined just
    // before "Appliquer" and must be the one marked.
    const TCellule cellule = *montre.Selection;
    QVERIFY(f.Document().Case(cellule) != kBlanc);
    QVERIFY(SelonSolution(cellule, f.Document().Case(cellule)));

    // A wrong "O": the contradiction is told, no step shown.
    f.PlacerCase({1, 1, 2}, kOui);
    f.Controles().IndiceSuivant1->trigger();
    // Still two dialogs after three runs: the last one ended in a message instead.
    QCOMPARE(banc.dialogues->DialoguesMontres, 2);
    QVERIFY(banc.dialogues->Informations.back().startsWith(
        QStringLiteral("Le plateau contredit les indices")));
}

void TestSolveur::resoudrePasAPas() {
    TBanc banc;
    Preparer(banc, EnonceUnique());
    TForm1& f = *banc.fenetre;
    int etapes = 0;
    bool entoure = false;
    QString fin;
    // The dialog's widgets and the preview are read while it is open; the locals carry them out to
    // the checks. Selecting the first step is what should outline a cell on the board.
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        auto& d = static_cast<TFormResolution&>(dialogue);
        etapes = d.LBEtapes->count();
        d.LBEtapes->setCurrentRow(0);
        entoure = f.Controles().Image1->Apercu().Selection.has_value();
        fin = d.LbFin->text();
        return static_cast<int>(QDialog::Accepted);
    };
    f.Controles().ResoudrePasAPas1->trigger();
    QVERIFY(etapes > 0);
    QVERIFY(entoure);
    QVERIFY2(fin.contains(QStringLiteral("La grille est résolue.")), qPrintable(fin));
    VerifierResolue(f.Document());
    QVERIFY(f.Controles().Image1->Apercu().Vide());
    // Each step is a move of the journal.
    const int coups = f.Document().NombreCoups();
    // A step places at least one mark, and the undo that follows takes back a single move, not the
    // whole solving.
    QVERIFY(coups >= etapes);
    f.BtBackClick();
    QCOMPARE(f.Document().NombreCoups(), coups - 1);
}

void TestSolveur::solutionCommentee() {
    TBanc banc;
    Preparer(banc, EnonceUnique());
    TForm1& f = *banc.fenetre;
    // Set before the command runs, because printing happens inside the dialog callback.
    banc.dialogues->FichierPdf = banc.Chemin(QStringLiteral("solution.pdf"));
    QString texte;
    QString copie;
    bool lectureSeule = false;
    int ongletAvant = -1;
    banc.dialogues->ReponseDialogue = [&](QDialog& dialogue) {
        auto& d = static_cast<TFormResolution&>(dialogue);
        // Read before the tab is switched, to learn which one the dialog opens on.
        ongletAvant = d.Onglets->currentIndex();
        d.Onglets->setCurrentIndex(1);
        texte = d.TxtCommentee->toPlainText();
        lectureSeule = d.TxtCommentee->isReadOnly();
        d.BtCopier->click();
        copie = QGuiApplication::clipboard()->text();
        d.BtImprimer->click();
        return static_cast<int>(QDialog::Accepted);
    };
    f.Controles().ResoudrePasAPas1->trigger();
    // The steps first; the commented solution tells the board as it was
    // before the solving, to the end.
    QCOMPARE(ongletAvant, 0);
    QVERIFY(lectureSeule);
    // Blank lines are dropped so that the first and last entries are real sentences.
    const QStringList lignes = texte.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lignes.size() >= 3, qPrintable(texte));
    QVERIFY2(lignes.first().startsWith(QStringLiteral("L'indice ")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral(", et les règles en tirent ")), qPrintable(texte));
    QVERIFY2(lignes.last().startsWith(QStringLiteral("Solution : ")), qPrintable(texte));
    QCOMPARE(copie, texte);
    // Printed on a page of its own, as text.
    QFile pdf(banc.dialogues->FichierPdf);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    QProcess pdftotext;
    // Needs the pdftotext program on the path; "-" sends the text to standard output. If it cannot
    // start, the wait below returns false and the test fails.
    pdftotext.start(QStringLiteral("pdftotext"), {banc.dialogues->FichierPdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString lu = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(lu.startsWith(QStringLiteral("Solution commentée : ")), qPrintable(lu));
    // The sentence must come out of the page in one piece, as characters and not as a picture.
    QVERIFY2(lu.contains(lignes.first()), qPrintable(lu));
}

void TestSolveur::revenirAvantLErreur() {
    TBanc banc;
    Preparer(banc, EnonceUnique());
    TForm1& f = *banc.fenetre;
    // On a blank board there is nothing to contradict, so only the message comes.
    f.Controles().RevenirAvantErreur1->trigger();
    QCOMPARE(banc.dialogues->Informations.back(),
             QStringLiteral("Le plateau ne contredit pas les indices."));

    f.PlacerCase({1, 1, 1}, kOui);  // right
    f.PlacerCase({1, 2, 3}, kOui);  // wrong: the first
    // Right in itself, but placed after the error, so it is undone as well: moves 2 and 3 go, move
    // 1 stays.
    f.PlacerCase({1, 4, 4}, kOui);
    f.Controles().RevenirAvantErreur1->trigger();
    const QString texte = banc.dialogues->Informations.back();
    QVERIFY2(
        texte.startsWith(QStringLiteral("Le plateau contredit les indices depuis le coup 2 (")),
        qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("2 coup(s) annulé(s)")), qPrintable(texte));
    QCOMPARE(f.Document().NombreCoups(), 1);
    QVERIFY(f.Controles().Retablir1->isEnabled());
    // The undone moves remain available to redo, the earliest first, so one redo brings the wrong
    // mark back.
    f.Retablir1Click();
    QCOMPARE(f.Document().Case({1, 2, 3}), kOui);
}

}  // namespace amarovelis
