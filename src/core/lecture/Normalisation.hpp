// The words of a French text as the reader compares them: lower case, accents
// folded, elisions written out, each word keeping where it stands in the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace amarovelis::lecture {

enum class TGenreMot {
    Mot,          // letters, folded: "Inès" -> "ines"
    Chiffres,     // a run of digits: "7h30" gives "7", "h", "30"
    Symbole,      // a unit sign standing alone: "€", "$", "%", "°"
    Ponctuation,  // one sign: ",", ".", "«", "-" (a dash, not a hyphen)
};

struct TMot {
    std::string Texte;
    TGenreMot Genre = TGenreMot::Mot;
    // Bytes [Debut, Fin) of the text as given, to show the words not placed.
    std::size_t Debut = 0;
    std::size_t Fin = 0;
    // Nothing between this word and the one before ("7h", "vingt-cinq"):
    // "1er" is an ordinal, "25 000" one number.
    bool Colle = false;

    bool operator==(const TMot&) const = default;
};

// Lower case with the accents of the Windows-1252 letters folded ("Œ" ->
// "oe"); other characters unchanged.
std::string Replier(std::string_view utf8);

// The words of a UTF-8 text. Blanks separate, hyphens join without being
// kept, every other sign is a word of its own. An elided article or pronoun
// is written out: "l'enfant" -> "le" "enfant", "qu'il" -> "que" "il".
std::vector<TMot> Decouper(std::string_view utf8);

}  // namespace amarovelis::lecture
