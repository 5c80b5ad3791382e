// The built-in themes fit the grid record and read as the design dialog
// would store them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "Casse.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "generateur/DocumentTheme.hpp"
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {
namespace {

// A text stored whole: it converts and the record's slot keeps every byte.
template <typename Champ>
void AttendreEntier(const Champ& champ, std::string_view utf8) {
    const auto octets = Utf8VersCp1252(utf8);
    // In a helper, ASSERT leaves only the helper: it keeps the lines below from dereferencing an
    // empty optional, while the calling test goes on.
    ASSERT_TRUE(octets) << utf8;
    // Length counts converted bytes: an "é" takes two in UTF-8 but one here.
    EXPECT_LE(octets->size(), Champ::capacite) << utf8;
    EXPECT_EQ(champ.str(), *octets) << utf8;
}

TEST(Themes, AuMoinsSixThemesDeNomsDistincts) {
    std::set<std::string_view> noms;
    for (const TTheme& theme : Themes()) {
        noms.insert(theme.Nom);
        // Compares addresses, so the lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(ThemeNomme(theme.Nom), &theme);
        for (const char c : theme.Nom) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << theme.Nom;
        }
    }
    EXPECT_GE(noms.size(), 6U);
    EXPECT_EQ(noms.size(), Themes().size());
    EXPECT_EQ(ThemeNomme("inconnu"), nullptr);
}

TEST(Themes, ChaqueGrilleTientDansLEnregistrement) {
    // The largest 64-bit seed has twenty decimal digits, so a title that spells its seed is tried
    // at its longest.
    const std::uint64_t graine = std::numeric_limits<std::uint64_t>::max();
    for (const TTheme& theme : Themes()) {
        SCOPED_TRACE(std::string(theme.Nom));
        const TDocGrille doc = DocumentDuTheme(theme, graine, 7);
        AttendreEntier(doc.Titre, TitreGenere(theme, graine));
        AttendreEntier(doc.Enonce, theme.Enonce);
        EXPECT_EQ(doc.Force, "7");
        std::set<std::string> elements;
        for (int r = 1; r <= kNombreRubriques; ++r) {
            // The document numbers categories and elements from 1, the theme's arrays from 0.
            const auto k = static_cast<std::size_t>(r - 1);
            const bool ordonnee = r == theme.Ordonnee;
            // The ordered category is stored with " >" after its name, and only that one may be
            // reported as ordered.
            AttendreEntier(doc.Rubrique(r),
                           std::string(theme.Rubriques[k]) + (ordonnee ? " >" : ""));
            EXPECT_EQ(EstOrdonnee(doc, r), ordonnee);
            for (int e = 1; e <= kNombreElements; ++e) {
                AttendreEntier(doc.Element(r, e), theme.Elements[k][std::size_t(e - 1)]);
                EXPECT_FALSE(Rogner(doc.Element(r, e)).empty());
                // Trimmed and put in lower case, so that names differing only by case or outer
                // blanks count as one.
                std::string nom(Rogner(doc.Element(r, e)));
                for (char& c : nom) {
                    c = MinusculeCp1252(c);
                }
                // One set serves all four categories: a name used twice, even in two different
                // categories, would leave 19 instead of 4 x 5 = 20.
                elements.insert(nom);
            }
        }
        // The board and the sentences name an element alone.
        EXPECT_EQ(elements.size(), 20U);
        // A new document starts unplayed, with no move recorded and its first cell blank.
        EXPECT_EQ(doc.NombreCoups(), 0);
        EXPECT_EQ(doc.Case({1, 1, 1}), kBlanc);
    }
}

}  // namespace
}  // namespace amarovelis::generateur
