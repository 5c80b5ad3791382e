// A clue as one line of "amarovelis-grd play": its kind, then its fields, one
// tab between each. The same text is read back to the same clue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Forme.hpp"
#include "Indice.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

// The play line of a clue:
//   vraifaux  c.e  O|N|<|>  c.e
//   chrono    K  c.e  ?|1|2  c.e  ?|1|2  c.e  (distances up to n - 2 off 4 x 5)
//   ecart     1..4|?  K  c.e  c.e  petit|inconnu
//   oubien    c.e  c.e  c.e          (X, A, B)
std::string LigneJeu(const TIndiceGrille& indice);

// The clue of a line, or what is wrong with it in French (UTF-8), for a grid
// of the shape: its categories, elements and gaps bound the fields.
using TLectureIndice = std::variant<TIndiceGrille, std::string>;
TLectureIndice LireLigneJeu(std::string_view ligne, TForme forme = kFormeGrd);
// The same from the fields already cut at the tabs, the kind first.
TLectureIndice LireChampsIndice(const std::vector<std::string_view>& champs,
                                TForme forme = kFormeGrd);
// Whether a line's first field names a clue kind.
bool EstGenreIndice(std::string_view genre);

// "c.e": a category and an element of the shape (1 to 4 and 1 to 5 on 4 x 5).
std::optional<TElementIndice> LireElementIndice(std::string_view champ, TForme forme = kFormeGrd);

// What this grid cannot express of the clue, in French: a category that must
// be ordered and is not, one category twice, an element without a name.
std::optional<std::string> VerifierIndice(const TIndiceGrille& indice, const TDocGrille& doc);

}  // namespace amarovelis::indices
