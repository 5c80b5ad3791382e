// Whole-file reading and atomic writing for the tool's own files (JSON input,
// PNG output); grid files go through ChargerFichier and SauverFichier.
#pragma once

#include <string>
#include <string_view>

#include "EnregGrille.hpp"

namespace amarovelis::outil {

// The whole content of a file. Throws ErreurFichier with the reason in French.
std::string LireFichier(const std::string& nom);

// Replaces the file by the given bytes, or leaves it as it was: the bytes go
// to a temporary file of the same folder that then takes the old one's place.
// Throws ErreurFichier.
void EcrireFichier(const std::string& nom, std::string_view contenu);

}  // namespace amarovelis::outil
