#include "Commandes.hpp"

#include <unistd.h>
#include <QBuffer>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cerrno>
#include <iostream>

#include "ConversionJson.hpp"
#include "DessinPlateau.hpp"
#include "FichierSysteme.hpp"
#include "JouerScript.hpp"
#include "LectureScript.hpp"
#include "Resume.hpp"
#include "VerrouFichier.hpp"

namespace amarovelis::outil {

namespace {

void Afficher(const QByteArray& utf8) {
    std::cout.write(utf8.constData(), utf8.size());
    std::cout.flush();
}

void SignalerAvertissement(std::string_view message) {
    std::cerr << "amarovelis-grd : avertissement : " << message << '\n';
}

void AnnoncerEnregistrement(const std::string& nom) {
    Afficher(QByteArray("Grille enregistrée dans « ") + QByteArray::fromStdString(nom) + " ».\n");
}

// Standard output may be a pipe or a terminal: written as it is, whole.
void EcrireSortieStandard(std::string_view octets) {
    std::cout.flush();
    while (!octets.empty()) {
        const ssize_t ecrit = ::write(STDOUT_FILENO, octets.data(), octets.size());
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErreurFichier("Impossible d'écrire sur la sortie standard : " +
                                DecrireErreurSysteme(errno) + ".");
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrit));
    }
}

}  // namespace

void SignalerErreur(std::string_view message) {
    std::cerr << "amarovelis-grd : " << message << '\n';
}

TPartie OuvrirGrille(const std::string& fichier) {
    TPartie partie;
    partie.Ouvrir(fichier);
    return partie;
}

int ExecuterShow(const std::string& fichier) {
    try {
        Afficher(FormerResume(OuvrirGrille(fichier).Document()).toUtf8());
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterJson(const std::string& fichier) {
    try {
        const QJsonObject objet = DocumentVersJson(OuvrirGrille(fichier).Document());
        Afficher(QJsonDocument(objet).toJson(QJsonDocument::Compact) + '\n');
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterCreate(const std::string& entree, const std::string& sortie) {
    try {
        const std::string texte = LireFichier(entree);
        QJsonParseError analyse{};
        const QJsonDocument json =
            QJsonDocument::fromJson(QByteArray::fromStdString(texte), &analyse);
        if (analyse.error != QJsonParseError::NoError) {
            SignalerErreur("« " + entree + " » : JSON invalide à l'octet " +
                           std::to_string(analyse.offset) + " : " +
                           analyse.errorString().toStdString() + ".");
            return kEchec;
        }
        if (!json.isObject()) {
            SignalerErreur("« " + entree + " » : un objet JSON est attendu.");
            return kEchec;
        }
        TConversion conversion = JsonVersDocument(json.object());
        for (const TAvis& avis : conversion.Avis) {
            const std::string message = avis.Texte.toStdString();
            avis.Erreur ? SignalerErreur("erreur : " + message) : SignalerAvertissement(message);
        }
        if (!conversion.Document) {
            SignalerErreur("rien n'a été écrit.");
            return kEchec;
        }
        TPartie partie(*conversion.Document, sortie);
        partie.Enregistrer();
        AnnoncerEnregistrement(partie.NomFichier());
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterRender(const std::string& fichier, const std::string& sortie) {
    try {
        const TPartie partie = OuvrirGrille(fichier);
        QImage image = NouvelleImagePlateau();
        DessinerPlateau(image, partie.Document());
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        if (!image.save(&tampon, "PNG")) {
            SignalerErreur("l'image PNG n'a pas pu être produite.");
            return kEchec;
        }
        const std::string_view octets(png.constData(), static_cast<std::size_t>(png.size()));
        if (sortie == "-") {
            EcrireSortieStandard(octets);
        } else {
            EcrireFichierAtomiquement(sortie, octets);
        }
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterPlay(const std::string& fichier, const std::string& sortie, const TRegles& regles,
                 std::string_view script) {
    try {
        const auto lecture = LireScript(script);
        if (const auto* erreur = std::get_if<TErreurScript>(&lecture)) {
            SignalerErreur("ligne " + std::to_string(erreur->NumeroLigne) + " : " +
                           erreur->Message + " Rien n'a été joué ni écrit.");
            return kEchec;
        }
        // Held until the grid is written back: another play on the same file
        // waits, then reads this one's moves.
        const TVerrouFichier verrou(fichier);
        TPartie partie = OuvrirGrille(fichier);
        if (!partie.GrilleOuverte()) {
            SignalerErreur("« " + fichier + " » ne contient pas de grille (titre vide).");
            return kEchec;
        }
        const auto lignePlein =
            JouerScript(partie, regles, std::get<std::vector<TInstruction>>(lecture));
        if (lignePlein) {
            SignalerErreur("ligne " + std::to_string(*lignePlein) +
                           " : Le journal est plein : 599 coups au plus. Annulez des coups pour "
                           "continuer.");
        }
        partie.EnregistrerSous(sortie);
        AnnoncerEnregistrement(partie.NomFichier());
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace amarovelis::outil
