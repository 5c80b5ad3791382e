// How much input the companion accepts: a grid holds a few kilobytes, so far
// larger input is a mistake, refused before it can fill the memory.
#pragma once

#include <QString>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "LectureScript.hpp"

namespace amarovelis::outil {

// A grid's JSON is a few kilobytes, even with every text escaped.
constexpr std::size_t kTailleJsonMaximum = 1024 * 1024;
// Room for thousands of commands, undo and erase included.
constexpr std::size_t kTailleScriptMaximum = 1024 * 1024;
// A command with two element names takes under 200 bytes.
constexpr std::size_t kLongueurLigneMaximum = 1024;
// Characters of an input field repeated in a message.
constexpr qsizetype kLongueurExtrait = 40;

// The field as a message repeats it: cut after kLongueurExtrait characters,
// with "…" saying so. Both take valid UTF-8 or Unicode.
std::string Extrait(std::string_view utf8);
QString Extrait(const QString& texte);

// At most maximum + 1 bytes of the stream: enough to tell it is too long.
std::string LireFluxBorne(std::istream& flux, std::size_t maximum);

// The first line that is too long, or a script that is too long as a whole.
std::optional<TErreurScript> ControlerTailleScript(std::string_view texte);

// Says why nothing can be written under this name when it names, after its
// symbolic links, something that exists and is not a regular file.
std::optional<std::string> RefusNature(const std::string& nom);

// Says why no grid file can be written under this name: an empty name, one
// that names a folder (".", "..", an existing folder, a trailing "/"), or
// one that names something else than a regular file (a device, a pipe).
std::optional<std::string> RefusNomSortie(const std::string& nom);

}  // namespace amarovelis::outil
