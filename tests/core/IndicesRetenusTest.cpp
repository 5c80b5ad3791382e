// The clues the solver reasons on: the notebook's ticked clues, each with its
// number in the notebook, unreadable lines and unticked clues left out.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "indices/Carnet.hpp"
#include "indices/LigneJeu.hpp"
#include "indices/Retenus.hpp"

namespace amarovelis {
namespace {

indices::TIndiceGrille Indice(std::string_view ligne) {
    return std::get<indices::TIndiceGrille>(indices::LireLigneJeu(ligne));
}

TEST(IndicesRetenus, CochesSeulsAvecLeurNumeroDansLeCarnet) {
    const TDocGrille doc = essais::NouvelleGrille();
    const std::string lignes[] = {"vraifaux\t1.1\tO\t2.1", "oubien\t1.4\t2.4\t3.4",
                                  "vraifaux\t2.2\tN\t3.5"};
    // Line 2 cannot be read: it keeps its number, the clues after it theirs.
    const std::string texte = std::string(indices::kEnteteCarnet) + "\ngrille\tEssai\t" +
                              indices::SommeConception(doc) + "\n" + lignes[0] +
                              "\tphrase\nvraifaux\t9.9\n" + lignes[1] + "\tphrase\n" + lignes[2] +
                              "\tphrase\n";
    indices::TCarnet carnet = indices::TCarnet::Lire(texte, doc);
    ASSERT_FALSE(carnet.Etranger());
    ASSERT_EQ(carnet.Entrees().size(), 4u);
    ASSERT_TRUE(carnet.Cocher(3, false));

    const indices::TIndicesRetenus retenus = indices::IndicesRetenus(carnet);
    EXPECT_EQ(retenus.Numeros, (std::vector<int>{1, 4}));
    ASSERT_EQ(retenus.Indices.size(), 2u);
    EXPECT_EQ(retenus.Indices[0], Indice(lignes[0]));
    EXPECT_EQ(retenus.Indices[1], Indice(lignes[2]));
}

// A clue written again, or with its interchangeable elements the other way
// round, is read once, under the number of its first ticked line; a clue
// whose order means something is another clue.
TEST(IndicesRetenus, UnIndiceRepeteEstLuUneFois) {
    const TDocGrille doc = essais::NouvelleGrille();
    const struct {
        const char* Nom;
        std::vector<std::string> Lignes;
        std::vector<int> Numeros;
    } cas[] = {
        {"la même ligne", {"vraifaux\t1.1\tO\t2.1", "vraifaux\t1.1\tO\t2.1"}, {1}},
        {"est, dans l'autre sens", {"vraifaux\t1.1\tO\t2.1", "vraifaux\t2.1\tO\t1.1"}, {1}},
        {"n'est pas, dans l'autre sens", {"vraifaux\t1.2\tN\t3.1", "vraifaux\t3.1\tN\t1.2"}, {1}},
        {"plus petit n'est pas plus petit dans l'autre sens",
         {"vraifaux\t1.2\t<\t4.1", "vraifaux\t4.1\t<\t1.2"},
         {1, 2}},
        {"ou bien, ses deux termes échangés",
         {"oubien\t1.4\t2.4\t3.4", "oubien\t1.4\t3.4\t2.4"},
         {1}},
        {"un écart sans sens, ses éléments échangés",
         {"ecart\t2\t4\t1.1\t2.2\tinconnu", "ecart\t2\t4\t2.2\t1.1\tinconnu"},
         {1}},
        {"un écart de sens connu, ses éléments échangés",
         {"ecart\t2\t4\t1.1\t2.2\tpetit", "ecart\t2\t4\t2.2\t1.1\tpetit"},
         {1, 2}},
        {"entre deux autres",
         {"vraifaux\t1.1\tO\t2.1", "oubien\t1.4\t2.4\t3.4", "vraifaux\t2.1\tO\t1.1",
          "chrono\t4\t1.1\t?\t2.2\t?\t3.3", "chrono\t4\t1.1\t?\t2.2\t?\t3.3"},
         {1, 2, 4}},
    };
    for (const auto& c : cas) {
        std::string texte = std::string(indices::kEnteteCarnet) + "\ngrille\tEssai\t" +
                            indices::SommeConception(doc) + "\n";
        for (const std::string& ligne : c.Lignes) {
            texte += ligne + "\tphrase\n";
        }
        const indices::TIndicesRetenus retenus =
            indices::IndicesRetenus(indices::TCarnet::Lire(texte, doc));
        EXPECT_EQ(retenus.Numeros, c.Numeros) << c.Nom;
        ASSERT_EQ(retenus.Indices.size(), c.Numeros.size()) << c.Nom;
        for (std::size_t k = 0; k < c.Numeros.size(); ++k) {
            EXPECT_EQ(retenus.Indices[k],
                      Indice(c.Lignes[static_cast<std::size_t>(c.Numeros[k] - 1)]))
                << c.Nom;
        }
    }

    // An unticked line does not stand for the ticked one after it.
    const std::string texte = std::string(indices::kEnteteCarnet) + "\ngrille\tEssai\t" +
                              indices::SommeConception(doc) +
                              "\nvraifaux\t1.1\tO\t2.1\tphrase\nvraifaux\t2.1\tO\t1.1\tphrase\n";
    indices::TCarnet carnet = indices::TCarnet::Lire(texte, doc);
    ASSERT_TRUE(carnet.Cocher(1, false));
    EXPECT_EQ(indices::IndicesRetenus(carnet).Numeros, (std::vector<int>{2}));
}

}  // namespace
}  // namespace amarovelis
