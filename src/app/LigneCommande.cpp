/*
 * Sorts the arguments into options and file names, and gives back either the grid to open or an
 * error text. DemandeAide has to be asked first, because LireLigneCommande knows no option but
 * "--" and refuses "-h" like any other.
 */
#include "LigneCommande.hpp"

#include <QFileInfo>

namespace amarovelis {

std::variant<TLigneCommande, TErreurLigneCommande> LireLigneCommande(const QStringList& arguments) {
    TLigneCommande ligne;
    bool options = true;
    QStringList fichiers;
    for (const QString& argument : arguments) {
        if (options && argument == QStringLiteral("--")) {
            // From here on everything is a file name: after "--", "-a.grille" is accepted, and so
            // is a second "--". A lone "-" counts as a file name even before it.
            options = false;
        } else if (options && argument.startsWith('-') && argument != QStringLiteral("-")) {
            return TErreurLigneCommande{QStringLiteral("option inconnue « %1 ».").arg(argument)};
        } else {
            fichiers << argument;
        }
    }
    if (fichiers.size() > 1) {
        return TErreurLigneCommande{QStringLiteral("une seule grille à la fois.")};
    }
    if (!fichiers.isEmpty()) {
        // Saving later writes where the grid came from, whatever the
        // working folder has become.
        ligne.Fichier = QFileInfo(fichiers.constFirst()).absoluteFilePath();
    }
    return ligne;
}

// Looks past other arguments, even unknown options: "a.grille -h" asks for help, "-- -h" does not.
bool DemandeAide(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--")) {
            return false;
        }
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            return true;
        }
    }
    return false;
}

QString TexteAideLigneCommande() {
    return QStringLiteral(
        "Usage : amarovelis [FICHIER.GRD | FICHIER.grille]\n"
        "Atelier de problèmes de logique en grille.\n"
        "\n"
        "  FICHIER.GRD, FICHIER.grille\n"
        "                grille ouverte au démarrage, comme par « &Ouvrir... »\n"
        "  -h, --help    affiche cette aide\n"
        "\n"
        "Les options de Qt (-platform, -style...) sont aussi acceptées.\n");
}

}  // namespace amarovelis
