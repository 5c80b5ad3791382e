// The reasoning of the true/false/less/greater assistant: which categories may
// come second, the clue read back as a sentence, and the marks it places.
// The marks are reasoned on typed elements; the texts are the dialog's own,
// in Windows-1252 bytes, and serve only what is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Paires.hpp"

namespace amarovelis {

struct TDocGrille;

namespace indices {
struct TIndiceVraiFaux;
}  // namespace indices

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

// The sentence of a clue as the dialog shows it once its lists are filled in
// for that clue (the second category taken by its name, as its list takes
// it); nothing when the dialog could not state it.
std::optional<std::string> ConstruirePhrase(const TDocGrille& doc,
                                            const indices::TIndiceVraiFaux& indice);

// What the clue marks, in order: one O or one N for true and false; for
// less, N from the second element to the last of its category; for greater,
// N from the first to the second element. Nothing for two elements of one
// category.
std::vector<TPaireTypee> PairesOuiNon(const TDocGrille& doc,
                                      const indices::TIndiceVraiFaux& indice);

}  // namespace amarovelis
