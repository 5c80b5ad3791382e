// "generer": a new puzzle from the generator, written as "&Nouveau" writes a
// grid, with its clues in its notebook: beside a ".GRD", inside a ".grille".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Bornes.hpp"
#include "Commandes.hpp"
#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "FichierGrille.hpp"
#include "Forme.hpp"
#include "Partie.hpp"
#include "SortieStandard.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/FormesTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Hasard.hpp"
#include "generateur/Themes.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis::outil {

namespace {

// Without --force, the design dialog's own default.
constexpr int kForceParDefaut = 4;

// Without --theme, the seed chooses it, so that the seed alone finds the
// puzzle again.
const generateur::TTheme& ThemeDeLaGraine(std::uint64_t graine) {
    generateur::THasard hasard(graine);
    const auto themes = generateur::Themes();
    return themes[static_cast<std::size_t>(hasard.Sous(themes.size()))];
}

// Why the grid or its notebook cannot be written, checked before anything is:
// either is replaced only when asked, and only a regular file at that.
std::optional<std::string> RefusCibles(const std::string& grille, bool remplacer) {
    std::vector<std::string> cibles{grille};
    if (FormatSelonNom(grille) == TFormatGrille::Grd) {
        cibles.push_back(indices::NomCarnet(grille));
    }
    for (const std::string& nom : cibles) {
        if (auto refus = RefusNature(nom)) {
            return refus;
        }
        std::error_code erreur;
        if (!remplacer && std::filesystem::exists(nom, erreur)) {
            return "« " + nom + " » existe déjà ; --remplacer le remplace.";
        }
    }
    return std::nullopt;
}

// Why that theme cannot give that shape into that file, checked before the
// draws, which can take a while on a large grid.
std::optional<std::string> RefusForme(const generateur::TTheme& theme, TForme forme,
                                      const std::string& grille) {
    if (!generateur::ThemeOffre(theme, forme)) {
        return "Le thème " + std::string(theme.Nom) + " donne les grilles " +
               generateur::FormesEnClair(theme) + " ; pas " + std::to_string(forme.Rubriques()) +
               " rubriques de " + std::to_string(forme.Elements()) + " éléments.";
    }
    if (forme != kFormeGrd && FormatSelonNom(grille) == TFormatGrille::Grd) {
        return "« " + grille + " » : " + MessageFormeGrd(forme);
    }
    return std::nullopt;
}

}  // namespace

int ExecuterListeThemes() {
    std::string texte;
    for (const generateur::TTheme& theme : generateur::Themes()) {
        texte += std::string(theme.Nom) + " : " + std::string(theme.Titre) + " (";
        for (std::size_t r = 0; r < static_cast<std::size_t>(kFormeGrd.Rubriques()); ++r) {
            const bool ordonnee = static_cast<int>(r) + 1 == theme.Ordonnee;
            texte +=
                (r == 0 ? "" : ", ") + std::string(theme.Rubriques[r]) + (ordonnee ? " >" : "");
        }
        texte += ")";
        // The categories past the fourth, then the shapes.
        for (int r = 5; r <= generateur::RubriquesDuTheme(theme); ++r) {
            texte += (r == 5 ? " + " : ", ") +
                     std::string(theme.Rubriques[static_cast<std::size_t>(r - 1)]);
        }
        texte += " ; grilles " + generateur::FormesEnClair(theme) + "\n";
    }
    try {
        Afficher(texte);
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

int ExecuterGenerer(const TOptionsGenerer& options, const std::string& sortie) {
    const std::string grille = AvecSuffixe(sortie, FormatSelonNom(sortie));
    for (const auto& refus : {RefusNomSortie(sortie), RefusCibles(grille, options.Remplacer)}) {
        if (refus) {
            SignalerErreur(*refus + " Rien n'a été écrit.");
            return kEchec;
        }
    }
    const std::uint64_t graine = options.Graine ? *options.Graine : generateur::TirerGraine();
    const generateur::TTheme& theme =
        options.Theme.empty() ? ThemeDeLaGraine(graine) : *generateur::ThemeNomme(options.Theme);
    const int force = options.Force.value_or(kForceParDefaut);
    const TForme forme = options.Forme.value_or(kFormeGrd);
    if (auto refus = RefusForme(theme, forme, grille)) {
        SignalerErreur(*refus + " Rien n'a été écrit.");
        return kEchec;
    }
    try {
        // A seed drawn and not shown would be lost: shown first, or nothing
        // is written.
        if (!options.Graine) {
            Afficher("Graine tirée au hasard : " + std::to_string(graine) + "\n");
        }
        const std::optional<generateur::TGrilleGeneree> generee =
            generateur::Generer(theme, forme, force, graine);
        if (!generee) {
            SignalerErreur(generateur::MessageSansGrille(forme, force) + " Rien n'a été écrit.");
            return kEchec;
        }
        TPartie partie(generee->Document, grille);
        for (const indices::TIndiceGrille& indice : generee->Indices) {
            partie.RetenirIndice(indice);
        }
        partie.Enregistrer();
        Afficher("« " + generateur::TitreGenere(theme, graine) + " » : thème " +
                 std::string(theme.Nom) + ", force " + std::to_string(force) + ", graine " +
                 std::to_string(graine) + ", " + std::to_string(generee->Indices.size()) +
                 " indices.\nGrille enregistrée dans « " + partie.NomFichier() + " ».\n");
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace amarovelis::outil
