/*
 * Finds the settings file in a data folder and carries the three rule boxes between its
 * "Assistant" section and a TRegles. Reading and writing both locate the file through
 * FichierReglages, so they agree on it whatever the letter case of its name.
 */
#include "Reglages.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace amarovelis {

namespace {

const QString kNomReglages = QStringLiteral("amarovelis.ini");

// The text must be a whole integer: " 2 " ticks the box, while "oui" or a missing key, read as
// empty text, fails to convert and does not.
bool LireCase(const QSettings& reglages, const QString& cle) {
    bool entier = false;
    const int valeur = reglages.value(cle).toString().trimmed().toInt(&entier);
    return entier && valeur != 0;
}

}  // namespace

QString DossierDonneesParDefaut() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        // The home folder stands in when the system names no documents folder.
        documents = QDir::homePath();
    }
    return QDir::cleanPath(documents) + QStringLiteral("/amarovelis/");
}

QString FichierReglages(const QString& dossierDonnees) {
    const QDir dossier(dossierDonnees);
    // Hidden and system files are listed too, so a settings file with those attributes is still
    // found. If several names match, the first listed is used.
    const QStringList fichiers = dossier.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : fichiers) {
        if (nom.compare(kNomReglages, Qt::CaseInsensitive) == 0) {
            return dossier.filePath(nom);
        }
    }
    return dossier.filePath(kNomReglages);
}

TRegles LireReglages(const QString& dossierDonnees) {
    const QString chemin = FichierReglages(dossierDonnees);
    if (!QFileInfo::exists(chemin)) {
        return {};
    }
    QSettings reglages(chemin, QSettings::IniFormat);
    reglages.beginGroup(QStringLiteral("Assistant"));
    TRegles regles;
    regles.DeduireOui = LireCase(reglages, QStringLiteral("A"));
    regles.BarrerLigneColonne = LireCase(reglages, QStringLiteral("B"));
    regles.ReporterNonZones = LireCase(reglages, QStringLiteral("C"));
    return regles;
}

bool EcrireReglages(const QString& dossierDonnees, const TRegles& regles) {
    // A data folder that does not exist is refused rather than created.
    if (!QFileInfo(dossierDonnees).isDir()) {
        return false;
    }
    QSettings reglages(FichierReglages(dossierDonnees), QSettings::IniFormat);
    if (!reglages.isWritable()) {
        return false;
    }
    reglages.beginGroup(QStringLiteral("Assistant"));
    // Integers, not booleans: QSettings would write "true" and "false".
    reglages.setValue(QStringLiteral("A"), regles.DeduireOui ? 1 : 0);
    reglages.setValue(QStringLiteral("B"), regles.BarrerLigneColonne ? 1 : 0);
    reglages.setValue(QStringLiteral("C"), regles.ReporterNonZones ? 1 : 0);
    reglages.endGroup();
    // QSettings delays its writes; syncing now lets the status below report a failure to reach the
    // disk.
    reglages.sync();
    return reglages.status() == QSettings::NoError;
}

}  // namespace amarovelis
