// The summary table under the board: the partners of the O of Z1 to Z3.
#include <gtest/gtest.h>

#include <vector>

#include "Aides.hpp"
#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "Solution.hpp"

namespace amarovelis {
namespace {

TEST(Solution, PartenairesDesOuiDeZ1AZ3) {
    TDocGrille doc = essais::NouvelleGrille();
    essais::PoserMarques(doc, "225O 113O 333O 411O 522O 655O 124N");
    const std::vector<TEntreeSolution> attendu = {
        {1, 2,
         "Z\xE8"
         "bre"},         // Z1 (1, 3): Alice with element 3 of category 2
        {2, 3, "Noir"},  // Z2 (2, 5): Bruno with element 5 of category 3
        {3, 4, "8"},     // Z3 (3, 3)
    };
    EXPECT_EQ(EntreesSolution(doc), attendu);
}

TEST(Solution, UnOuiDevenuNonNeFigurePlus) {
    TDocGrille doc = essais::NouvelleGrille();
    // Z6 (5, 3) N carries over to Z2 (2, 5), which held an O.
    essais::PoserMarques(doc, "123O 653N 225O");
    ASSERT_EQ(EntreesSolution(doc).size(), 2u);
    TMarqueur(doc, essais::Regles("C")).Non({5, 5, 5});
    ASSERT_EQ(doc.Case({2, 2, 5}), kNon);
    const std::vector<TEntreeSolution> attendu = {{2, 2,
                                                   "Z\xE8"
                                                   "bre"}};
    EXPECT_EQ(EntreesSolution(doc), attendu);
}

TEST(Solution, VideSansGrille) {
    EXPECT_TRUE(EntreesSolution(TDocGrille{}).empty());
}

}  // namespace
}  // namespace amarovelis
