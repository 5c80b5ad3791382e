/*
 * Searches the marks in three passes: the rows and columns of each zone, then every triangle of
 * elements from three categories, then the partners of each pair marked O. Each pass appends its
 * findings to one list, with the cells involved and a sentence in French, and the document is only
 * read. CellulesEnContradiction then flattens such a list into the set of cells to point out.
 */
#include "Contradictions.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Texte.hpp"

namespace amarovelis {

namespace {

// A category and an element of it, both counted from 1 as in the document.
struct TElement {
    int Rubrique;
    int Rang;
};

std::string Nom(const TDocGrille& doc, TElement e) {
    // Trimmed while still in Windows-1252, the encoding of the stored names; the sentences are
    // built in UTF-8.
    return Cp1252VersUtf8(Rogner(doc.Element(e.Rubrique, e.Rang).str()));
}

// The category's name as read aloud: without the mark of an ordered category.
std::string NomRubrique(const TDocGrille& doc, int rubrique) {
    std::string_view nom = Rogner(doc.Rubrique(rubrique).str());
    if (!nom.empty() && nom.back() == '>') {
        // The second trim removes the space that stood before the mark: "Prix >" gives "Prix".
        nom = Rogner(nom.substr(0, nom.size() - 1));
    }
    return Cp1252VersUtf8(nom);
}

TCellule CelluleDe(const TDocGrille& doc, int ra, int ea, int rb, int eb) {
    // Callers give the two elements in either category order, as when a third category comes
    // before or after that of x.
    return CelluleDePaire(doc.Forme, {ra, ea, rb, eb});
}

bool AvantSurPlateau(const TCellule& a, const TCellule& b) {
    // The tuple compares the zone first, then the row, then the column.
    return std::tie(a.Zone, a.Ligne, a.Colonne) < std::tie(b.Zone, b.Ligne, b.Colonne);
}

std::vector<TCellule> Trier(std::vector<TCellule> cellules) {
    std::sort(cellules.begin(), cellules.end(), AvantSurPlateau);
    return cellules;
}

// "avec A et avec B", "avec A, avec B et avec C".
std::string AvecChacun(const std::vector<std::string>& noms) {
    std::string texte;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (i > 0) {
            texte += i + 1 == noms.size() ? " et " : ", ";
        }
        texte += "avec " + noms[i];
    }
    return texte;
}

// One row (parLigne) or column of a zone: more than one O, or five N.
void ExaminerLigne(const TDocGrille& doc, int z, int i, bool parLigne,
                   std::vector<TContradiction>& sortie) {
    const TRubriquesZone rz = RubriquesZone(doc.Forme, z);
    // The line belongs to the element that stays fixed, i; k runs over the elements of the other
    // category.
    const TElement proprietaire = parLigne ? TElement{rz.Ligne, i} : TElement{rz.Colonne, i};
    const int rubriqueAutre = parLigne ? rz.Colonne : rz.Ligne;
    std::vector<TCellule> oui;
    std::vector<TCellule> toutes;
    std::vector<std::string> partenaires;
    int non = 0;
    for (int k = 1; k <= doc.NombreElements(); ++k) {
        const TCellule cellule = parLigne ? TCellule{z, i, k} : TCellule{z, k, i};
        toutes.push_back(cellule);
        if (doc.Case(cellule) == kOui) {
            oui.push_back(cellule);
            partenaires.push_back(Nom(doc, {rubriqueAutre, k}));
        } else if (doc.Case(cellule) == kNon) {
            ++non;
        }
    }
    const std::string nom = Nom(doc, proprietaire);
    // The two cases exclude each other. For too many O only the O cells are reported, since blanks
    // and N there do no harm; for a line full of N every cell takes part. The count follows the
    // shape, so a grid of six elements needs six N.
    if (oui.size() > 1) {
        sortie.push_back({TGenreContradiction::DeuxOui, Trier(oui),
                          nom + " ne peut pas aller à la fois " + AvecChacun(partenaires)});
    } else if (non == doc.NombreElements()) {
        sortie.push_back({TGenreContradiction::CinqNon, toutes,
                          nom + " ne peut aller avec aucun élément de la rubrique " +
                              NomRubrique(doc, rubriqueAutre)});
    }
}

// Three elements of three categories: two of their three cells hold O and the
// third N. The element common to the two O names the contradiction.
void ExaminerTriangle(const TDocGrille& doc, const TElement (&e)[3],
                      std::vector<TContradiction>& sortie) {
    // Cell k pairs the two elements other than e[k].
    const TCellule cellules[3] = {
        CelluleDe(doc, e[1].Rubrique, e[1].Rang, e[2].Rubrique, e[2].Rang),
        CelluleDe(doc, e[0].Rubrique, e[0].Rang, e[2].Rubrique, e[2].Rang),
        CelluleDe(doc, e[0].Rubrique, e[0].Rang, e[1].Rubrique, e[1].Rang)};
    int oui = 0;
    int non = -1;
    for (int k = 0; k < 3; ++k) {
        if (doc.Case(cellules[k]) == kOui) {
            ++oui;
        } else if (doc.Case(cellules[k]) == kNon) {
            non = k;
        }
    }
    // Three O agree, and a blank third cell is merely a deduction still to be made; neither is
    // reported.
    if (oui != 2 || non < 0) {
        return;
    }
    // Since cell k leaves out e[k], the index of the N cell is also that of the element shared by
    // the two O. With non at 1, the N pairs e[0] and e[2], and e[1] is common.
    const std::string commun = Nom(doc, e[non]);
    // The other two in category order, as the board reads them.
    const std::string p = Nom(doc, e[non == 0 ? 1 : 0]);
    // With non at 0, 1 or 2, p and q are elements 1 and 2, 0 and 2, or 0 and 1.
    const std::string q = Nom(doc, e[non == 2 ? 1 : 2]);
    sortie.push_back({TGenreContradiction::OuiContredit,
                      Trier({cellules[0], cellules[1], cellules[2]}),
                      commun + " va avec " + p + " et avec " + q + ", mais la case " + p + " – " +
                          q + " est « N »"});
}

void ExaminerTriangles(const TDocGrille& doc, std::vector<TContradiction>& sortie) {
    const int k = doc.NombreRubriques();
    const int n = doc.NombreElements();
    for (int a = 1; a <= k; ++a) {
        // Strictly increasing categories visit each triple once. A 4 x 5 grid has 4 triples of 125
        // element choices, hence 500 triangles.
        for (int b = a + 1; b <= k; ++b) {
            for (int c = b + 1; c <= k; ++c) {
                for (int ea = 1; ea <= n; ++ea) {
                    for (int eb = 1; eb <= n; ++eb) {
                        for (int ec = 1; ec <= n; ++ec) {
                            const TElement e[3] = {{a, ea}, {b, eb}, {c, ec}};
                            ExaminerTriangle(doc, e, sortie);
                        }
                    }
                }
            }
        }
    }
}

// The elements of category t that x goes with.
std::vector<int> Partenaires(const TDocGrille& doc, TElement x, int t) {
    // May come back empty, when nothing is marked yet, or with several ranks, when the line
    // already holds too many O.
    std::vector<int> rangs;
    for (int k = 1; k <= doc.NombreElements(); ++k) {
        if (doc.Case(CelluleDe(doc, x.Rubrique, x.Rang, t, k)) == kOui) {
            rangs.push_back(k);
        }
    }
    return rangs;
}

// An O between x and y: in each third category, x and y must share a partner.
// An element with several partners there is already a line with two O: its
// pairings with y's partner would only repeat that.
void ExaminerPartenaires(const TDocGrille& doc, TElement x, TElement y,
                         std::vector<TContradiction>& sortie) {
    for (int t = 1; t <= doc.NombreRubriques(); ++t) {
        if (t == x.Rubrique || t == y.Rubrique) {
            continue;
        }
        const std::vector<int> px = Partenaires(doc, x, t);
        const std::vector<int> py = Partenaires(doc, y, t);
        // Only one known partner on each side allows a comparison. If x goes with element 2 of
        // category t and y with element 4, they cannot go together; if one side has none yet,
        // nothing is proved.
        if (px.size() != 1 || py.size() != 1 || px[0] == py[0]) {
            continue;
        }
        const std::string nx = Nom(doc, x);
        const std::string ny = Nom(doc, y);
        // The three cells are the O under examination and the two O that lead to the different
        // partners.
        sortie.push_back({TGenreContradiction::PartenairesDifferents,
                          Trier({CelluleDe(doc, x.Rubrique, x.Rang, y.Rubrique, y.Rang),
                                 CelluleDe(doc, x.Rubrique, x.Rang, t, px[0]),
                                 CelluleDe(doc, y.Rubrique, y.Rang, t, py[0])}),
                          nx + " va avec " + ny + ", mais " + nx + " va avec " +
                              Nom(doc, {t, px[0]}) + " et " + ny + " avec " +
                              Nom(doc, {t, py[0]})});
    }
}

}  // namespace

