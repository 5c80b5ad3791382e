#include "AssistantOuiNon.hpp"

#include <cstddef>

#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Texte.hpp"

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
    if (s.ElementPetit.empty() || elementMoyen.empty() || s.Relation == TRelation::Aucune ||
        s.RubriquePetit == s.RubriqueMoyen) {
        return std::nullopt;
    }
    // An ordered category's name ends with " >": the sentence shows it without.
    std::string_view rubrique = s.RubriqueMoyen;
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

std::vector<TPaireMarquee> PairesOuiNon(const TSaisieOuiNon& s) {
    std::vector<TPaireMarquee> paires;
    if (!ConstruirePhrase(s)) {
        return paires;
    }
    const std::string a(Rogner(s.ElementPetit));
    const auto paire = [&](std::size_t k, TMarque marque) {
        paires.push_back({a, std::string(Rogner(s.ElementsMoyen[k])), marque});
    };
    const auto choix = static_cast<std::size_t>(s.ChoixMoyen);
    switch (s.Relation) {
        case TRelation::Vrai:
            paire(choix, kOui);
            break;
        case TRelation::Faux:
            paire(choix, kNon);
            break;
        case TRelation::PlusPetit:
            // Its partner is smaller: neither the chosen element nor any after it.
            for (std::size_t k = choix; k < s.ElementsMoyen.size(); ++k) {
                paire(k, kNon);
            }
            break;
        case TRelation::PlusGrand:
            for (std::size_t k = 0; k <= choix; ++k) {
                paire(k, kNon);
            }
            break;
        case TRelation::Aucune:
            break;
    }
    return paires;
}

}  // namespace amarovelis
