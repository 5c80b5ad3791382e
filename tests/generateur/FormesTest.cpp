// The generator on shapes other than 4 x 5: what each theme gives each shape,
// and puzzles over seeds on three shapes, checked as the 4 x 5 ones are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Casse.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Forme.hpp"
#include "Verifications.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/FormesTheme.hpp"
#include "generateur/Generateur.hpp"
#include "generateur/Parallele.hpp"
#include "generateur/Themes.hpp"
#include "solveur/PhrasesCommentees.hpp"

namespace amarovelis::generateur {
namespace {

std::string NomForme(TForme forme) {
    return std::to_string(forme.Rubriques()) + " x " + std::to_string(forme.Elements());
}

// Lower case, accents of the repertoire's letters taken off: two names that
// read the same once typed without care must not both be in a theme.
std::string Replie(std::string_view utf8) {
    static constexpr std::string_view kAvec = "àâäçéèêëîïôöùûüÿœæ";
    static constexpr std::string_view kSans = "aaaceeeeiioouuuyoa";
    std::string octets = Utf8VersCp1252(utf8).value_or(std::string());
    const std::string avec = Utf8VersCp1252(kAvec).value_or(std::string());
    for (char& c : octets) {
        c = MinusculeCp1252(c);
        if (const std::size_t k = avec.find(c); k != std::string::npos) {
            c = kSans[k];
        }
    }
    return octets;
}

// The number a value of an ordered category starts with: "n° 14" is 14.
int Valeur(std::string_view nom) {
    const std::size_t debut = nom.find_first_of("0123456789");
    int valeur = 0;
    for (std::size_t k = debut; k < nom.size() && std::isdigit(static_cast<unsigned char>(nom[k]));
         ++k) {
        valeur = valeur * 10 + (nom[k] - '0');
    }
    return valeur;
}

TEST(FormesTheme, UnGrilleDeQuatreSurCinqPrendCeQuElleAToujoursPris) {
    for (const TTheme& theme : Themes()) {
        SCOPED_TRACE(std::string(theme.Nom));
        EXPECT_EQ(RubriquesDeForme(theme, kFormeGrd), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(OrdonneeDeForme(theme, kFormeGrd), theme.Ordonnee);
        EXPECT_EQ(EnonceDeForme(theme, kFormeGrd), theme.Enonce);
    }
}

// Every name of a theme differs from the others; each shape it gives keeps
// its ordered category with values rising by a regular step, a statement that
// fits, counts the elements and names no category the shape leaves out.
TEST(FormesTheme, ChaqueThemeSurChaqueForme) {
    for (const TTheme& theme : Themes()) {
        SCOPED_TRACE(std::string(theme.Nom));
        EXPECT_EQ(RubriquesDuTheme(theme), kRubriquesTheme);
        EXPECT_EQ(ElementsDuTheme(theme), kElementsTheme);
        std::set<std::string> noms;
        for (int r = 0; r < RubriquesDuTheme(theme); ++r) {
            for (int e = 0; e < ElementsDuTheme(theme); ++e) {
                noms.insert(Replie(theme.Elements[std::size_t(r)][std::size_t(e)]));
            }
        }
        EXPECT_EQ(noms.size(), std::size_t(RubriquesDuTheme(theme) * ElementsDuTheme(theme)));
        EXPECT_EQ(FormesDuTheme(theme).size(), 24U);

        for (const TForme forme : FormesDuTheme(theme)) {
            SCOPED_TRACE(NomForme(forme));
            const TDocGrille doc = DocumentDuTheme(theme, forme, 12, 3);
            ASSERT_TRUE(doc.Forme == forme);
            const std::string enonce = EnonceDeForme(theme, forme);
            const auto octets = Utf8VersCp1252(enonce);
            ASSERT_TRUE(octets);
            EXPECT_LE(octets->size(), TTexte<255>::capacite);
            EXPECT_EQ(doc.Enonce.str(), *octets);
            std::string nombre = solveur::NombreEnLettres(forme.Elements());
            nombre.front() = static_cast<char>(std::toupper(nombre.front()));
            EXPECT_TRUE(enonce.starts_with(nombre + " ")) << enonce;
            EXPECT_EQ(enonce.find('{'), std::string::npos) << enonce;

            const std::vector<int> prises = RubriquesDeForme(theme, forme);
            for (int t = 2; t <= RubriquesDuTheme(theme); ++t) {
                std::string nom(theme.Rubriques[std::size_t(t - 1)]);
                if (static_cast<unsigned char>(nom.front()) >= 0x80) {
                    continue;
                }
                nom.front() = static_cast<char>(std::tolower(nom.front()));
                const bool prise = std::find(prises.begin(), prises.end(), t) != prises.end();
                EXPECT_EQ(enonce.find(nom) != std::string::npos, prise) << nom << " : " << enonce;
            }

            int ordonnees = 0;
            for (int r = 1; r <= forme.Rubriques(); ++r) {
                EXPECT_FALSE(Rogner(doc.Rubrique(r)).empty());
                if (!EstOrdonnee(doc, r)) {
                    continue;
                }
                ++ordonnees;
                EXPECT_EQ(r, OrdonneeDeForme(theme, forme));
                const int pas = Valeur(doc.Element(r, 2).str()) - Valeur(doc.Element(r, 1).str());
                EXPECT_GT(pas, 0);
                for (int e = 2; e <= forme.Elements(); ++e) {
                    EXPECT_EQ(Valeur(doc.Element(r, e).str()) - Valeur(doc.Element(r, e - 1).str()),
                              pas)
                        << doc.Element(r, e).str();
                }
            }
            EXPECT_EQ(ordonnees, 1);
        }
    }
}

// Over seeds on three shapes, each theme and Force in turn: one solution,
// the one drawn; no clue that can go; sentences in the memos; solved to the
// end by the step finder, each step holding in the solution and certified,
// with the Force asked; the same seed, the same grid. Forces kept to those a
// shape gives within a second or so, so that the sanitizers' run stays short.
TEST(FormesGenerateur, ProprietesSurTroisFormes) {
    struct TCas {
        TForme Forme;
        std::vector<int> Forces;
    };
    const TCas cas[] = {
        {TForme(3, 4), {1, 2, 3, 4, 6}},
        {TForme(4, 4), {1, 2, 3, 4, 5, 6}},
        {TForme(5, 6), {1, 2}},
    };
    const auto themes = Themes();
    std::uint64_t graine = 100;
    for (const TCas& c : cas) {
        for (const int force : c.Forces) {
            ++graine;
            const TTheme& theme = themes[graine % themes.size()];
            SCOPED_TRACE(NomForme(c.Forme) + ", " + std::string(theme.Nom) + ", force " +
                         std::to_string(force) + ", graine " + std::to_string(graine));
            const std::optional<TGrilleGeneree> grille = Generer(theme, c.Forme, force, graine);
            ASSERT_TRUE(grille.has_value());
            ASSERT_TRUE(grille->Document.Forme == c.Forme);
            ASSERT_TRUE(grille->Solution.Forme == c.Forme);
            essais::VerifierGrille(*grille, theme, force, graine);
            const std::optional<TGrilleGeneree> encore = Generer(theme, c.Forme, force, graine);
            ASSERT_TRUE(encore.has_value());
            EXPECT_TRUE(encore->Document.Indices == grille->Document.Indices);
            EXPECT_TRUE(encore->Document.Elements == grille->Document.Elements);
            EXPECT_EQ(encore->Indices, grille->Indices);
            if (HasFailure()) {
                return;
            }
        }
    }
}

// Cancelled, the search gives nothing and stops: no Force 7 comes on 3 x 3
// grids, so only the flag ends it soon.
TEST(FormesGenerateur, AnnulationArreteLaRecherche) {
    TSuiviTirages suivi;
    suivi.Annule = true;
    EXPECT_FALSE(Generer(Themes()[0], TForme(3, 3), 7, 1, &suivi).has_value());
    EXPECT_EQ(suivi.Essais.load(), 0);

    TSuiviTirages enCours;
    std::uint64_t appels = 0;
    const auto resultat = PremierTirageAnnulable<int>(
        [&](std::uint64_t, const TInutile& inutile) {
            if (++appels == 3) {
                enCours.Annule = true;
            }
            EXPECT_EQ(inutile(), appels >= 3);
            return TTirage<int>{1, std::nullopt};
        },
        1, &enCours);
    EXPECT_FALSE(resultat.has_value());
    EXPECT_EQ(appels, 3U);
    EXPECT_EQ(enCours.Essais.load(), 3);
}

// A Force out of reach ends once the draws allowed are spent, with a French
// reason; a bound counted in draws, so the same on every machine.
TEST(FormesGenerateur, ForceHorsDePorteeFinit) {
    std::uint64_t appels = 0;
    const auto resultat = PremierTirageAnnulable<int>(
        [&](std::uint64_t, const TInutile&) {
            ++appels;
            return TTirage<int>{1, std::nullopt};
        },
        2, nullptr, 50);
    EXPECT_FALSE(resultat.has_value());
    EXPECT_EQ(appels, 50U);
    EXPECT_NE(MessageSansGrille(TForme(3, 3), 7).find("force 7"), std::string::npos);
}

}  // namespace
}  // namespace amarovelis::generateur
