/*
 * Reads and writes the display settings in the same file as the rule boxes, and keeps the list of
 * recent grids in order. Other sections are left alone, as only this code's own keys are set or
 * removed.
 */
#include "ReglagesAffichage.hpp"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "Reglages.hpp"

namespace amarovelis {

namespace {

const QString kAffichage = QStringLiteral("Affichage");
const QString kContradictions = QStringLiteral("Contradictions");
const QString kGrillesRecentes = QStringLiteral("GrillesRecentes");

// Ranks start at 1 in the file, while list positions start at 0.
QString CleGrille(int rang) {
    return QStringLiteral("Grille%1").arg(rang);
}

}  // namespace

TReglagesAffichage LireReglagesAffichage(const QString& dossierDonnees) {
    TReglagesAffichage lus;
    const QString chemin = FichierReglages(dossierDonnees);
    if (!QFileInfo::exists(chemin)) {
        return lus;
    }
    QSettings reglages(chemin, QSettings::IniFormat);
    const QString valeur = reglages.value(kAffichage + '/' + kContradictions).toString().trimmed();
    // Only "0" turns the display off: a missing key reads as empty text and "false" is not "0", so
    // both leave it on.
    lus.Contradictions = valeur != QStringLiteral("0");
    reglages.beginGroup(kGrillesRecentes);
    for (int rang = 1; rang <= kNombreGrillesRecentes; ++rang) {
        const QString grille = reglages.value(CleGrille(rang)).toString();
        // Gaps close up and repeats are dropped: with only Grille1 and Grille3 filled, the list
        // holds two paths in that order.
        if (!grille.isEmpty() && !lus.GrillesRecentes.contains(grille)) {
            lus.GrillesRecentes << grille;
        }
    }
    return lus;
}

bool EcrireReglagesAffichage(const QString& dossierDonnees, const TReglagesAffichage& reglages) {
    if (!QFileInfo(dossierDonnees).isDir()) {
        return false;
    }
    QSettings fichier(FichierReglages(dossierDonnees), QSettings::IniFormat);
    if (!fichier.isWritable()) {
        return false;
    }
    // Integers, not booleans, as for the rule boxes.
    fichier.setValue(kAffichage + '/' + kContradictions, reglages.Contradictions ? 1 : 0);
    // The whole group is rewritten, so a shorter list leaves no stale key.
    fichier.remove(kGrillesRecentes);
    fichier.beginGroup(kGrillesRecentes);
    // A list longer than the limit is cut here, its oldest paths left out.
    const auto nombre =
        std::min<qsizetype>(reglages.GrillesRecentes.size(), kNombreGrillesRecentes);
    for (int rang = 1; rang <= nombre; ++rang) {
        fichier.setValue(CleGrille(rang), reglages.GrillesRecentes.at(rang - 1));
    }
    fichier.endGroup();
    fichier.sync();
    return fichier.status() == QSettings::NoError;
}

void NoterGrilleRecente(QStringList& grilles, const QString& chemin) {
    // Removed before being put back, so reopening the third of eight grids moves it first and the
    // list stays at eight; a new path makes nine, and the last one goes.
    grilles.removeAll(chemin);
    grilles.prepend(chemin);
    while (grilles.size() > kNombreGrillesRecentes) {
        grilles.removeLast();
    }
}

}  // namespace amarovelis
