// Finds the ".fileversion" section of an ELF file, 32 or 64 bits, either byte
// order. Every offset and count of the file is checked against the file's size
// before it is used: a damaged or hostile file gives "no version", never a read
// outside the file or a loop over billions of sections.
#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "VersionFichier.hpp"

namespace amarovelis {

namespace {

constexpr char kNomSection[] = ".fileversion";

// Reads pieces of one file, refusing any that do not lie wholly inside it.
class TLecteur {
  public:
    explicit TLecteur(const std::string& chemin) : flux_(chemin, std::ios::binary) {
        std::error_code erreur;
        const auto taille = std::filesystem::file_size(chemin, erreur);
        taille_ = erreur ? 0 : taille;
    }

    bool Lire(std::uint64_t position, std::size_t nombre, unsigned char* cible) {
        if (!flux_ || position > taille_ || nombre > taille_ - position) {
            return false;
        }
        flux_.seekg(static_cast<std::streamoff>(position));
        flux_.read(reinterpret_cast<char*>(cible), static_cast<std::streamsize>(nombre));
        return static_cast<std::size_t>(flux_.gcount()) == nombre;
    }

    std::uint64_t Taille() const { return taille_; }

  private:
    std::ifstream flux_;
    std::uint64_t taille_ = 0;
};

// The place of each field in the headers, by file class.
struct TDisposition {
    std::size_t TailleEntete, Shoff, Shoff_, Shentsize, Shnum, Shstrndx;
    std::size_t TailleSection, Name, Type, Offset, Size, Link, Mot;
};

constexpr TDisposition kElf32{52, 0x20, 4, 0x2E, 0x30, 0x32, 40, 0x00, 0x04, 0x10, 0x14, 0x18, 4};
constexpr TDisposition kElf64{64, 0x28, 8, 0x3A, 0x3C, 0x3E, 64, 0x00, 0x04, 0x18, 0x20, 0x28, 8};

struct TSection {
    std::uint64_t Nom = 0, Type = 0, Position = 0, Taille = 0, Lien = 0;
};

class TFichierElf {
  public:
    explicit TFichierElf(const std::string& chemin) : lecteur_(chemin) {}

    std::optional<TMotsVersion> MotsVersion();

  private:
    std::uint64_t Entier(const unsigned char* octets, std::size_t nombre) const {
        std::uint64_t valeur = 0;
        for (std::size_t i = 0; i < nombre; ++i) {
            const std::size_t rang = grosBoutiste_ ? i : nombre - 1 - i;
            valeur = valeur << 8 | octets[rang];
        }
        return valeur;
    }
    bool LireEntete();
    std::optional<TSection> LireSection(std::uint64_t indice);
    bool NommeeVersion(const TSection& section, const TSection& noms);

    TLecteur lecteur_;
    const TDisposition* d_ = nullptr;
    bool grosBoutiste_ = false;
    std::uint64_t debutSections_ = 0, tailleEntree_ = 0, nombreSections_ = 0, indiceNoms_ = 0;
};

bool TFichierElf::LireEntete() {
    unsigned char e[64] = {};
    if (!lecteur_.Lire(0, EI_NIDENT, e) || std::memcmp(e, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    if (e[EI_CLASS] != ELFCLASS32 && e[EI_CLASS] != ELFCLASS64) {
        return false;
    }
    if (e[EI_DATA] != ELFDATA2LSB && e[EI_DATA] != ELFDATA2MSB) {
        return false;
    }
    d_ = e[EI_CLASS] == ELFCLASS32 ? &kElf32 : &kElf64;
    grosBoutiste_ = e[EI_DATA] == ELFDATA2MSB;
    if (!lecteur_.Lire(0, d_->TailleEntete, e)) {
        return false;
    }
    debutSections_ = Entier(e + d_->Shoff, d_->Shoff_);
    tailleEntree_ = Entier(e + d_->Shentsize, 2);
    nombreSections_ = Entier(e + d_->Shnum, 2);
    indiceNoms_ = Entier(e + d_->Shstrndx, 2);
    if (debutSections_ == 0 || tailleEntree_ < d_->TailleSection) {
        return false;
    }
    // Past 0xFF00 sections the real count and the names' index live in the
    // first section header.
    if (nombreSections_ == 0 || indiceNoms_ == SHN_XINDEX) {
        const std::optional<TSection> zero = LireSection(0);
        if (!zero) {
            return false;
        }
        nombreSections_ = nombreSections_ == 0 ? zero->Taille : nombreSections_;
        indiceNoms_ = indiceNoms_ == SHN_XINDEX ? zero->Lien : indiceNoms_;
    }
    // The table must fit in the file: this also bounds the search loop.
    const std::uint64_t place = lecteur_.Taille() - std::min(lecteur_.Taille(), debutSections_);
    return nombreSections_ <= place / tailleEntree_ && indiceNoms_ < nombreSections_;
}

std::optional<TSection> TFichierElf::LireSection(std::uint64_t indice) {
    unsigned char s[64] = {};
    if (indice > (UINT64_MAX - debutSections_) / tailleEntree_ ||
        !lecteur_.Lire(debutSections_ + indice * tailleEntree_, d_->TailleSection, s)) {
        return std::nullopt;
    }
    TSection section;
    section.Nom = Entier(s + d_->Name, 4);
    section.Type = Entier(s + d_->Type, 4);
    section.Position = Entier(s + d_->Offset, d_->Mot);
    section.Taille = Entier(s + d_->Size, d_->Mot);
    section.Lien = Entier(s + d_->Link, 4);
    return section;
}

bool TFichierElf::NommeeVersion(const TSection& section, const TSection& noms) {
    unsigned char nom[sizeof kNomSection] = {};
    return section.Nom < noms.Taille && noms.Taille - section.Nom >= sizeof kNomSection &&
           noms.Position <= UINT64_MAX - section.Nom &&
           lecteur_.Lire(noms.Position + section.Nom, sizeof kNomSection, nom) &&
           std::memcmp(nom, kNomSection, sizeof kNomSection) == 0;
}

std::optional<TMotsVersion> TFichierElf::MotsVersion() {
    if (!LireEntete()) {
        return std::nullopt;
    }
    const std::optional<TSection> noms = LireSection(indiceNoms_);
    if (!noms || noms->Type == SHT_NOBITS) {
        return std::nullopt;
    }
    for (std::uint64_t i = 1; i < nombreSections_; ++i) {
        const std::optional<TSection> section = LireSection(i);
        if (!section) {
            return std::nullopt;
        }
        if (section->Type == SHT_NOBITS || section->Taille < 8 || !NommeeVersion(*section, *noms)) {
            continue;
        }
        unsigned char mots[8] = {};
        if (!lecteur_.Lire(section->Position, sizeof mots, mots)) {
            return std::nullopt;
        }
        return TMotsVersion{static_cast<std::uint32_t>(Entier(mots, 4)),
                            static_cast<std::uint32_t>(Entier(mots + 4, 4))};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TMotsVersion> LireMotsVersion(const std::string& chemin) {
    // Only a regular file: a pipe or a device could block or never end.
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) {
        return std::nullopt;
    }
    return TFichierElf(chemin).MotsVersion();
}

}  // namespace amarovelis
