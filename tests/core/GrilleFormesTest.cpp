// The document on every shape: its rules, journal, replay, contradictions,
// summary table, pair addressing and ".grille" file, read against what the
// marks mean rather than against the code's own tables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "Contradictions.hpp"
#include "DocGrille.hpp"
#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "FichierGrille.hpp"
#include "FormesEssais.hpp"
#include "GrilleDocument.hpp"
#include "GrilleJson.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "Solution.hpp"
#include "Zones.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis {
namespace {

using essais::kFormesEssai;
using essais::NomForme;

// A grid of the shape as "&Nouveau" leaves it: names "R2E3", blank cells.
TDocGrille GrilleDeForme(TForme forme) {
    return essais::GrilleOrdonnee(forme);
}

// The two elements may be given in either order of category: the tests below also pass the higher
// category first, and the same cell must answer.
TMarque CaseDesElements(const TDocGrille& doc, int a, int ea, int b, int eb) {
    return doc.Case(CelluleDePaire(doc.Forme, {a, ea, b, eb}));
}

// Counting over all the zones catches marks that land outside the line or column a test is looking
// at.
int CasesMarquees(const TDocGrille& doc) {
    int marquees = 0;
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        for (int l = 1; l <= doc.NombreElements(); ++l) {
            for (int c = 1; c <= doc.NombreElements(); ++c) {
                marquees += doc.Case({z, l, c}) != kBlanc ? 1 : 0;
            }
        }
    }
    return marquees;
}

// Only rule "A" is on. With n = 5 and the target in column 5, N goes in columns 2, 3 and 4 without
// any rule, then in column 1 through the command; column 5 is then the only blank left and becomes
// O.
TEST(GrilleFormes, UnOuiQuandIlResteUneCaseApresNMoinsUnNon) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        // Two opposite places of the grid, the end of the very first line and column 2 of the very
        // last one, so that a loop bound fixed for 4 x 5 would miss one of them on another shape.
        for (const TCellule fin : {TCellule{1, 1, n}, TCellule{NombreZones(forme), n, 2}}) {
            TDocGrille doc = GrilleDeForme(forme);
            TMarqueur marqueur(doc, essais::Regles("A"));
            // Every cell of the line but one, the last N placed through the
            // command so that the rule runs.
            for (int i = 1; i <= n; ++i) {
                const TCellule cellule{fin.Zone, fin.Ligne, i};
                if (cellule != fin && i != (fin.Colonne == 1 ? 2 : 1)) {
                    marqueur.PlacerMarque(kNon, cellule);
                }
            }
            // Two cells of the line are still blank at this point, so nothing may have been
            // deduced yet.
            EXPECT_EQ(doc.Case(fin), kBlanc) << NomForme(forme);
            marqueur.Non({fin.Zone, fin.Ligne, fin.Colonne == 1 ? 2 : 1});
            EXPECT_EQ(doc.Case(fin), kOui) << NomForme(forme) << " " << NomZone(forme, fin.Zone);
            // The n - 1 N and the O, nothing more: the deduced O does not cross out its column,
            // since rule "B" is off.
            EXPECT_EQ(CasesMarquees(doc), n) << NomForme(forme);
        }
    }
}

TEST(GrilleFormes, UnOuiBarreSaLigneEtSaColonne) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        TDocGrille doc = GrilleDeForme(forme);
        // The last zone and the last line, with a column that differs from the line number, so
        // that swapping the two would be noticed.
        const TCellule o{NombreZones(forme), n, n - 1};
        TMarqueur(doc, essais::Regles("B")).Oui(o);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(doc.Case({o.Zone, o.Ligne, i}), i == o.Colonne ? kOui : kNon)
                << NomForme(forme);
            EXPECT_EQ(doc.Case({o.Zone, i, o.Colonne}), i == o.Ligne ? kOui : kNon)
                << NomForme(forme);
        }
        // The line and the column have n cells each and share the O: for n = 5 that is 5 + 5 - 1 =
        // 9.
        EXPECT_EQ(CasesMarquees(doc), 2 * n - 1) << NomForme(forme);
        // As many moves as marks: each cell is journalled once, with none written twice where the
        // line and the column meet.
        EXPECT_EQ(doc.NombreCoups(), 2 * n - 1) << NomForme(forme);
    }
}

