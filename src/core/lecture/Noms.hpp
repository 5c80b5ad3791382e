// The grid's element names found in a text's words: accents and case aside,
// with the French endings of gender and number, the longest name first, and
// a number written in digits or in words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lecture/Nombres.hpp"
#include "lecture/Normalisation.hpp"

namespace amarovelis {
struct TDocGrille;
}

namespace amarovelis::lecture {

struct TNomGrille {
    int Rubrique = 0;
    int Element = 0;
    std::string Nom;  // UTF-8
};

// Words [Debut, Fin) of the text name element Element of category Rubrique.
struct TNomTrouve {
    std::size_t Debut = 0;
    std::size_t Fin = 0;
    int Rubrique = 0;
    int Element = 0;

    bool operator==(const TNomTrouve&) const = default;
};

// The grid's names, categories and elements counted from 1; an empty name is left out.
std::vector<TNomGrille> NomsDeGrille(const TDocGrille& doc);

// The names cut into words once, for the many sentences of one grid.
class TRepertoireNoms {
  public:
    explicit TRepertoireNoms(const std::vector<TNomGrille>& noms);

    // The names found, in the text's order. A longer name hides the shorter
    // ones it overlaps ("football américain" hides "football"); a span that
    // names several elements (the same name in two categories) gives each of
    // them, for the reader to ask which.
    std::vector<TNomTrouve> Trouver(const std::vector<TMot>& mots) const;

  private:
    // One word of a name, or one number: a name's number matches the same
    // number written either way ("7 ans" is found in "sept ans", "deuxième"
    // in "2e").
    struct TPiece {
        std::vector<std::string> Formes;  // the word's possible base forms; none for digits
        std::optional<TNombre> Nombre;
    };
    struct TNomDecoupe {
        int Rubrique = 0;
        int Element = 0;
        std::vector<TPiece> Pieces;
    };
    // Hours as they are said: "7 h 30" is also "sept heures et demie".
    static std::vector<std::vector<TPiece>> HeuresDites(const std::vector<TPiece>& pieces);

    // One entry per way of saying a name: an element may have several.
    std::vector<TNomDecoupe> noms_;
};

// The base forms a word may come from, itself included: "bleues" -> "bleue",
// "bleu"; "chevaux" -> "cheval"; "première" -> "premier"; "h" -> "heure". Two
// words agree when their forms share one.
std::vector<std::string> FormesDeBase(const std::string& mot);

}  // namespace amarovelis::lecture
