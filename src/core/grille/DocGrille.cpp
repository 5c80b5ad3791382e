/*
 * Resets, copies and queries the grid document; the loops follow its Forme, so the shape must be
 * set before the marks are reset.
 */
#include "DocGrille.hpp"

#include <string>

namespace amarovelis {

std::string MessageJournalPlein() {
    return "Le journal est plein : " + std::to_string(kCoupsMaximum) +
           " coups au plus. Annulez des coups pour continuer.";
}

void ReinitialiserMarques(TDocGrille& doc) {
    // Clears the whole room first, so that cells outside the shape hold 0 even if a larger grid
    // was there.
    doc.Cases = {};
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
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
    doc.Forme = kFormeGrd;
    doc.Rubriques = {};
    doc.Elements = {};
    doc.Journal = {};
    doc.Cases = {};
    doc.Indices = {};
    // Index 1 means that no move has been played.
    doc.IndexJournal = 1;
    doc.Modifie = false;
    // The empty title is what makes GrilleOuverte answer false.
    doc.Titre = "";
}

void CopierConception(const TDocGrille& de, TDocGrille& vers) {
    // The shape goes along with the names and clues, which are laid out for it; Modifie is left to
    // the caller.
    vers.Forme = de.Forme;
    vers.Titre = de.Titre;
    vers.Enonce = de.Enonce;
    vers.Force = de.Force;
    vers.Rubriques = de.Rubriques;
    vers.Elements = de.Elements;
    vers.Indices = de.Indices;
}

bool EstOrdonnee(const TDocGrille& doc, int rubrique) {
    const std::string& nom = doc.Rubrique(rubrique).str();
    // The empty test must come first, as back() needs at least one character.
    return !nom.empty() && nom.back() == '>';
}

const TNomElement& ElementLigne(const TDocGrille& doc, const TCellule& cellule) {
    return doc.Element(RubriquesZone(doc.Forme, cellule.Zone).Ligne, cellule.Ligne);
}

const TNomElement& ElementColonne(const TDocGrille& doc, const TCellule& cellule) {
    return doc.Element(RubriquesZone(doc.Forme, cellule.Zone).Colonne, cellule.Colonne);
}

}  // namespace amarovelis
