#include "JouerIndices.hpp"

#include <algorithm>
#include <string>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "IndicesScript.hpp"
#include "LectureScript.hpp"
#include "Paires.hpp"
#include "Partie.hpp"

namespace amarovelis::outil {

namespace {

std::string Nom(const TDocGrille& doc, int rubrique) {
    return doc.Rubrique(rubrique).str();
}

std::string Element(const TDocGrille& doc, const TElementScript& e) {
    return doc.Element(e.Rubrique, e.Element).str();
}

std::string Rubrique(const TDocGrille& doc, int rubrique) {
    return "la rubrique " + std::to_string(rubrique) + " « " + Cp1252VersUtf8(Nom(doc, rubrique)) +
           " »";
}

std::optional<std::string> VerifierVraiFaux(const TDocGrille& doc, const TLigneVraiFaux& ligne) {
    const int r1 = ligne.Premier.Rubrique;
    const int r2 = ligne.Second.Rubrique;
    const std::vector<std::string> secondes = RubriquesSecondes(doc, Nom(doc, r1), ligne.Relation);
    if (std::ranges::find(secondes, Nom(doc, r2)) == secondes.end()) {
        if (r1 == r2) {
            return Rubrique(doc, r1) + " deux fois : vraifaux associe deux rubriques.";
        }
        if (Nom(doc, r1) == Nom(doc, r2)) {
            return "les rubriques " + std::to_string(r1) + " et " + std::to_string(r2) +
                   " portent le même nom : le dialogue ne les distingue pas.";
        }
        return Rubrique(doc, r2) +
               " n'est pas ordonnée : < et > demandent une rubrique dont le nom finit par « > ».";
    }
    const TSaisieOuiNon saisie = SaisieVraiFaux(doc, ligne);
    if (saisie.ElementPetit.empty() || saisie.ElementMoyen().empty()) {
        const TElementScript& e = saisie.ElementPetit.empty() ? ligne.Premier : ligne.Second;
        return "l'élément " + std::to_string(e.Rubrique) + "." + std::to_string(e.Element) +
               " n'a pas de nom.";
    }
    return std::nullopt;
}

std::optional<std::string> VerifierChrono(const TDocGrille& doc, const TLigneChrono& ligne) {
    if (!EstOrdonnee(doc, ligne.Chrono)) {
        return Rubrique(doc, ligne.Chrono) +
               " n'est pas ordonnée : la chronologie demande une rubrique dont le nom finit par "
               "« > ».";
    }
    for (const TElementScript& e : {ligne.P, ligne.M, ligne.G}) {
        if (Element(doc, e).empty()) {
            return "l'élément " + std::to_string(e.Rubrique) + "." + std::to_string(e.Element) +
                   " n'a pas de nom.";
        }
    }
    return std::nullopt;
}

std::vector<TPaireMarquee> ChercherChrono(const TDocGrille& doc, const TInstruction& instruction,
                                          std::ostream& sortie, std::ostream& erreurs) {
    const TRechercheChrono recherche =
        RechercherIndices(doc, SaisieChrono(doc, instruction.Chrono));
    const std::string ligne = "ligne " + std::to_string(instruction.NumeroLigne) + " : ";
    if (recherche.Issue != TIssueChrono::Trouve) {
        erreurs << "amarovelis-grd : avertissement : " << ligne
                << "Erreur 2 fois le même élément saisi\n";
    }
    sortie << ligne << "Nombre de NON découvert : " << recherche.Non.size() << '\n';
    for (const TNonChrono& non : recherche.Non) {
        sortie << Cp1252VersUtf8(non.Item) << '\n';
    }
    sortie.flush();
    return PairesChrono(recherche.Non);
}

}  // namespace

TSaisieOuiNon SaisieVraiFaux(const TDocGrille& doc, const TLigneVraiFaux& ligne) {
    TSaisieOuiNon s;
    s.RubriquePetit = Nom(doc, ligne.Premier.Rubrique);
    s.ElementPetit = Element(doc, ligne.Premier);
    s.Relation = ligne.Relation;
    s.RubriqueMoyen = Nom(doc, ligne.Second.Rubrique);
    s.ElementsMoyen = ElementsRubrique(doc, RubriqueNommee(doc, s.RubriqueMoyen));
    s.ChoixMoyen = ligne.Second.Element - 1;
    return s;
}

TSaisieChrono SaisieChrono(const TDocGrille& doc, const TLigneChrono& ligne) {
    TSaisieChrono s;
    s.Chrono = Nom(doc, ligne.Chrono);
    s.RubriqueP = Nom(doc, ligne.P.Rubrique);
    s.ElementP = Element(doc, ligne.P);
    s.RubriqueM = Nom(doc, ligne.M.Rubrique);
    s.ElementM = Element(doc, ligne.M);
    s.RubriqueG = Nom(doc, ligne.G.Rubrique);
    s.ElementG = Element(doc, ligne.G);
    s.Moins = ligne.Moins;
    s.Plus = ligne.Plus;
    return s;
}

std::optional<TErreurScript> VerifierIndices(const TDocGrille& doc,
                                             const std::vector<TInstruction>& instructions) {
    for (const TInstruction& instruction : instructions) {
        std::optional<std::string> message;
        if (instruction.Ordre == TOrdre::VraiFaux) {
            message = VerifierVraiFaux(doc, instruction.VraiFaux);
        } else if (instruction.Ordre == TOrdre::Chrono) {
            message = VerifierChrono(doc, instruction.Chrono);
        }
        if (message) {
            return TErreurScript{instruction.NumeroLigne, *message};
        }
    }
    return std::nullopt;
}

TResultatCommande JouerIndice(TPartie& partie, const TRegles& regles,
                              const TInstruction& instruction, std::ostream& sortie,
                              std::ostream& erreurs) {
    const TDocGrille& doc = partie.Document();
    if (instruction.Ordre == TOrdre::VraiFaux) {
        return partie.PlacerPaires(PairesOuiNon(SaisieVraiFaux(doc, instruction.VraiFaux)), regles);
    }
    return partie.PlacerPaires(ChercherChrono(doc, instruction, sortie, erreurs), regles);
}

}  // namespace amarovelis::outil
