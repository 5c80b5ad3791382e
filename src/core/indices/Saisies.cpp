/*
 * Fills in the assistants' inputs from a clue. The true/false and chronology dialogs work on
 * texts, so numbers are turned into the grid's names; the gap search takes the numbers as they are
 * and needs no grid.
 */
#include "Saisies.hpp"

#include <string>

#include "DocGrille.hpp"

namespace amarovelis::indices {

namespace {

// Names are passed on as stored, neither trimmed nor converted, unlike those NomElement gives for
// sentences.
std::string Nom(const TDocGrille& doc, int rubrique) {
    return doc.Rubrique(rubrique).str();
}

std::string Element(const TDocGrille& doc, const TElementIndice& e) {
    return doc.Element(e.Rubrique, e.Element).str();
}

}  // namespace

TSaisieOuiNon SaisieVraiFaux(const TDocGrille& doc, const TIndiceVraiFaux& indice) {
    TSaisieOuiNon s;
    s.RubriquePetit = Nom(doc, indice.Premier.Rubrique);
    s.ElementPetit = Element(doc, indice.Premier);
    s.Relation = indice.Relation;
    s.RubriqueMoyen = Nom(doc, indice.Second.Rubrique);
    // The list is that of the category found by name, which can differ from indice.Second.Rubrique
    // when two categories share a name.
    s.ElementsMoyen = ElementsRubrique(doc, RubriqueNommee(doc, s.RubriqueMoyen));
    // Elements count from 1 and list choices from 0: element 3 is choice 2.
    s.ChoixMoyen = indice.Second.Element - 1;
    return s;
}

TSaisieChrono SaisieChrono(const TDocGrille& doc, const TIndiceChrono& indice) {
    TSaisieChrono s;
    s.Chrono = Nom(doc, indice.Chrono);
    s.RubriqueP = Nom(doc, indice.P.Rubrique);
    s.ElementP = Element(doc, indice.P);
    s.RubriqueM = Nom(doc, indice.M.Rubrique);
    s.ElementM = Element(doc, indice.M);
    s.RubriqueG = Nom(doc, indice.G.Rubrique);
    s.ElementG = Element(doc, indice.G);
    s.Moins = indice.Moins;
    s.Plus = indice.Plus;
    return s;
}

TQuestionEcart QuestionEcart(const TIndiceEcart& indice) {
    TQuestionEcart q;
    q.Ecart = indice.Ecart;
    q.Chrono = indice.Chrono;
    q.Rubrique1 = indice.Un.Rubrique;
    q.Element1 = indice.Un.Element;
    q.Rubrique2 = indice.Deux.Rubrique;
    q.Element2 = indice.Deux.Element;
    q.SensConnu = indice.SensConnu;
    return q;
}

}  // namespace amarovelis::indices
