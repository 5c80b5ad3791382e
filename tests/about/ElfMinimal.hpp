// A minimal ELF file built byte by byte: a header, the table of section names,
// a ".fileversion" section and three section headers (null, names, version).
// Tests damage it field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "VersionFichier.hpp"

namespace amarovelis {

struct TElfMinimal {
    bool Classe64 = true;
    bool GrosBoutiste = false;
    std::vector<unsigned char> Octets;

    // Where the fields that tests damage lie in Octets.
    std::size_t PlaceShoff = 0, PlaceShentsize = 0, PlaceShnum = 0, PlaceShstrndx = 0;
    std::size_t DebutSections = 0, TailleEntree = 0;

    TElfMinimal(bool classe64, bool grosBoutiste, TMotsVersion mots);

    // Writes an integer of nombre bytes at position in the file's byte order.
    void Ecrire(std::size_t position, std::uint64_t valeur, std::size_t nombre);
    // The place of a field of section header indice (offsets of the 64-bit layout
    // are given; the 32-bit ones follow from them).
    std::size_t PlaceChampSection(std::size_t indice, const std::string& champ) const;
    std::size_t TailleMot() const { return Classe64 ? 8 : 4; }

    // Saves the bytes to a file and returns its path.
    std::string Enregistrer(const std::string& chemin) const;
};

}  // namespace amarovelis