TCellule CelluleDesElements(int ra, int ea, int rb, int eb) {
    // No document is at hand here, so the cell is that of the 4 x 5 shape. ra and rb must be
    // distinct categories of it.
    const TCellule cellule = CelluleDePaire(kFormeGrd, {ra, ea, rb, eb});
    assert(cellule.Zone != 0 && "two distinct categories always share a zone");
    return cellule;
}

std::vector<TContradiction> ChercherContradictions(const TDocGrille& doc) {
    std::vector<TContradiction> sortie;
    if (!doc.GrilleOuverte()) {
        return sortie;
    }
    const int n = doc.NombreElements();
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        // Rows of the zone come before its columns, which fixes the order of the findings.
        for (const bool parLigne : {true, false}) {
            for (int i = 1; i <= n; ++i) {
                ExaminerLigne(doc, z, i, parLigne, sortie);
            }
        }
    }
    ExaminerTriangles(doc, sortie);
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        const TRubriquesZone rz = RubriquesZone(doc.Forme, z);
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                // Each O is the start of one examination, its row element as x and its column
                // element as y.
                if (doc.Case({z, l, c}) == kOui) {
                    ExaminerPartenaires(doc, {rz.Ligne, l}, {rz.Colonne, c}, sortie);
                }
            }
        }
    }
    return sortie;
}

std::vector<TCellule> CellulesEnContradiction(const std::vector<TContradiction>& contradictions) {
    std::vector<TCellule> cellules;
    for (const TContradiction& c : contradictions) {
        cellules.insert(cellules.end(), c.Cellules.begin(), c.Cellules.end());
    }
    // Sorting has to come first: unique drops only equal neighbours, and a cell shared by several
    // contradictions arrives once for each.
    cellules = Trier(std::move(cellules));
    cellules.erase(std::unique(cellules.begin(), cellules.end()), cellules.end());
    return cellules;
}

}  // namespace amarovelis
