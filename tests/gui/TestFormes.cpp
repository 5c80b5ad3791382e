// Grids of every shape in the window: the shape asked first, the design dialog
// of that shape, the board drawn, walked, scrolled and read, the engines that
// do not serve the shape switched off, and the files of the shape.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "Banc.hpp"
#include "Cartouche.hpp"
#include "DessinPlateau.hpp"
#include "DocGrille.hpp"
#include "Form1.hpp"
#include "FormForme.hpp"
#include "GeometriePlateau.hpp"
#include "ImpressionGrille.hpp"
#include "MoteursDisponibles.hpp"
#include "TestsFenetre.hpp"
#include "VuePlateau.hpp"

Q_DECLARE_METATYPE(amarovelis::TForme)

namespace amarovelis {

namespace {

// Fills the design dialog of whatever shape it has: names that tell their
// category and element, so a misplaced name shows.
int RemplirForme(QDialog& d) {
    auto* c = qobject_cast<TCartouche*>(&d);
    if (c == nullptr) {
        return QDialog::Rejected;
    }
    c->EdTitre()->setText(QStringLiteral("Forme"));
    for (int r = 1; r <= c->Forme().Rubriques(); ++r) {
        c->EdRub(r)->setText(QStringLiteral("R%1").arg(r));
        for (int e = 1; e <= c->Forme().Elements(); ++e) {
            c->EdElem(r, e)->setText(QStringLiteral("e%1%2").arg(r).arg(e));
        }
    }
    return QDialog::Accepted;
}

// A new grid of that shape through "&Nouveau", saved as path.
void CreerGrille(TBanc& banc, TForme forme, const QString& nom) {
    banc.dialogues->Formes = {forme};
    banc.dialogues->ReponseDialogue = RemplirForme;
    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(nom)};
    banc.fenetre->Nouveau1Click();
}

QImage DessinComplet(const TDocGrille& doc, const TGeometriePlateau& geometrie) {
    QImage image = NouvelleImagePlateau(geometrie);
    QPainter peintre(&image);
    DessinerPlateau(peintre, doc, geometrie);
    return image;
}

// Some pixel inside the cell's grid lines is dark.
bool CaseEncree(const QImage& image, const QRect& interieur) {
    for (int y = interieur.top(); y <= interieur.bottom(); ++y) {
        for (int x = interieur.left(); x <= interieur.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void TestFormes::nouvelleGrilleDeChaqueForme_data() {
    QTest::addColumn<TForme>("forme");
    for (const TForme forme :
         {TForme(3, 3), TForme(3, 4), TForme(4, 4), TForme(4, 5), TForme(5, 6), TForme(6, 8)}) {
        QTest::newRow(QStringLiteral("%1 x %2")
                          .arg(forme.Rubriques())
                          .arg(forme.Elements())
                          .toLatin1()
                          .constData())
            << forme;
    }
}

// The shape asked, the dialog of that shape, the names where they belong, the
// file in a format that holds the shape, and the board marked cell by cell as
// a full drawing would draw it.
void TestFormes::nouvelleGrilleDeChaqueForme() {
    QFETCH(TForme, forme);
    TBanc banc;
    TForm1& f = *banc.fenetre;
    const bool grd = forme == kFormeGrd;
    CreerGrille(banc, forme, grd ? QStringLiteral("n.GRD") : QStringLiteral("n.grille"));
    QCOMPARE(banc.dialogues->FormesOffertes.size(), std::size_t{1});
    QCOMPARE(banc.dialogues->FormesOffertes.front(), ToutesLesFormes());
    QCOMPARE(banc.dialogues->GrdProposes, QList<bool>{grd});
    QCOMPARE(f.Document().Forme, forme);
    QCOMPARE(f.Document().Rubrique(forme.Rubriques()).str(),
             "R" + std::to_string(forme.Rubriques()));
    QCOMPARE(f.Document().Element(forme.Rubriques(), forme.Elements()).str(),
             "e" + std::to_string(forme.Rubriques()) + std::to_string(forme.Elements()));
    QVERIFY(!f.Document().Modifie);
    const auto edits =
        (grd ? static_cast<QDialog*>(f.Controles().Cartouche.get()) : f.Controles().CartoucheForme)
            ->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^EdElem")));
    QCOMPARE(int(edits.size()), forme.Rubriques() * forme.Elements());

    TVuePlateau& vue = *f.Controles().Image1;
    const TGeometriePlateau geometrie(forme, TailleCaseAjustee(forme, vue.width(), vue.height()));
    QCOMPARE(vue.Geometrie().TailleCase(), geometrie.TailleCase());
    QCOMPARE(vue.Image().size(), QSize(geometrie.Largeur(), geometrie.Hauteur()));
    const int zones = NombreZones(forme);
    const int n = forme.Elements();
    f.PlacerCase({zones, n, n}, kOui);
    f.PlacerCase({1, 1, n}, kNon);
    QCOMPARE(vue.Image(), DessinComplet(f.Document(), geometrie));
    QVERIFY(CaseEncree(vue.Image(), RectangleCase(geometrie, {zones, n, n})));
    QVERIFY(CaseEncree(vue.Image(), RectangleCase(geometrie, {1, 1, n})));
    QVERIFY(!CaseEncree(vue.Image(), RectangleCase(geometrie, {1, 2, 2})));
    f.BtBackClick();
    QCOMPARE(vue.Image(), DessinComplet(f.Document(), geometrie));
    QVERIFY(!CaseEncree(vue.Image(), RectangleCase(geometrie, {1, 1, n})));

    // "&Modifier grille" keeps the shape and the marks.
    banc.dialogues->ReponseDialogue = [forme](QDialog& d) {
        auto* c = qobject_cast<TCartouche*>(&d);
        if (c == nullptr || c->Forme() != forme) {
            return int(QDialog::Rejected);
        }
        c->EdElem(1, 1)->setText(QStringLiteral("premier"));
        return int(QDialog::Accepted);
    };
    f.Modifier1Click();
    QCOMPARE(f.Document().Forme, forme);
    QCOMPARE(f.Document().Element(1, 1).str(), std::string("premier"));
    QCOMPARE(f.Document().Case({zones, n, n}), kOui);
}

// The engines' commands follow the shape, with the reason in their status
// tip; marking, undo, files and printing stay on.
void TestFormes::commandesSelonLaForme() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    const TForme forme(5, 6);
    CreerGrille(banc, forme, QStringLiteral("cinq.grille"));
    const auto& c = f.Controles();
    const QString assistants =
        QString::fromStdString(MoteurIndisponible(TMoteur::Assistants, forme).value_or(""));
    const QString solveur =
        QString::fromStdString(MoteurIndisponible(TMoteur::Solveur, forme).value_or(""));
    QCOMPARE(c.BtAssistant1->isEnabled(), assistants.isEmpty());
    QCOMPARE(c.BtAssistant1->statusTip(), assistants);
    QCOMPARE(c.Assistant3->isEnabled(), assistants.isEmpty());
    QCOMPARE(c.Assistant3->statusTip(), assistants);
    QCOMPARE(c.VerifierGrille1->isEnabled(), solveur.isEmpty());
    QCOMPARE(c.IndiceSuivant1->statusTip(), solveur);
    for (QAction* a : {c.Enregistrer1, c.Enregistrersous1, c.Imprimer1, c.Modifier1, c.Fermer1}) {
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
    f.PlacerCase({10, 6, 6}, kOui);
    QVERIFY(c.BtBack->isEnabled());

    // Back on 4 x 5, everything is on again.
    banc.dialogues->ReponsesConfirmation = {false};
    CreerGrille(banc, kFormeGrd, QStringLiteral("quatre.GRD"));
    QVERIFY(c.BtAssistant1->isEnabled());
    QVERIFY(c.BtAssistant1->statusTip().isEmpty());
    QVERIFY(c.VerifierGrille1->isEnabled());
}

// Another shape saves as ".grille" only: ".GRD" is not offered, and a name
// ending with it is refused with the reason, nothing written.
void TestFormes::enregistrerSousSelonLaForme() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    CreerGrille(banc, TForme(3, 4), QStringLiteral("trois.grille"));
    f.PlacerCase({3, 2, 2}, kNon);
    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("trois.GRD"))};
    f.Enregistrersous1Click();
    QCOMPARE(banc.dialogues->GrdProposes.back(), false);
    QCOMPARE(banc.dialogues->Erreurs.size(), 1);
    QVERIFY2(banc.dialogues->Erreurs.front().contains(QStringLiteral("« .grille »")),
             qPrintable(banc.dialogues->Erreurs.front()));
    QVERIFY(!QFile::exists(banc.Chemin(QStringLiteral("trois.GRD"))));

    banc.dialogues->FichiersAEnregistrer = {banc.Chemin(QStringLiteral("copie.grille"))};
    f.Enregistrersous1Click();
    banc.dialogues->ReponsesConfirmation = {false};
    banc.Ouvrir(banc.Chemin(QStringLiteral("copie.grille")));
    QCOMPARE(f.Document().Forme, TForme(3, 4));
    QCOMPARE(f.Document().Case({3, 2, 2}), kNon);
}

// Cancelling the shape question cancels "&Nouveau" before any dialog.
void TestFormes::formeAnnulee() {
    TBanc banc;
    banc.OuvrirZoo();
    TForm1& f = *banc.fenetre;
    banc.dialogues->Formes = {std::nullopt};
    banc.dialogues->ReponseDialogue = RemplirForme;
    f.Nouveau1Click();
    QCOMPARE(banc.dialogues->DialoguesMontres, 0);
    QCOMPARE(f.Document().Forme, kFormeGrd);
    QCOMPARE(f.Document().Titre.str(), std::string("Le zoo"));
}

// A board larger than the view: the keyboard walk scrolls to its cell, and a
// press falls on the cell drawn under it once scrolled.
void TestFormes::grandPlateauDefile() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    CreerGrille(banc, TForme(6, 8), QStringLiteral("six.grille"));
    TVuePlateau& vue = *f.Controles().Image1;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(vue.Geometrie().TailleCase(), TGeometriePlateau::kTailleCaseMin);
    QCOMPARE(vue.Decalage(), QPoint(0, 0));
    vue.setFocus();
    vue.DefinirCelluleClavier(TCellule{1, 1, 1});
    for (int k = 0; k < 39; ++k) {
        QTest::keyClick(&vue, Qt::Key_Down);
    }
    // Down the first column: the last row band is category 3's, zone 15.
    QCOMPARE(vue.CelluleClavier(), (TCellule{15, 8, 1}));
    QVERIFY(vue.Decalage().y() > 0);
    const TPoint coin = vue.Geometrie().CoinCase({15, 8, 1});
    const QPoint dansLaVue = QPoint(coin.x + 3, coin.y + 3) - vue.Decalage();
    QVERIFY(vue.rect().contains(dansLaVue));
    std::optional<TCellule> recue;
    QObject::connect(&vue, &TVuePlateau::CaseEnfoncee,
                     [&recue](std::optional<TCellule> c, QPoint) { recue = c; });
    QTest::mousePress(&vue, Qt::LeftButton, {}, dansLaVue);
    QCOMPARE(recue, (std::optional<TCellule>(TCellule{15, 8, 1})));
    f.Controles().PopupMenu1->close();

