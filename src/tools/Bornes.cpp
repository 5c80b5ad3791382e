/*
 * Puts limits on what comes in and on where output may go. Text repeated in messages is cut at a
 * character boundary, streams are read only a little past their limit, and scripts are measured as
 * a whole before line by line. The output checks return a sentence when the name cannot be used,
 * and nothing otherwise.
 */
#include "Bornes.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ErreurSysteme.hpp"
#include "LectureScript.hpp"

namespace amarovelis::outil {

namespace {

const std::string kSuspension = "…";

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool EstDebutCaractere(char octet) {
    return (static_cast<unsigned char>(octet) & 0xC0) != 0x80;
}

}  // namespace

std::string Extrait(std::string_view utf8) {
    qsizetype caracteres = 0;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        // The cut falls where character 41 starts, so 40 characters pass unchanged and none is
        // split.
        if (EstDebutCaractere(utf8[k]) && caracteres++ == kLongueurExtrait) {
            return std::string(utf8.substr(0, k)) + kSuspension;
        }
    }
    return std::string(utf8);
}

QString Extrait(const QString& texte) {
    return QString::fromStdString(Extrait(texte.toStdString()));
}

std::string LireFluxBorne(std::istream& flux, std::size_t maximum) {
    std::string contenu;
    char tampon[65536];
    // Blocks of 64 KiB can overshoot the limit by nearly a block; the resize below brings the text
    // back to maximum + 1.
    while (contenu.size() <= maximum && flux) {
        flux.read(tampon, sizeof tampon);
        contenu.append(tampon, static_cast<std::size_t>(flux.gcount()));
    }
    if (contenu.size() > maximum + 1) {
        contenu.resize(maximum + 1);
    }
    return contenu;
}

std::optional<TErreurScript> ControlerTailleScript(std::string_view texte) {
    if (texte.size() > kTailleScriptMaximum) {
        return TErreurScript{0, "le script dépasse " + std::to_string(kTailleScriptMaximum) +
                                    " octets ; une grille n'en demande pas tant."};
    }
    int numero = 1;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        // Without a final newline, find gives npos and the minimum turns it into the end of the
        // text; debut then passes the size and the loop ends.
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        if (fin - debut > kLongueurLigneMaximum) {
            return TErreurScript{numero, "ligne de " + std::to_string(fin - debut) + " octets, " +
                                             std::to_string(kLongueurLigneMaximum) + " au plus."};
        }
        debut = fin + 1;
        ++numero;
    }
    return std::nullopt;
}

std::optional<std::string> RefusNature(const std::string& nom) {
    struct stat etat {};
    // A name that stat cannot reach, such as a file yet to be created, is not refused here.
    if (::stat(nom.c_str(), &etat) != 0 || S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    return "« " + nom + " » : " + DecrireNature(etat.st_mode) + ".";
}

std::optional<std::string> RefusNomSortie(const std::string& nom) {
    if (nom.empty()) {
        return std::string("nom de fichier de sortie vide.");
    }
    const std::filesystem::path chemin(nom);
    const std::string dernier = chemin.filename().string();
    std::error_code erreur;
    // A trailing "/" gives an empty last part. With the error code, is_directory answers false for
    // a missing path instead of throwing.
    if (dernier.empty() || dernier == "." || dernier == ".." ||
        std::filesystem::is_directory(chemin, erreur)) {
        return "« " + nom + " » est un dossier, pas un nom de fichier de grille.";
    }
    return RefusNature(nom);
    return std::nullopt;
}

}  // namespace amarovelis::outil
