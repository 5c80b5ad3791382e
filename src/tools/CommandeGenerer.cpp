// "generer": a new puzzle from the generator, written as "&Nouveau" writes a
// grid, with its clues in the notebook beside it.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "Bornes.hpp"
#include "Commandes.hpp"
#include "ErreurSysteme.hpp"
#include "Partie.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::outil {

namespace {

// Without --force, the design dialog's own default.
constexpr int kForceParDefaut = 4;

std::uint64_t GraineAuHasard() {
    std::random_device source;
    const auto haut = static_cast<std::uint64_t>(source());
    return (haut << 32) ^ static_cast<std::uint64_t>(source());
}

// Without --theme, the seed chooses it, so that the seed alone finds the
// puzzle again.
const generateur::TTheme& ThemeDeLaGraine(std::uint64_t graine) {
    generateur::THasard hasard(graine);
    const auto themes = generateur::Themes();
    return themes[static_cast<std::size_t>(hasard.Sous(themes.size()))];
}

}  // namespace

int ExecuterListeThemes() {
    for (const generateur::TTheme& theme : generateur::Themes()) {
        std::cout << theme.Nom << " : " << theme.Titre << " (";
        for (std::size_t r = 0; r < theme.Rubriques.size(); ++r) {
            const bool ordonnee = static_cast<int>(r) + 1 == theme.Ordonnee;
            std::cout << (r == 0 ? "" : ", ") << theme.Rubriques[r] << (ordonnee ? " >" : "");
        }
        std::cout << ")\n";
    }
    return kReussite;
}

int ExecuterGenerer(const TOptionsGenerer& options, const std::string& sortie) {
    if (const auto refus = RefusNomSortie(sortie)) {
        SignalerErreur(*refus + " Rien n'a été écrit.");
        return kEchec;
    }
    const std::uint64_t graine = options.Graine ? *options.Graine : GraineAuHasard();
    if (!options.Graine) {
        std::cout << "Graine tirée au hasard : " << graine << "\n";
    }
    const generateur::TTheme& theme =
        options.Theme.empty() ? ThemeDeLaGraine(graine) : *generateur::ThemeNomme(options.Theme);
    const int force = options.Force.value_or(kForceParDefaut);
    try {
        const generateur::TGrilleGeneree grille = generateur::Generer(theme, force, graine);
        TPartie partie;
        partie.Creer(grille.Document, sortie);
        for (const indices::TIndiceGrille& indice : grille.Indices) {
            partie.RetenirIndice(indice);
        }
        partie.Enregistrer();
        std::cout << "« " << generateur::TitreGenere(theme, graine) << " » : thème " << theme.Nom
                  << ", force " << force << ", graine " << graine << ", " << grille.Indices.size()
                  << " indices.\n"
                  << "Grille enregistrée dans « " << partie.NomFichier() << " ».\n";
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace amarovelis::outil
