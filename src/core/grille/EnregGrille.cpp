/*
 * Converts a grid document to the fixed 6243-byte record and back, and moves that record to and
 * from disk. EncoderEnreg and DecoderEnreg walk the same slots through the shared offsets, so a
 * slot changed on one side must change on the other. Loading checks the size, copies the bytes
 * into a record and only then decodes into the document. Saving checks the shape, encodes, settles
 * the name, writes, and clears Modifie last.
 */
#include "EnregGrille.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "DocGrille.hpp"
#include "ErreurSysteme.hpp"
#include "FichierSysteme.hpp"

namespace amarovelis {

namespace {

// A slot is one length byte, then the characters: a three-letter text at offset 81 puts 3 in byte
// 81 and its letters in bytes 82 to 84. The rest of the slot is not touched, so its padding is
// zero only because EncoderEnreg starts from a zeroed record.
template <std::size_t N>
void EcrireTexte(TEnregGrille& enreg, std::size_t offset, const TTexte<N>& texte) {
    enreg[offset] = static_cast<std::uint8_t>(texte.size());
    std::copy(texte.str().begin(), texte.str().end(), enreg.begin() + std::ptrdiff_t(offset) + 1);
}

template <std::size_t N>
void LireTexte(const TEnregGrille& enreg, std::size_t offset, TTexte<N>& texte) {
    // Without this bound, a length byte of 200 in a slot for 12 characters would pull in the slots
    // that follow.
    const std::size_t longueur = std::min<std::size_t>(enreg[offset], N);
    const auto* debut = reinterpret_cast<const char*>(enreg.data() + offset + 1);
    texte = std::string_view(debut, longueur);
}

}  // namespace

std::string MessageFormeGrd(TForme forme) {
    return "le format « .GRD » ne tient que les grilles de " + std::to_string(kNombreRubriques) +
           " rubriques de " + std::to_string(kNombreElements) + " éléments ; celle-ci a " +
           std::to_string(forme.Rubriques()) + " rubriques de " + std::to_string(forme.Elements()) +
           " éléments. Enregistrez-la au format « .grille ».";
}

TEnregGrille EncoderEnreg(const TDocGrille& doc) {
    TEnregGrille enreg{};
    EcrireTexte(enreg, offsets::Titre, doc.Titre);
    EcrireTexte(enreg, offsets::Enonce, doc.Enonce);
    EcrireTexte(enreg, offsets::Force, doc.Force);
    for (int r = 1; r <= kNombreRubriques; ++r) {
        EcrireTexte(enreg, offsets::Rubrique(r), doc.Rubrique(r));
        for (int e = 1; e <= kNombreElements; ++e) {
            // Indices count from 1: Element(2, 3) lands at 391 + 115 + 46 = 552.
            EcrireTexte(enreg, offsets::Element(r, e), doc.Element(r, e));
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        EcrireTexte(enreg, offsets::Entree(k), doc.Entree(k));
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        EcrireTexte(enreg, offsets::Indice(i), doc.Indice(i));
    }
    return enreg;
}

void DecoderEnreg(const TEnregGrille& enreg, TDocGrille& doc) {
    doc.Forme = kFormeGrd;
    // The loops below fill only 4 x 5 names, so those left by a larger shape have to be cleared
    // first.
    doc.Rubriques = {};
    doc.Elements = {};
    LireTexte(enreg, offsets::Titre, doc.Titre);
    LireTexte(enreg, offsets::Enonce, doc.Enonce);
    LireTexte(enreg, offsets::Force, doc.Force);
    for (int r = 1; r <= kNombreRubriques; ++r) {
        LireTexte(enreg, offsets::Rubrique(r), doc.Rubrique(r));
        for (int e = 1; e <= kNombreElements; ++e) {
            LireTexte(enreg, offsets::Element(r, e), doc.Element(r, e));
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        LireTexte(enreg, offsets::Entree(k), doc.Entree(k));
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        LireTexte(enreg, offsets::Indice(i), doc.Indice(i));
    }
}

TEnregGrille EnregDeContenu(const std::string& nomFichier, std::string_view contenu) {
    // Must come before the copy, which takes exactly kTailleEnreg bytes; longer content is
    // accepted and its tail ignored.
    if (contenu.size() < kTailleEnreg) {
        throw ErreurFichier("Impossible de lire « " + nomFichier +
                            " » : Lecture au-delà de la fin du fichier (ce n'est pas une grille "
                            "complète).");
    }
    TEnregGrille enreg{};
    std::copy(contenu.begin(), contenu.begin() + std::ptrdiff_t(kTailleEnreg), enreg.begin());
    return enreg;
}

TIdentiteFichier ChargerFichier(const std::string& nomFichier, TDocGrille& doc) {
    TIdentiteFichier identite;
    const std::string contenu = LireFichier(nomFichier, kTailleEnreg, &identite);
    DecoderEnreg(EnregDeContenu(nomFichier, contenu), doc);
    return identite;
}

std::string AvecSuffixeGrd(const std::string& nomFichier) {
    // A device or a pipe keeps its name, and writing to it is refused, rather
    // than a regular file appearing beside it.
    std::error_code erreur;
    // With an error code passed, a missing or unreadable path does not throw: exists() is then
    // false and the suffix rule applies.
    const auto etat = std::filesystem::status(nomFichier, erreur);
    if (std::filesystem::exists(etat) && !std::filesystem::is_regular_file(etat)) {
        return nomFichier;
    }
    // A name of four characters or fewer is compared whole. Only this copy is put in capitals:
    // "plan.grd" comes back as typed, while "plan" becomes "plan.GRD".
    std::string fin = nomFichier.size() > 4 ? nomFichier.substr(nomFichier.size() - 4) : nomFichier;
    for (char& c : fin) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return fin == ".GRD" ? nomFichier : nomFichier + ".GRD";
}

TIdentiteFichier SauverFichier(std::string& nomFichier, TDocGrille& doc) {
    if (doc.Forme != kFormeGrd) {
        throw ErreurFichier("Impossible d'écrire « " + AvecSuffixeGrd(nomFichier) +
                            " » : " + MessageFormeGrd(doc.Forme));
    }
    const TEnregGrille enreg = EncoderEnreg(doc);
    nomFichier = AvecSuffixeGrd(nomFichier);
    const TIdentiteFichier identite = EcrireFichierAtomiquement(
        nomFichier, std::string_view(reinterpret_cast<const char*>(enreg.data()), enreg.size()));
    doc.Modifie = false;
    return identite;
}

}  // namespace amarovelis
