// "Grilles récentes" of the "&Fichier" menu: the last eight grids opened or
// saved, reopened in one choice.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QString>
#include <QStringList>

#include "Dialogues.hpp"
#include "Form1.hpp"
#include "ReglagesAffichage.hpp"

namespace amarovelis {

namespace {

bool Existe(const QString& chemin) {
    return QFileInfo(chemin).isFile();
}

// "&1 zoo.GRD": the file name, or the whole path when another recent grid has
// the same name in another folder.
QString Libelle(const QStringList& grilles, int rang) {
    const QString& chemin = grilles.at(rang);
    const QString nom = QFileInfo(chemin).fileName();
    int homonymes = 0;
    for (const QString& autre : grilles) {
        homonymes += QFileInfo(autre).fileName() == nom ? 1 : 0;
    }
    QString libelle = homonymes > 1 ? chemin : nom;
    libelle.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(rang + 1).arg(libelle);
}

}  // namespace

void TForm1::ConstruireGrillesRecentes() {
    Fichier1->addSeparator();
    GrillesRecentes1 = Fichier1->addMenu(QStringLiteral("&Grilles récentes"));
    GrillesRecentes1->setToolTipsVisible(true);
    // Looked at each time it opens, so a grid removed meanwhile shows as such.
    connect(GrillesRecentes1, &QMenu::aboutToShow, this, &TForm1::RemplirGrillesRecentes);
    RemplirGrillesRecentes();
}

void TForm1::RemplirGrillesRecentes() {
    GrillesRecentes1->clear();
    const QStringList& grilles = affichage_.GrillesRecentes;
    GrillesRecentes1->setEnabled(!grilles.isEmpty());
    bool introuvables = false;
    for (int rang = 0; rang < grilles.size(); ++rang) {
        const QString chemin = grilles.at(rang);
        const bool existe = Existe(chemin);
        QAction* a = GrillesRecentes1->addAction(
            Libelle(grilles, rang) + (existe ? QString() : QStringLiteral(" (introuvable)")));
        a->setToolTip(chemin);
        a->setStatusTip(chemin);
        // A grid no longer there stays in the list, greyed, until removed.
        a->setEnabled(existe);
        introuvables = introuvables || !existe;
        connect(a, &QAction::triggered, this, [this, chemin] { OuvrirGrilleRecente(chemin); });
    }
    if (introuvables) {
        GrillesRecentes1->addSeparator();
        QAction* retirer =
            GrillesRecentes1->addAction(QStringLiteral("&Retirer les grilles introuvables"));
        connect(retirer, &QAction::triggered, this, &TForm1::RetirerGrillesIntrouvables);
    }
}

void TForm1::NoterGrille(const QString& chemin) {
    NoterGrilleRecente(affichage_.GrillesRecentes, QFileInfo(chemin).absoluteFilePath());
    RemplirGrillesRecentes();
}

void TForm1::OuvrirGrilleRecente(const QString& chemin) {
    // The file may have gone since the menu was shown.
    if (!Existe(chemin)) {
        affichage_.GrillesRecentes.removeAll(chemin);
        RemplirGrillesRecentes();
        dialogues_->Erreur(QStringLiteral("Fichier introuvable\n") + chemin);
        return;
    }
    OuvrirFichier(chemin);
}

void TForm1::RetirerGrillesIntrouvables() {
    affichage_.GrillesRecentes.removeIf([](const QString& chemin) { return !Existe(chemin); });
    RemplirGrillesRecentes();
}

}  // namespace amarovelis