// After the related-zones rule, an O between x and y leaves x and y the same
// "N" in every third category: the rule's meaning, on random boards.
TEST(GrilleFormes, LesNonDesZonesEnRapportSuiventChaqueOui) {
    // A fixed seed, so that a failing board comes back at the next run.
    std::mt19937 alea(7);
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        for (int essai = 0; essai < 20; ++essai) {
            TDocGrille doc = GrilleDeForme(forme);
            TMarqueur marqueur(doc, essais::Regles("C"));
            std::uniform_int_distribution<int> zone(1, NombreZones(forme));
            std::uniform_int_distribution<int> rang(1, n);
            for (int k = 0; k < 3 * n; ++k) {
                // These N are put down without running any rule, which leaves the carrying over
                // entirely to the O that follows. The same cell may be drawn twice. Inside braces
                // the three draws are made from left to right, so the seed always gives the same
                // cell.
                marqueur.PlacerMarque(kNon, {zone(alea), rang(alea), rang(alea)});
            }
            marqueur.Oui({zone(alea), rang(alea), rang(alea)});
            for (int z = 1; z <= NombreZones(forme); ++z) {
                for (int l = 1; l <= n; ++l) {
                    for (int c = 1; c <= n; ++c) {
                        // The whole grid is searched instead of reading the drawn cell alone, so
                        // the property is checked for each O that is there.
                        if (doc.Case({z, l, c}) != kOui) {
                            continue;
                        }
                        // Turns the cell back into its two elements: element a of category A and
                        // element b of category B.
                        const TPaireElements o = PaireDeCellule(forme, {z, l, c});
                        for (int t = 1; t <= forme.Rubriques(); ++t) {
                            // Only a third category can be compared, since A and B are the two
                            // that the O itself links.
                            if (t == o.A || t == o.B) {
                                continue;
                            }
                            for (int e = 1; e <= n; ++e) {
                                // Equality of two yes-or-no answers: both cells are N or neither
                                // is. What a cell holds when it is not N does not matter here.
                                EXPECT_EQ(CaseDesElements(doc, o.A, o.a, t, e) == kNon,
                                          CaseDesElements(doc, o.B, o.b, t, e) == kNon)
                                    << NomForme(forme) << " O en " << NomZone(forme, z) << " " << l
                                    << " " << c << ", rubrique " << t << " élément " << e;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(GrilleFormes, LeJournalSeRejoueEtSAnnuleSurChaqueForme) {
    std::mt19937 alea(11);
    for (const TForme forme : kFormesEssai) {
        TDocGrille doc = GrilleDeForme(forme);
        TMarqueur marqueur(doc, essais::Regles("ABC"));
        std::uniform_int_distribution<int> zone(1, NombreZones(forme));
        std::uniform_int_distribution<int> rang(1, forme.Elements());
        for (int k = 0; k < 40; ++k) {
            const TCellule cellule{zone(alea), rang(alea), rang(alea)};
            // O at k = 0, 7, 14, 21, 28 and 35, N for the other 34 moves. With the three rules on,
            // the journal also holds deduced marks, which the replay has to restore as well.
            k % 7 == 0 ? marqueur.Oui(cellule) : marqueur.Non(cellule);
        }
        // A copy, because the replay below rebuilds the cells in the document itself.
        const TDocGrille joue = doc;
        RejouerJournal(doc);
        EXPECT_EQ(doc.Cases, joue.Cases) << NomForme(forme);
        EXPECT_EQ(doc.IndexJournal, joue.IndexJournal) << NomForme(forme);
        // Comes last, as it takes away the journal that the replay needs.
        EffacerCoups(doc);
        EXPECT_EQ(CasesMarquees(doc), 0) << NomForme(forme);
    }
}

TEST(GrilleFormes, UnCoupGardeCinqCaracteresJusquALaZoneQuinze) {
    // Six categories make 6 x 5 / 2 = 15 pairs, hence fifteen zones, the most of the shapes used
    // here.
    const TForme forme(6, 8);
    const TCoup coup{kBlanc, kOui, {15, 8, 7}};
    EXPECT_EQ(EncoderCoup(coup), "BOF87");
    EXPECT_EQ(DecoderCoup("BOF87", forme), coup);
    EXPECT_EQ(DecoderCoup("BOA11", forme)->Cellule, (TCellule{10, 1, 1}));
    // Out of the shape, or a letter where a 4 x 5 move has digits only.
    EXPECT_FALSE(DecoderCoup("BOG11", forme));
    EXPECT_FALSE(DecoderCoup("BO191", forme));
    EXPECT_FALSE(DecoderCoup("BOA11"));
    EXPECT_FALSE(DecoderCoup("BO716"));
    // Three categories have only three zones, so 7 is refused here; the next line changes the zone
    // alone to 3 and passes, column 6 being allowed with 8 elements.
    EXPECT_FALSE(DecoderCoup("BO716", TForme(3, 8)));
    EXPECT_TRUE(DecoderCoup("BO316", TForme(3, 8)));
}

TEST(GrilleFormes, NomsDesZones) {
    EXPECT_EQ(NomZone(TForme(6, 8), 15), "Z15");
    EXPECT_EQ(NumeroZone(TForme(6, 8), "Z15"), 15);
    EXPECT_EQ(NumeroZone(TForme(5, 6), "Z7"), 7);
    // Three categories give three zones; a number past the last one gets "HZ" instead of a "Z4"
    // that could be taken for a real zone.
    EXPECT_EQ(NomZone(TForme(3, 4), 4), "HZ");
    // Zero is the answer for no zone. The reading is strict: a leading zero, a missing digit, a
    // small z or a trailing letter is refused, as is a number outside the shape.
    for (const char* nom : {"Z4", "Z0", "Z01", "Z", "z1", "Z1a", "Z100"}) {
        EXPECT_EQ(NumeroZone(TForme(3, 4), nom), 0) << nom;
    }
    EXPECT_EQ(NumeroZone(TForme(3, 4), "Z3"), 3);
}

TEST(GrilleFormes, ContradictionsDUneLigne) {
    for (const TForme forme : kFormesEssai) {
        const int n = forme.Elements();
        TDocGrille doc = GrilleDeForme(forme);
        // Without rules, since a rule such as the crossing out of a line would add marks of its
        // own and change the list of contradictions.
        TMarqueur marqueur(doc, TRegles{});
        const int z = NombreZones(forme);
        for (int i = 1; i <= n; ++i) {
            marqueur.PlacerMarque(kNon, {z, 2, i});
        }
        marqueur.PlacerMarque(kOui, {1, 1, 1});
        marqueur.PlacerMarque(kOui, {1, 1, n});
        const auto contradictions = ChercherContradictions(doc);
        ASSERT_EQ(contradictions.size(), 2U) << NomForme(forme);
        EXPECT_EQ(contradictions[0].Genre, TGenreContradiction::DeuxOui);
        EXPECT_EQ(contradictions[0].Explication,
                  "R1E1 ne peut pas aller à la fois avec R2E1 et avec R2E" + std::to_string(n));
        // The kind keeps this name on every shape; the cells reported are the whole line, so n of
        // them and not always five.
        EXPECT_EQ(contradictions[1].Genre, TGenreContradiction::CinqNon);
        EXPECT_EQ(contradictions[1].Cellules.size(), static_cast<std::size_t>(n));
    }
}

TEST(GrilleFormes, ContradictionEntreTroisRubriques) {
    for (const TForme forme : kFormesEssai) {
        TDocGrille doc = GrilleDeForme(forme);
        const int k = forme.Rubriques();
        const int n = forme.Elements();
        TMarqueur marqueur(doc, TRegles{});
        // The last element of category 1 goes with those of k and k - 1,
        // which are said not to go together.
        marqueur.PlacerMarque(kOui, CelluleDePaire(forme, {1, n, k, n}));
        marqueur.PlacerMarque(kOui, CelluleDePaire(forme, {1, n, k - 1, 1}));
        // The higher category is given first on purpose. On 4 x 5 the three marks read 1.5 with
        // 4.5, 1.5 with 3.1, and 4.5 not with 3.1.
        marqueur.PlacerMarque(kNon, CelluleDePaire(forme, {k, n, k - 1, 1}));
        const auto contradictions = ChercherContradictions(doc);
        // One contradiction for the three cells, not one for each cell it could be seen from.
        ASSERT_EQ(contradictions.size(), 1U) << NomForme(forme);
        EXPECT_EQ(contradictions[0].Genre, TGenreContradiction::OuiContredit);
        EXPECT_EQ(contradictions[0].Cellules.size(), 3U);
    }
}

TEST(GrilleFormes, TableauDesPartenairesEtPairesParNoms) {
    for (const TForme forme : kFormesEssai) {
        TDocGrille doc = GrilleDeForme(forme);
        const int k = forme.Rubriques();
        const int n = forme.Elements();
        std::vector<TCellule> marquees;
        // The names are turned into a cell by the function, and the marking is left to the
        // callback, which also notes the cells. The name of the higher category comes first, so
        // the order must not matter.
        PlacerParNoms(doc, "R" + std::to_string(k) + "E2", "R1E" + std::to_string(n), kOui,
                      [&](const TCellule& cellule, TMarque marque) {
                          marquees.push_back(cellule);
                          doc.Case(cellule) = marque;
                      });
        ASSERT_EQ(marquees.size(), 1U) << NomForme(forme);
        EXPECT_EQ(marquees[0], (TCellule{k - 1, n, 2})) << NomForme(forme);
        const std::vector<TEntreeSolution> entrees = EntreesSolution(doc);
        ASSERT_EQ(entrees.size(), 1U) << NomForme(forme);
        // The summary has a row for each element of category 1: row n, category k, and the name of
        // the partner found there.
        EXPECT_EQ(entrees[0], (TEntreeSolution{n, k, "R" + std::to_string(k) + "E2"}))
            << NomForme(forme);
    }
}

// Every shape to a ".grille" and back, marks replayed; only 4 x 5 goes to a
// record, and every shape opens.
TEST(GrilleFormes, FichierGrilleDeChaqueForme) {
    essais::TDossierTemporaire dossier;
    std::mt19937 alea(3);
    for (const TForme forme : kFormesEssai) {
        TDocGrille doc = GrilleDeForme(forme);
        TMarqueur marqueur(doc, essais::Regles("ABC"));
        std::uniform_int_distribution<int> zone(1, NombreZones(forme));
        std::uniform_int_distribution<int> rang(1, forme.Elements());
        for (int k = 0; k < 12; ++k) {
            marqueur.Non({zone(alea), rang(alea), rang(alea)});
        }
        const indices::TCarnet carnet = indices::TCarnet::Lire("", doc);
        const std::string texte = EcrireGrilleJson(DepuisDocument(doc, carnet, ""));
        const TGrilleJson lue = LireGrilleJson(texte);
        // Starts as 6 x 8 so that a shape or names left over from the earlier document would
        // differ from the grid expected.
        TDocGrille relu = GrilleDeForme(TForme(6, 8));
        VersDocument(lue, relu);
        // The cells are rebuilt from the journal, so this must come after VersDocument and before
        // the comparison.
        RejouerJournal(relu);
        EXPECT_EQ(relu.Forme, forme);
        EXPECT_EQ(relu.Cases, doc.Cases) << NomForme(forme);
        EXPECT_EQ(relu.Elements, doc.Elements) << NomForme(forme);
        EXPECT_EQ(relu.Rubriques, doc.Rubriques) << NomForme(forme);

        std::string grd = dossier / ("forme.GRD");
        if (forme == kFormeGrd) {
            EXPECT_NO_THROW(SauverFichier(grd, doc));
        } else {
            try {
                SauverFichier(grd, doc);
                // Reached only when the save went through, which would have cut a grid that does
                // not fit a record.
                ADD_FAILURE() << NomForme(forme) << " écrit en .GRD";
            } catch (const ErreurFichier& erreur) {
                // The refusal has to name the format that can hold the shape, so that the user
                // knows where to turn.
                EXPECT_NE(std::string(erreur.what()).find("« .grille »"), std::string::npos);
            }
            // No suffix at all, so only the content can tell the format when it is opened.
            std::string nom = dossier / "autre";
            SauverGrilleJson(nom, doc, carnet, "");
            // The receiving grid is 4 x 5, a shape the file never has in this branch, so the shape
            // has to come from the file.
            TDocGrille ouvert = GrilleDeForme(kFormeGrd);
            EXPECT_NO_THROW(ChargerGrille(nom, ouvert)) << NomForme(forme);
            RejouerJournal(ouvert);
            EXPECT_EQ(ouvert.Forme, forme);
            EXPECT_EQ(ouvert.Cases, doc.Cases) << NomForme(forme);
        }
    }
}

TEST(GrilleFormes, UnEnregistrementRendLaFormeQuatreParCinq) {
    // The larger grid has all its names filled in; decoding must bring back the shape and also
    // clear the names beyond it, or they would return if the grid grew again.
    TDocGrille doc = GrilleDeForme(TForme(6, 8));
    DecoderEnreg(EncoderEnreg(GrilleDeForme(kFormeGrd)), doc);
    EXPECT_EQ(doc.Forme, kFormeGrd);
    EXPECT_TRUE(doc.Element(6, 8).empty());
    // Element 6 of a category that does exist in 4 x 5, where clearing only the extra categories
    // would miss it.
    EXPECT_TRUE(doc.Element(1, 6).empty());
    EXPECT_EQ(doc.Element(4, 5), "R4E5");
}

}  // namespace
}  // namespace amarovelis
