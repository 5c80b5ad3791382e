#include "GrillesDeDepart.hpp"

#include <array>
#include <cassert>

#include "Partie.hpp"
#include "PartieGeneree.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis {

namespace {

// Three themes, three Forces; each seed chosen among the first forty for
// the quickest puzzle of its Force, since the window waits for them.
constexpr std::array<TGrilleDeDepart, 3> kGrilles = {{
    {"zoo", 2, 24},
    {"voyages", 4, 13},
    {"patisserie", 6, 7},
}};

const generateur::TTheme& Theme(const TGrilleDeDepart& grille) {
    const generateur::TTheme* theme = generateur::ThemeNomme(grille.Theme);
    assert(theme);
    return *theme;
}

}  // namespace

std::span<const TGrilleDeDepart> GrillesDeDepart() {
    return kGrilles;
}

std::string NomGrilleDeDepart(const TGrilleDeDepart& grille) {
    return generateur::TitreGenere(Theme(grille), grille.Graine) + " - Force " +
           std::to_string(grille.Force) + ".GRD";
}

void CreerGrillesDeDepart(const std::string& dossier) {
    for (const TGrilleDeDepart& grille : kGrilles) {
        TPartie partie;
        CreerPartieGeneree(partie, generateur::Generer(Theme(grille), grille.Force, grille.Graine),
                           dossier + NomGrilleDeDepart(grille));
    }
}

}  // namespace amarovelis
