/*
 * Builds a grid document from a theme's UTF-8 texts, each converted by Octets on its way in. The
 * shape decides which categories and elements are copied, while the seed only shows in the title.
 * Randomness comes in through TirerGraine alone.
 */
#include "generateur/DocumentTheme.hpp"

#include <cassert>
#include <cstddef>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "Cp1252.hpp"
#include "generateur/FormesTheme.hpp"

namespace amarovelis::generateur {

namespace {

// Built-in texts all convert: the themes' test checks every one.
std::string Octets(std::string_view utf8) {
    const std::optional<std::string> octets = Utf8VersCp1252(utf8);
    assert(octets);
    // With asserts compiled out, a text that does not convert becomes empty.
    return octets.value_or(std::string());
}

}  // namespace

std::uint64_t TirerGraine() {
    std::random_device source;
    // 64 random bits: the remainder's bias is below one in 10^13.
    const std::uint64_t alea =
        (static_cast<std::uint64_t>(source()) << 32) ^ static_cast<std::uint64_t>(source());
    // The remainder runs from 0 to 999 998, so adding the minimum gives 1 to 999 999, both ends
    // included.
    return kGraineTireeMinimum + alea % (kGraineTireeMaximum - kGraineTireeMinimum + 1);
}

std::string TitreGenere(const TTheme& theme, std::uint64_t graine) {
    return std::string(theme.Titre) + " n° " + std::to_string(graine);
}

TDocGrille DocumentDuTheme(const TTheme& theme, TForme forme, std::uint64_t graine, int force) {
    assert(force >= 1 && force <= 7);
    TDocGrille doc;
    doc.Forme = forme;
    doc.Titre = Octets(TitreGenere(theme, graine));
    doc.Enonce = Octets(EnonceDeForme(theme, forme));
    // One digit is enough because Force stays within 1 to 7: 3 gives "3".
    doc.Force = std::string(1, static_cast<char>('0' + force));
    const std::vector<int> rubriques = RubriquesDeForme(theme, forme);
    for (int r = 1; r <= forme.Rubriques(); ++r) {
        // r is the place in the grid and t the number in the theme, both from 1. They differ when
        // the ordered category is moved up: in a grid of 4 with category 5 ordered, r = 4 gives t
        // = 5 and k = 4.
        const int t = rubriques[static_cast<std::size_t>(r - 1)];
        const auto k = static_cast<std::size_t>(t - 1);
        // The test is on t, not r, so the mark follows the ordered category to its place in the
        // grid.
        doc.Rubrique(r) =
            Octets(std::string(theme.Rubriques[k]) + (t == theme.Ordonnee ? " >" : ""));
        for (int e = 1; e <= forme.Elements(); ++e) {
            doc.Element(r, e) = Octets(theme.Elements[k][static_cast<std::size_t>(e - 1)]);
        }
    }
    ReinitialiserJournal(doc);
    ReinitialiserMarques(doc);
    return doc;
}

TDocGrille DocumentDuTheme(const TTheme& theme, std::uint64_t graine, int force) {
    return DocumentDuTheme(theme, kFormeGrd, graine, force);
}

}  // namespace amarovelis::generateur
