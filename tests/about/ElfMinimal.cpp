/*
 * Lays out a small ELF image in memory, in either class and byte order, for tests to alter and
 * save. The constructor places the header, the names, the version's two words and the section
 * headers in that order, and records where the fields lie. Integers wider than a byte go through
 * Ecrire, which applies the byte order. PlaceChampSection relies on DebutSections and
 * TailleEntree, so these are set before its first use.
 */
#include "ElfMinimal.hpp"

#include <elf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace amarovelis {

namespace {

constexpr char kNoms[] = "\0.shstrtab\0.fileversion";  // names at 1 and 11
// sizeof also counts the null that ends the last name, 24 bytes in all; a string length would stop
// at the leading null.
constexpr std::size_t kTailleNoms = sizeof kNoms;

}  // namespace

TElfMinimal::TElfMinimal(bool classe64, bool grosBoutiste, TMotsVersion mots)
    : Classe64(classe64), GrosBoutiste(grosBoutiste) {
    const std::size_t entete = classe64 ? 64 : 52;
    const std::size_t noms = entete;
    const std::size_t version = noms + kTailleNoms;
    // Rounds the end of the version up to a multiple of 8: 64 + 24 + 8 = 96 stays 96, and 52 + 24
    // + 8 = 84 becomes 88.
    DebutSections = (version + 8 + 7) / 8 * 8;
    TailleEntree = classe64 ? 64 : 40;
    // The zero fill already makes section 0 the null header, and zeroes the fields not written
    // below.
    Octets.assign(DebutSections + 3 * TailleEntree, 0);

    Octets[EI_MAG0] = ELFMAG0;
    Octets[EI_MAG1] = ELFMAG1;
    Octets[EI_MAG2] = ELFMAG2;
    Octets[EI_MAG3] = ELFMAG3;
    Octets[EI_CLASS] = classe64 ? ELFCLASS64 : ELFCLASS32;
    Octets[EI_DATA] = grosBoutiste ? ELFDATA2MSB : ELFDATA2LSB;
    Octets[EI_VERSION] = EV_CURRENT;
    PlaceShoff = classe64 ? 0x28 : 0x20;
    PlaceShentsize = classe64 ? 0x3A : 0x2E;
    PlaceShnum = PlaceShentsize + 2;
    PlaceShstrndx = PlaceShentsize + 4;
    Ecrire(PlaceShoff, DebutSections, TailleMot());
    Ecrire(PlaceShentsize, TailleEntree, 2);
    Ecrire(PlaceShnum, 3, 2);
    // Section 1 holds the names.
    Ecrire(PlaceShstrndx, 1, 2);

    std::copy(kNoms, kNoms + kTailleNoms, Octets.begin() + static_cast<std::ptrdiff_t>(noms));
    Ecrire(version, mots[0], 4);
    Ecrire(version + 4, mots[1], 4);

    Ecrire(PlaceChampSection(1, "name"), 1, 4);
    Ecrire(PlaceChampSection(1, "type"), SHT_STRTAB, 4);
    Ecrire(PlaceChampSection(1, "offset"), noms, TailleMot());
    Ecrire(PlaceChampSection(1, "size"), kTailleNoms, TailleMot());
    Ecrire(PlaceChampSection(2, "name"), 11, 4);
    Ecrire(PlaceChampSection(2, "type"), SHT_PROGBITS, 4);
    Ecrire(PlaceChampSection(2, "offset"), version, TailleMot());
    Ecrire(PlaceChampSection(2, "size"), 8, TailleMot());
}

void TElfMinimal::Ecrire(std::size_t position, std::uint64_t valeur, std::size_t nombre) {
    for (std::size_t i = 0; i < nombre; ++i) {
        // Byte i is the i-th from the low end. For 0x0102 on two bytes in big-endian order, 0x02
        // goes to rank 1 and 0x01 to rank 0.
        const std::size_t rang = GrosBoutiste ? nombre - 1 - i : i;
        // A position past the end throws std::out_of_range.
        Octets.at(position + rang) = static_cast<unsigned char>(valeur >> (8 * i));
    }
}

std::size_t TElfMinimal::PlaceChampSection(std::size_t indice, const std::string& champ) const {
    std::size_t place = 0;
    if (champ == "name") {
        place = 0;
    } else if (champ == "type") {
        place = 4;
    } else if (champ == "offset") {
        // From here the layouts differ, because the fields before this one are wider in 64 bits.
        place = Classe64 ? 0x18 : 0x10;
    } else if (champ == "size") {
        place = Classe64 ? 0x20 : 0x14;
    } else {
        throw std::invalid_argument(champ);
    }
    return DebutSections + indice * TailleEntree + place;
}

std::string TElfMinimal::Enregistrer(const std::string& chemin) const {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(Octets.data()),
                  static_cast<std::streamsize>(Octets.size()));
    return chemin;
}

}  // namespace amarovelis