    // Assistive technologies read a table of the shape.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&vue);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QCOMPARE(table->tableInterface()->rowCount(), 40);
    QCOMPARE(table->childCount(), 15 * 8 * 8);
    QAccessibleInterface* derniere = table->tableInterface()->cellAt(39, 0);
    QVERIFY(derniere != nullptr);
    QCOMPARE(derniere->text(QAccessible::Name), QStringLiteral("e38, e21 : Blanc"));

    // The next grid, smaller, starts the walk on a cell of its own.
    banc.OuvrirZoo();
    QCOMPARE(f.Document().Forme, kFormeGrd);
    QCOMPARE(vue.CelluleClavier(), (TCellule{1, 1, 1}));
    QVERIFY(!f.Etat().CelluleCourante);
    QCOMPARE(vue.Decalage(), QPoint(0, 0));
}

// The hypotheses' colours sit on the cells of any zone.
void TestFormes::hypotheseSurUneAutreForme() {
    TBanc banc;
    TForm1& f = *banc.fenetre;
    CreerGrille(banc, TForme(5, 6), QStringLiteral("cinq.grille"));
    f.Hypothese1Click();
    f.PlacerCase({10, 6, 6}, kNon);
    const auto& marques = f.Controles().Image1->MarquesHypothese();
    QCOMPARE(marques.size(), std::size_t{1});
    QCOMPARE(marques.front().Cellule, (TCellule{10, 6, 6}));
}

// On paper the 4 x 5 board keeps its 60 % of each side; another shape fills
// the page as far as its proportions allow.
void TestFormes::impressionALEchelle() {
    TDocGrille doc;
    QCOMPARE(RectanglePlateauImprime(doc, 1000, 2000), QRect(0, 0, 600, 1200));
    doc.Forme = TForme(6, 8);
    const TGeometriePlateau g(doc.Forme);
    const QRect r = RectanglePlateauImprime(doc, 1000, 2000);
    QCOMPARE(r.width(), 1000);
    QVERIFY(r.height() <= 2000);
    QVERIFY(qAbs(r.height() - 1000.0 * g.Hauteur() / g.Largeur()) <= 1);
}

}  // namespace amarovelis
