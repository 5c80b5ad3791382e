#include "generateur/DocumentTheme.hpp"

#include <cassert>
#include <cstddef>
#include <optional>
#include <random>
#include <string_view>

#include "Cp1252.hpp"

namespace amarovelis::generateur {

namespace {

// Built-in texts all convert: the themes' test checks every one.
std::string Octets(std::string_view utf8) {
    const std::optional<std::string> octets = Utf8VersCp1252(utf8);
    assert(octets);
    return octets.value_or(std::string());
}

}  // namespace

std::uint64_t TirerGraine() {
    std::random_device source;
    // 64 random bits: the remainder's bias is below one in 10^13.
    const std::uint64_t alea =
        (static_cast<std::uint64_t>(source()) << 32) ^ static_cast<std::uint64_t>(source());
    return kGraineTireeMinimum + alea % (kGraineTireeMaximum - kGraineTireeMinimum + 1);
}

std::string TitreGenere(const TTheme& theme, std::uint64_t graine) {
    return std::string(theme.Titre) + " n° " + std::to_string(graine);
}

TDocGrille DocumentDuTheme(const TTheme& theme, std::uint64_t graine, int force) {
    assert(force >= 1 && force <= 7);
    TDocGrille doc;
    doc.Titre = Octets(TitreGenere(theme, graine));
    doc.Enonce = Octets(theme.Enonce);
    doc.Force = std::string(1, static_cast<char>('0' + force));
    for (int r = 1; r <= kNombreRubriques; ++r) {
        const auto k = static_cast<std::size_t>(r - 1);
        doc.Rubrique(r) =
            Octets(std::string(theme.Rubriques[k]) + (r == theme.Ordonnee ? " >" : ""));
        for (int e = 1; e <= kNombreElements; ++e) {
            doc.Element(r, e) = Octets(theme.Elements[k][static_cast<std::size_t>(e - 1)]);
        }
    }
    ReinitialiserJournal(doc);
    ReinitialiserMarques(doc);
    return doc;
}

}  // namespace amarovelis::generateur
