/*
 * Turns a pair of names into marks on cells. PlacerParNoms goes through the zones and, in each,
 * has ChercherPaire look for the first name on the rows, then on the columns, since a name does
 * not tell its category. Cells found go to the placerCase callback; the document is only read
 * here.
 */
#include "Paires.hpp"

#include <cstddef>

#include "Texte.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

struct TAdresse {
    int Zone;
    int RubriqueA;
    bool AEnLigne;
    int RubriqueB;
};

// Zone by zone, the first name sought first on the zone's rows, then on its
// columns: the order in which the marks reach the journal.
template <typename Visiter>
void PourChaqueAdresse(TForme forme, Visiter visiter) {
    for (int zone = 1; zone <= NombreZones(forme); ++zone) {
        const TRubriquesZone r = RubriquesZone(forme, zone);
        visiter(TAdresse{zone, r.Ligne, true, r.Colonne});
        visiter(TAdresse{zone, r.Colonne, false, r.Ligne});
    }
}

}  // namespace

TCellule CelluleDePaire(TForme forme, const TElementIndice& a, const TElementIndice& b) {
    return CelluleDePaire(forme, {a.Rubrique, a.Element, b.Rubrique, b.Element});
}

void ChercherPaire(const TDocGrille& doc, int zone, int rubriqueA, int rubriqueB,
                   std::string_view a, std::string_view b, TMarque marque, bool aEnLigne,
                   const TPlacerCase& placerCase) {
    for (int i = 1; i <= doc.NombreElements(); ++i) {
        // The search goes on after a match, so elements that share a name each get their mark. An
        // empty name matches the elements whose stored name is blank.
        if (Rogner(doc.Element(rubriqueA, i).str()) != a) {
            continue;
        }
        for (int j = 1; j <= doc.NombreElements(); ++j) {
            if (Rogner(doc.Element(rubriqueB, j).str()) != b) {
                continue;
            }
            if (marque == kOui || marque == kNon) {
                // Rows come first in a cell: with a at rank 2 and b at rank 4, the cell is row 2,
                // column 4 when a lies on the rows, and row 4, column 2 otherwise.
                placerCase(aEnLigne ? TCellule{zone, i, j} : TCellule{zone, j, i}, marque);
            }
        }
    }
}

void PlacerParNoms(const TDocGrille& doc, std::string_view a, std::string_view b, TMarque marque,
                   const TPlacerCase& placerCase) {
    PourChaqueAdresse(doc.Forme, [&](const TAdresse& adresse) {
        ChercherPaire(doc, adresse.Zone, adresse.RubriqueA, adresse.RubriqueB, a, b, marque,
                      adresse.AEnLigne, placerCase);
    });
}

std::string FormerPaire(std::string_view a, std::string_view b) {
    std::string item(a);
    item += ' ';
    item += kDoubleCroix;
    item += ' ';
    item += b;
    return item;
}

}  // namespace amarovelis
