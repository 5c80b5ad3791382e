// The clues the solver reasons on: the notebook's ticked clues, each with its
// number in the notebook, unreadable lines and unticked clues left out.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace amarovelis
