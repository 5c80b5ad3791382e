#include "DocGrille.hpp"

#include <string>

namespace amarovelis {

std::string MessageJournalPlein() {
    return "Le journal est plein : " + std::to_string(kCoupsMaximum) +
           " coups au plus. Annulez des coups pour continuer.";
}

void ReinitialiserMarques(TDocGrille& doc) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                doc.Case({z, l, c}) = kBlanc;
            }
        }
    }
}

void ReinitialiserJournal(TDocGrille& doc) {
    for (int k = 1; k <= kTailleJournal; ++k) {
        doc.Entree(k) = kSentinelle;
    }
}

void ViderDocument(TDocGrille& doc) {
    for (int r = 1; r <= kNombreRubriques; ++r) {
        doc.Rubrique(r) = "";
        for (int e = 1; e <= kNombreElements; ++e) {
            doc.Element(r, e) = "";
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        doc.Entree(k) = "";
    }
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                doc.Case({z, l, c}) = 0;
            }
        }
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        doc.Indice(i) = "";
    }
    doc.IndexJournal = 1;
    doc.Modifie = false;
    doc.Titre = "";
}

void CopierConception(const TDocGrille& de, TDocGrille& vers) {
    vers.Titre = de.Titre;
    vers.Enonce = de.Enonce;
    vers.Force = de.Force;
    vers.Rubriques = de.Rubriques;
    vers.Elements = de.Elements;
    vers.Indices = de.Indices;
}

bool EstOrdonnee(const TDocGrille& doc, int rubrique) {
    const std::string& nom = doc.Rubrique(rubrique).str();
    return !nom.empty() && nom.back() == '>';
}

const TNomElement& ElementLigne(const TDocGrille& doc, const TCellule& cellule) {
    return doc.Element(ZonesRubriques[static_cast<std::size_t>(cellule.Zone)].Ligne, cellule.Ligne);
}

const TNomElement& ElementColonne(const TDocGrille& doc, const TCellule& cellule) {
    return doc.Element(ZonesRubriques[static_cast<std::size_t>(cellule.Zone)].Colonne,
                       cellule.Colonne);
}

}  // namespace amarovelis
