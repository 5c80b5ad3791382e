/*
 * Offers the categories and elements for a clue between two elements, words that clue as a French
 * sentence and derives its marks. Sentences and marks take separate paths: a sentence is built
 * from the names held in a TSaisieOuiNon, which a typed clue is first converted into, while
 * PairesOuiNon reasons on category and element numbers alone. The document is only read.
 */
#include "AssistantOuiNon.hpp"

#include <cstddef>

#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Texte.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

namespace {

std::string_view MotsRelation(TRelation relation) {
    switch (relation) {
        case TRelation::Vrai:
            return "est";
        case TRelation::Faux:
            return "n'est pas";
        case TRelation::PlusPetit:
            return "est plus petit que";
        case TRelation::PlusGrand:
            return "est plus grand que";
        case TRelation::Aucune:
            break;
    }
    return {};
}

}  // namespace

std::vector<std::string> RubriquesSecondes(const TDocGrille& doc, std::string_view textePetit,
                                           TRelation relation) {
    std::vector<std::string> noms;
    if (relation == TRelation::Aucune) {
        return noms;
    }
    const bool ordonneesSeules =
        relation == TRelation::PlusPetit || relation == TRelation::PlusGrand;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        // The comparison is by text, so every category bearing the first one's name drops out, not
        // just one.
        if (doc.Rubrique(r) == textePetit || (ordonneesSeules && !EstOrdonnee(doc, r))) {
            continue;
        }
        noms.push_back(doc.Rubrique(r).str());
    }
    return noms;
}

int RubriqueNommee(const TDocGrille& doc, std::string_view nom) {
    int trouvee = 0;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        if (doc.Rubrique(r) == nom) {
            trouvee = r;
        }
    }
    return trouvee;
}

std::vector<std::string> ElementsRubrique(const TDocGrille& doc, int rubrique) {
    std::vector<std::string> noms;
    // RubriqueNommee answers 0 for an unknown name; the empty list returned here then leaves
    // ElementMoyen empty, and ConstruirePhrase gives no sentence.
    if (rubrique < 1 || rubrique > doc.NombreRubriques()) {
        return noms;
    }
    for (int e = 1; e <= doc.NombreElements(); ++e) {
        noms.push_back(doc.Element(rubrique, e).str());
    }
    return noms;
}

std::string TSaisieOuiNon::ElementMoyen() const {
    if (ChoixMoyen < 0 || ChoixMoyen >= static_cast<int>(ElementsMoyen.size())) {
        return {};
    }
    return ElementsMoyen[static_cast<std::size_t>(ChoixMoyen)];
}

std::optional<std::string> ConstruirePhrase(const TSaisieOuiNon& s) {
    const std::string elementMoyen = s.ElementMoyen();
    // Refusing Aucune here means MotsRelation is never asked for words it lacks.
    if (s.ElementPetit.empty() || elementMoyen.empty() || s.Relation == TRelation::Aucune ||
        s.RubriquePetit == s.RubriqueMoyen) {
        return std::nullopt;
    }
    // An ordered category's name ends with " >": the sentence shows it without.
    std::string_view rubrique = s.RubriqueMoyen;
    // With "Age >", dropping the last character leaves "Age " and Rogner takes off the space.
    if (rubrique.ends_with('>')) {
        rubrique = Rogner(rubrique.substr(0, rubrique.size() - 1));
    }
    std::string phrase(rubrique);
    phrase += " de \"";
    phrase += s.ElementPetit;
    phrase += "\" ";
    phrase += MotsRelation(s.Relation);
    phrase += " \"";
    phrase += elementMoyen;
    phrase += "\".";
    return phrase;
}

std::optional<std::string> ConstruirePhrase(const TDocGrille& doc,
                                            const indices::TIndiceVraiFaux& indice) {
    TSaisieOuiNon s;
    s.RubriquePetit = doc.Rubrique(indice.Premier.Rubrique).str();
    s.ElementPetit = doc.Element(indice.Premier.Rubrique, indice.Premier.Element).str();
    s.Relation = indice.Relation;
    s.RubriqueMoyen = doc.Rubrique(indice.Second.Rubrique).str();
    s.ElementsMoyen = ElementsRubrique(doc, RubriqueNommee(doc, s.RubriqueMoyen));
    // Elements count from 1 and list positions from 0: element 3 is position 2, and element 0
    // becomes -1, the value for no choice.
    s.ChoixMoyen = indice.Second.Element - 1;
    return ConstruirePhrase(s);
}

std::vector<TPaireTypee> PairesOuiNon(const TDocGrille& doc,
                                      const indices::TIndiceVraiFaux& indice) {
    std::vector<TPaireTypee> paires;
    const TElementIndice& a = indice.Premier;
    const int r = indice.Second.Rubrique;
    const int choix = indice.Second.Element;
    if (a.Rubrique == r) {
        return paires;
    }
    // The first element stays fixed while e runs through the second category, so each call adds
    // one cell's mark.
    const auto paire = [&](int e, TMarque marque) {
        const TElementIndice b{r, e};
        paires.push_back({a, b, marque, CelluleDePaire(doc.Forme, a, b)});
    };
    switch (indice.Relation) {
        case TRelation::Vrai:
            paire(choix, kOui);
            break;
        case TRelation::Faux:
            paire(choix, kNon);
            break;
        // With five elements and choice 3, elements 3, 4 and 5 get N, which leaves 1 and 2 open.
        case TRelation::PlusPetit:
            // Its partner is smaller: neither the chosen element nor any after it.
            for (int e = choix; e <= doc.NombreElements(); ++e) {
                paire(e, kNon);
            }
            break;
        case TRelation::PlusGrand:
            // The mirror case: choice 3 puts N on 1, 2 and 3. The choice itself is included in
            // both, since the comparison is strict.
            for (int e = 1; e <= choix; ++e) {
                paire(e, kNon);
            }
            break;
        case TRelation::Aucune:
            break;
    }
    return paires;
}

}  // namespace amarovelis
