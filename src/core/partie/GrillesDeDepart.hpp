// The generated grids a first start puts in the new data folder, so that a
// new user has puzzles to open at once. The seeds are fixed: everybody gets
// the same three puzzles, and each of them is quick to make.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace amarovelis {

struct TGrilleDeDepart {
    std::string_view Theme;  // a built-in theme's Nom
    int Force;
    std::uint64_t Graine;
};

// Easiest first.
std::span<const TGrilleDeDepart> GrillesDeDepart();

// The file's name, UTF-8, with its ".GRD" suffix: the grid's title and its
// Force, e.g. "Au zoo n° 12 - Force 2.GRD".
std::string NomGrilleDeDepart(const TGrilleDeDepart& grille);

// Writes each grid with its notebook into dossier (a folder name ending with
// '/'). Throws ErreurFichier at the first that cannot be written.
void CreerGrillesDeDepart(const std::string& dossier);

}  // namespace amarovelis
