// The reasoning of the true/false/less/greater assistant: which categories may
// come second, the clue read back as a sentence, and the marks it places.
// Texts are the dialog's own, in Windows-1252 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Paires.hpp"

namespace amarovelis {

struct TDocGrille;

// The radio group's index: -1 none, then "Vrai (O)", "Faux (N)",
// "Plus petit (<)", "Plus grand (>)".
enum class TRelation { Aucune = -1, Vrai = 0, Faux = 1, PlusPetit = 2, PlusGrand = 3 };

// The names offered as second category: every category whose name differs
// from the first category's text, category 1 first; for less and greater only
// the ordered ones. Nothing without a relation.
std::vector<std::string> RubriquesSecondes(const TDocGrille& doc, std::string_view textePetit,
                                           TRelation relation);

// The category whose stored name is this text, the last one when several
// are; 0 when none is.
int RubriqueNommee(const TDocGrille& doc, std::string_view nom);

// The element names of a category, element 1 first, as stored.
std::vector<std::string> ElementsRubrique(const TDocGrille& doc, int rubrique);

// The dialog's choices as its lists show them.
struct TSaisieOuiNon {
    std::string RubriquePetit;  // CBPetit
    std::string ElementPetit;   // CBlistePetit's chosen item; empty when none
    TRelation Relation = TRelation::Aucune;
    std::string RubriqueMoyen;               // CbMoyen
    std::vector<std::string> ElementsMoyen;  // CbListeMoyen's items
    int ChoixMoyen = -1;                     // position of its chosen item; -1 none

    std::string ElementMoyen() const;
};

// The clue read back, such as: Animal de "Bruno" est "Lion". Nothing while
// the choices are incomplete, which keeps "&Placer" disabled.
std::optional<std::string> ConstruirePhrase(const TSaisieOuiNon& saisie);

// What "&Placer" places, in order, with trimmed names: one O or one N for
// true and false; for less, N from the chosen element to the last; for
// greater, N from the first to the chosen one. Nothing while incomplete.
std::vector<TPaireMarquee> PairesOuiNon(const TSaisieOuiNon& saisie);

}  // namespace amarovelis
