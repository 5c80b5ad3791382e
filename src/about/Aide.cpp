#include "Aide.hpp"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "Bureau.hpp"
#include "FenetreAide.hpp"

namespace amarovelis {

namespace {

const QString kNomAide = QStringLiteral("amarovelis.chm");

bool ExisteVisionneuse(IBureau& bureau) {
    // The registered type of compiled help, and the older name some viewers give.
    return bureau.ConnaitType(QStringLiteral("application/vnd.ms-htmlhelp")) ||
           bureau.ConnaitType(QStringLiteral("application/x-chm"));
}

}  // namespace

QString CheminAide(const QString& dossierProgramme) {
    const QDir dossier(dossierProgramme);
    const QString voisin = dossier.filePath(kNomAide);
    const QString partage =
        QDir::cleanPath(dossier.filePath(QStringLiteral("../share/amarovelis/")) + '/' + kNomAide);
    if (!QFileInfo::exists(voisin) && QFileInfo::exists(partage)) {
        return partage;
    }
    return voisin;
}

TFenetreAide* OuvrirAide(const QString& dossierProgramme, IBureau& bureau, QWidget* parent) {
    const QString chemin = CheminAide(dossierProgramme);
    if (QFileInfo::exists(chemin) && ExisteVisionneuse(bureau) && bureau.OuvrirFichier(chemin)) {
        return nullptr;
    }
    // One help window for the run: showing the help again brings it forward.
    auto* fenetre = parent->findChild<TFenetreAide*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fenetre) {
        fenetre = new TFenetreAide(parent);
    }
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}

}  // namespace amarovelis
