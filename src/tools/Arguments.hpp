// The command line of amarovelis-grd: which command, on which files, with
// which rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Forme.hpp"
#include "Marquage.hpp"

namespace amarovelis::outil {

enum class TAction {
    Aide,
    Show,
    Indices,
    Json,
    Create,
    Convertir,
    Render,
    Pdf,
    Play,
    Generer,
    Verifier,
    Indice,
    Resoudre
};

// The options of "generer"; what is not given is drawn.
struct TOptionsGenerer {
    std::optional<int> Force;
    std::string Theme;
    std::optional<std::uint64_t> Graine;
    // 4 x 5 unless given.
    std::optional<TForme> Forme;
    bool ListeThemes = false;
    // An existing grid, or notebook, is replaced only when asked.
    bool Remplacer = false;
};

struct TCommande {
    TAction Action = TAction::Aide;
    // The file operands in their order, as bytes from the command line.
    std::vector<std::string> Fichiers;
    TRegles Regles;
    TOptionsGenerer Generer;
    // "indice" and "resoudre": one JSON object a step.
    bool Json = false;
    // "resoudre": the commented solution rather than every step.
    bool Commentee = false;
    // "pdf": the commented solution's page after the clues.
    bool Solution = false;
};

// A command line that names no valid command; the text says what is wrong.
struct TErreurUsage {
    std::string Message;
};

// The arguments after the program name.
std::variant<TCommande, TErreurUsage> AnalyserArguments(const std::vector<std::string>& arguments);

// The rules named by the letters A, B and C; nothing for any other letter.
std::optional<TRegles> ReglesDeLettres(std::string_view lettres);

// The text of --help, in UTF-8.
std::string TexteAide();

}  // namespace amarovelis::outil
