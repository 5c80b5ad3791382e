// Closed pairs: two lines of a zone whose only blanks stand in the same two
// places take those two places, so every other line is excluded from them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// The two blanks of a row (or column) of a zone, when it holds exactly two.
struct TDeuxBlancs {
    // Index from 1 of the line itself: a row when the scan runs by rows, a column when it runs by
    // columns.
    int Rang = 0;
    // Premier is below Second, because the scan that fills them goes upward.
    int Premier = 0;
    int Second = 0;
};

// The fixed index a is the line and b the place along it; enLigne only decides which of the two is
// the cell's row. Lines come out in ascending order.
std::vector<TDeuxBlancs> LignesADeuxBlancs(const TDocGrille& doc, int zone, bool enLigne) {
    std::vector<TDeuxBlancs> trouvees;
    for (int a = 1; a <= doc.NombreElements(); ++a) {
        std::vector<int> blancs;
        for (int b = 1; b <= doc.NombreElements(); ++b) {
            const TCellule c = enLigne ? TCellule{zone, a, b} : TCellule{zone, b, a};
            if (doc.Case(c) == kBlanc) {
                blancs.push_back(b);
            }
        }
        if (blancs.size() == 2) {
            // The ascending order lets DetecterPaires compare two lines field by field: blanks at
            // 2 and 4 are never stored as 4 and 2.
            trouvees.push_back({a, blancs[0], blancs[1]});
        }
    }
    return trouvees;
}

// The explanation of a closed pair; the premises are the two lines' blanks.
TTrouvaille Exclusion(const TDocGrille& doc, const TCellule& cellule, const TDeuxBlancs& p,
                      const TDeuxBlancs& q, bool enLigne) {
    const TRubriquesZone rz = RubriquesZone(doc.Forme, cellule.Zone);
    // For a pair of columns the two headings swap roles: Rang then names an element of rz.Colonne,
    // and the places name elements of rz.Ligne.
    const int rubLignes = enLigne ? rz.Ligne : rz.Colonne;
    const int rubPlaces = enLigne ? rz.Colonne : rz.Ligne;
    auto place = [&](const TDeuxBlancs& l, int b) {
        return enLigne ? TCellule{cellule.Zone, l.Rang, b} : TCellule{cellule.Zone, b, l.Rang};
    };
    TTrouvaille t;
    t.Cellule = cellule;
    // The corners of a rectangle: rows 1 and 3 with blanks at 2 and 4 give (1,2), (1,4), (3,2) and
    // (3,4).
    t.Premisses = {place(p, p.Premier), place(p, p.Second), place(q, q.Premier),
                   place(q, q.Second)};
    const std::string_view ligne = ElementLigne(doc, cellule);
    const std::string_view colonne = ElementColonne(doc, cellule);
    const TPaireElements paire = PaireDeCellule(doc.Forme, cellule);
    t.Premier = {paire.A, paire.a};
    t.Second = {paire.B, paire.b};
    // The places are named from p alone, since q has the same two.
    t.Explication = NomZone(doc.Forme, cellule.Zone) + " : " +
                    NomAffiche(doc.Element(rubLignes, p.Rang)) + " et " +
                    NomAffiche(doc.Element(rubLignes, q.Rang)) + " ne peuvent aller qu'avec " +
                    NomAffiche(doc.Element(rubPlaces, p.Premier)) + " ou " +
                    NomAffiche(doc.Element(rubPlaces, p.Second)) + " \u21D2 " + NomAffiche(ligne) +
                    " n'a pas '" + NomAffiche(colonne) + "'";
    return t;
}

void ExclurePaireLignes(const TDocGrille& doc, int zone, const TDeuxBlancs& p, const TDeuxBlancs& q,
                        std::vector<TTrouvaille>& liste) {
    for (const int c : {p.Premier, p.Second}) {
        for (int r = 1; r <= doc.NombreElements(); ++r) {
            // With five elements, rows 1 and 3 closed on places 2 and 4 leave rows 2, 4 and 5 to
            // exclude in those two columns, less the cells already ruled out.
            if (r != p.Rang && r != q.Rang && !CaseNon(doc, zone, r, c)) {
                liste.push_back(Exclusion(doc, {zone, r, c}, p, q, true));
            }
        }
    }
}

void ExclurePaireColonnes(const TDocGrille& doc, int zone, const TDeuxBlancs& p,
                          const TDeuxBlancs& q, std::vector<TTrouvaille>& liste) {
    // Here Rang is a column and the places are rows. The columns stay in the outer loop, so
    // findings come column by column, as they do for a pair of rows.
    for (int c = 1; c <= doc.NombreElements(); ++c) {
        if (c == p.Rang || c == q.Rang) {
            continue;
        }
        for (const int r : {p.Premier, p.Second}) {
            if (!CaseNon(doc, zone, r, c)) {
                liste.push_back(Exclusion(doc, {zone, r, c}, p, q, false));
            }
        }
    }
}

}  // namespace

void DetecterPaires(const TDocGrille& doc, std::vector<TTrouvaille>& liste) {
    for (int zone = 1; zone <= doc.NombreZones(); ++zone) {
        for (const bool enLigne : {true, false}) {
            // The size is tested first in the condition below, so l[0] and l[1] are read only when
            // both exist.
            const std::vector<TDeuxBlancs> l = LignesADeuxBlancs(doc, zone, enLigne);
            // One such line, or three and more, close nothing.
            if (l.size() != 2 || l[0].Premier != l[1].Premier || l[0].Second != l[1].Second) {
                continue;
            }
            if (enLigne) {
                ExclurePaireLignes(doc, zone, l[0], l[1], liste);
            } else {
                ExclurePaireColonnes(doc, zone, l[0], l[1], liste);
            }
        }
    }
}

}  // namespace amarovelis
