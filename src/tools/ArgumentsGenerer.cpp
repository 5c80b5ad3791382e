/*
 * Reads one "generer" option at a time from the argument list, in either spelling, "--force=5" or
 * "--force 5", and stores the checked value in TOptionsGenerer. A refusal comes back as a French
 * sentence for the user, and an empty result means the option was accepted. The index k is shared
 * with the caller: it moves only when the value is an argument of its own, and then rests on that
 * value. Numbers and shapes go through strict readers that refuse leftover text.
 */
#include "ArgumentsGenerer.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "Forme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::outil {

namespace {

// A whole number written in decimal digits only, within its type.
template <typename T>
std::optional<T> Nombre(std::string_view texte) {
    T valeur{};
    // from_chars would read a minus sign for a signed type, so the first character must be a
    // digit: "-3" stops here.
    if (texte.empty() || texte.front() < '0' || texte.front() > '9') {
        return std::nullopt;
    }
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // Reading must reach the end of the text: "4a" stops after the 4 and is refused. A number too
    // large for T sets erreur, as 18446744073709551616 does for a 64-bit seed.
    if (erreur != std::errc() || fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return valeur;
}

// "5x6": categories, then elements per category, within the shapes' bounds.
std::optional<TForme> LireForme(std::string_view texte) {
    // Only the first x separates: "5x6x7" leaves "6x7" as the second number, which Nombre refuses.
    const std::size_t x = texte.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto rubriques = Nombre<int>(texte.substr(0, x));
    const auto elements = Nombre<int>(texte.substr(x + 1));
    if (!rubriques || !elements) {
        return std::nullopt;
    }
    return TForme::Creer(*rubriques, *elements);
}

std::string NomsThemes() {
    std::string noms;
    for (const generateur::TTheme& theme : generateur::Themes()) {
        noms += (noms.empty() ? "" : ", ") + std::string(theme.Nom);
    }
    return noms;
}

}  // namespace

// A refused value leaves options unchanged, though k may already have moved. An option given twice
// keeps its last value.
std::optional<std::string> LireOptionGenerer(const std::vector<std::string>& arguments,
                                             std::size_t& k, TOptionsGenerer& options) {
    const std::string& argument = arguments[k];
    if (argument == "--liste-themes") {
        options.ListeThemes = true;
        return std::nullopt;
    }
    if (argument == "--remplacer") {
        options.Remplacer = true;
        return std::nullopt;
    }
    std::string nom = argument;
    std::string valeur;
    // The first "=" ends the name, so the value may hold others.
    if (const auto egal = argument.find('='); egal != std::string::npos) {
        nom = argument.substr(0, egal);
        valeur = argument.substr(egal + 1);
    } else if (nom == "--force" || nom == "--theme" || nom == "--graine" || nom == "--forme") {
        if (k + 1 >= arguments.size()) {
            return nom + " attend une valeur.";
        }
        valeur = arguments[++k];
    }
    if (nom == "--force") {
        const auto force = Nombre<int>(valeur);
        if (!force || *force < generateur::kForceMinimum || *force > generateur::kForceMaximum) {
            return "--force « " + valeur + " » : la force va de 1 à 7.";
        }
        options.Force = *force;
    } else if (nom == "--theme") {
        // Checked here because ExecuterGenerer dereferences the result of ThemeNomme without
        // testing it.
        if (generateur::ThemeNomme(valeur) == nullptr) {
            return "--theme « " + valeur + " » : thème inconnu ; les thèmes sont " + NomsThemes() +
                   ".";
        }
        options.Theme = valeur;
    } else if (nom == "--forme") {
        const auto forme = LireForme(valeur);
        if (!forme) {
            return "--forme « " + valeur +
                   " » : une forme s'écrit RUBRIQUESxÉLÉMENTS, de 3x3 à 6x8 (4x5 par défaut).";
        }
        options.Forme = *forme;
    } else if (nom == "--graine") {
        const auto graine = Nombre<std::uint64_t>(valeur);
        if (!graine) {
            return "--graine « " + valeur +
                   " » : un entier de 0 à 18446744073709551615 est attendu.";
        }
        options.Graine = *graine;
    } else {
        return "option inconnue « " + argument + " ».";
    }
    return std::nullopt;
}

}  // namespace amarovelis::outil
