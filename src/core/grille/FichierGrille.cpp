#include "FichierGrille.hpp"

#include <algorithm>
#include <cctype>

#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "GrilleDocument.hpp"
#include "GrilleJson.hpp"

namespace amarovelis {

namespace {

constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";

bool FinitPar(std::string_view nom, std::string_view suffixe) {
    if (nom.size() < suffixe.size()) {
        return false;
    }
    return std::equal(suffixe.begin(), suffixe.end(), nom.end() - std::ptrdiff_t(suffixe.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

[[noreturn]] void EchouerLecture(const std::string& nom, const std::string& raison) {
    throw ErreurFichier("Impossible de lire « " + nom + " » : " + raison);
}

TGrilleLue LireJson(const std::string& nom, std::string_view contenu, TDocGrille& doc) {
    TGrilleLue lue;
    lue.Format = TFormatGrille::Grille;
    try {
        const TGrilleJson grille = LireGrilleJson(contenu);
        TDocGrille copie = doc;
        VersDocument(grille, copie);
        lue.Carnet = TexteCarnet(grille.Carnet, copie);
        // Inside the file the notebook cannot be set aside: past its bounds
        // the whole grid is refused, never saved without it.
        const indices::TCarnet carnet = indices::TCarnet::Lire(lue.Carnet, copie);
        if (carnet.Etranger()) {
            throw ErreurGrille("« carnet » : " + carnet.Avis());
        }
        lue.Origine = grille.Origine;
        doc = copie;
    } catch (const ErreurGrille& erreur) {
        EchouerLecture(nom, erreur.what());
    }
    return lue;
}

}  // namespace

TFormatGrille FormatSelonNom(std::string_view nom) {
    return FinitPar(nom, kSuffixeGrille) ? TFormatGrille::Grille : TFormatGrille::Grd;
}

TFormatGrille FormatSelonContenu(std::string_view contenu) {
    std::string_view texte = contenu;
    if (texte.starts_with(kMarqueOrdre)) {
        texte.remove_prefix(kMarqueOrdre.size());
    }
    const std::size_t premier = texte.find_first_not_of(" \t\r\n");
    if (premier == std::string_view::npos || texte[premier] != '{') {
        return TFormatGrille::Grd;
    }
    // A record may start so too, its title's length byte read as its
    // capacity; but JSON never holds a zero byte, and every record has
    // padding unless each of its texts is full.
    const bool octetNul = contenu.substr(0, kTailleEnreg).find('\0') != std::string_view::npos;
    return contenu.size() < kTailleEnreg || !octetNul ? TFormatGrille::Grille : TFormatGrille::Grd;
}

std::string AvecSuffixe(const std::string& nom, TFormatGrille format) {
    if (format == TFormatGrille::Grd) {
        return AvecSuffixeGrd(nom);
    }
    return FinitPar(nom, kSuffixeGrille) ? nom : nom + std::string(kSuffixeGrille);
}

TGrilleLue ChargerGrille(const std::string& nom, TDocGrille& doc) {
    TIdentiteFichier identite;
    // A byte past the bound and a byte order mark are enough to refuse it.
    const std::string contenu = LireFichier(nom, kTailleGrilleMaximum + 4, &identite);
    TGrilleLue lue;
    if (FormatSelonContenu(contenu) == TFormatGrille::Grille) {
        lue = LireJson(nom, contenu, doc);
    } else {
        DecoderEnreg(EnregDeContenu(nom, contenu), doc);
    }
    lue.Identite = identite;
    return lue;
}

TIdentiteFichier SauverGrilleJson(std::string& nomFichier, TDocGrille& doc,
                                  const indices::TCarnet& carnet, const std::string& origine) {
    std::string texte;
    const std::string nom = AvecSuffixe(nomFichier, TFormatGrille::Grille);
    try {
        texte = EcrireGrilleJson(DepuisDocument(doc, carnet, origine));
    } catch (const ErreurGrille& erreur) {
        throw ErreurFichier("Impossible d'écrire « " + nom + " » : " + erreur.what());
    }
    const TIdentiteFichier identite = EcrireFichierAtomiquement(nom, texte);
    nomFichier = nom;
    doc.Modifie = false;
    return identite;
}

}  // namespace amarovelis
