/*
 * Supplies what the ladder's rungs read: the one-to-one deductions recast as conclusions, and the
 * blank board and clue pairs that TLectureEchelle::Parcourir asks for. Those two are built on
 * first use and kept as long as the reader lives.
 */
#include "solveur/Echelle.hpp"

#include <string>
#include <utility>

#include "Deductions.hpp"
#include "Trouvaille.hpp"

namespace amarovelis::solveur {

std::vector<TConclusion> ConclureDeductions(const TDocGrille& noms, const TMarques& marques) {
    // The search reads a document's own board, so the marks are put into a copy and noms keeps its
    // own.
    TDocGrille doc = noms;
    doc.Cases = marques;
    std::vector<TConclusion> liste;
    for (const TTrouvaille& t : ChercherDeductions(doc)) {
        TConclusion c;
        c.Cellule = t.Cellule;
        c.Marque = kNon;
        c.Genre = TGenreEtape::Deduction;
        c.Premisses = t.Premisses;
        c.Source = "les d\u00e9ductions";
        c.Explication = t.Explication;
        liste.push_back(std::move(c));
    }
    return liste;
}

const TMarques& TLectureEchelle::Lues(const TEchelon& echelon, const TMarques& marques) {
    if (echelon.Moyen != TMoyen::IndiceSeul) {
        return marques;
    }
    if (!vierges_) {
        vierges_ = marques;
        for (auto& zone : *vierges_) {
            for (auto& ligne : zone) {
                ligne.fill(kBlanc);
            }
        }
    }
    return *vierges_;
}

const std::vector<std::vector<int>>& TLectureEchelle::Paires() {
    if (!paires_) {
        paires_ = PairesDIndices(liste_);
    }
    return *paires_;
}

}  // namespace amarovelis::solveur
