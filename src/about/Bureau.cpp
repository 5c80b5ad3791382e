#include "Bureau.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace amarovelis {

bool TBureauQt::OuvrirAdresse(const QString& adresse) {
    return QDesktopServices::openUrl(QUrl(adresse, QUrl::TolerantMode));
}

bool TBureauQt::OuvrirFichier(const QString& chemin) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

namespace {

// A "MimeType=" line of a desktop entry, or a "type=entries" line of the
// desktop's cache of them, that names the type.
bool NommeType(const QString& ligne, const QString& typeMime) {
    QString liste;
    if (ligne.startsWith(QStringLiteral("MimeType="))) {
        liste = ligne.mid(9);
    } else if (ligne.startsWith(typeMime + '=')) {
        return true;
    }
    return liste.split(';').contains(typeMime);
}

bool FichierNommeType(const QString& chemin, const QString& typeMime) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    while (!fichier.atEnd()) {
        if (NommeType(QString::fromUtf8(fichier.readLine()).trimmed(), typeMime)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TBureauQt::ConnaitType(const QString& typeMime) {
    // QDesktopServices opens a file even when no application takes its type
    // (xdg-open then fails out of sight), so ask the desktop entries first.
    const QStringList dossiers =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& dossier : dossiers) {
        const QDir d(dossier);
        QStringList fichiers = d.entryList({QStringLiteral("*.desktop")}, QDir::Files);
        fichiers << QStringLiteral("mimeinfo.cache");
        for (const QString& nom : fichiers) {
            if (FichierNommeType(d.filePath(nom), typeMime)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace amarovelis
