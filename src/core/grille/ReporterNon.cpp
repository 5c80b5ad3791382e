// The related-zones rule: an O pairs X with Y, so an element of a third
// category that X is not paired with cannot go with Y either, and back.
#include <array>
#include <cstddef>

#include "DocGrille.hpp"
#include "Marquage.hpp"
#include "ReglesPlateau.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

struct TTransfert {
    int Variante;
    int Source;
    int Cible;
};

// For an O in zone z (index), its four transfers in order.
constexpr std::array<std::array<TTransfert, 4>, 7> kTransferts = {{
    {},
    {{{1, 2, 6}, {2, 6, 2}, {1, 3, 4}, {2, 4, 3}}},
    {{{1, 3, 5}, {2, 5, 3}, {3, 1, 6}, {4, 6, 1}}},
    {{{3, 2, 5}, {4, 5, 2}, {3, 1, 4}, {4, 4, 1}}},
    {{{1, 5, 6}, {2, 6, 5}, {5, 1, 3}, {6, 3, 1}}},
    {{{5, 2, 3}, {6, 3, 2}, {3, 4, 6}, {4, 6, 4}}},
    {{{5, 4, 5}, {6, 5, 4}, {5, 1, 2}, {6, 2, 1}}},
}};

struct TPaireCases {
    TCellule Lue;
    TCellule Marquee;
};

// The six variants differ only in the source line scanned and the target cell;
// t runs along the scanned line.
TPaireCases CasesDuTransfert(const TTransfert& tr, int r, int c, int t) {
    switch (tr.Variante) {
        case 1:
            return {{tr.Source, r, t}, {tr.Cible, t, c}};
        case 2:
            return {{tr.Source, t, c}, {tr.Cible, r, t}};
        case 3:
            return {{tr.Source, r, t}, {tr.Cible, c, t}};
        case 4:
            return {{tr.Source, c, t}, {tr.Cible, r, t}};
        case 5:
            return {{tr.Source, t, c}, {tr.Cible, t, r}};
        default:
            return {{tr.Source, t, r}, {tr.Cible, t, c}};
    }
}

// Any other shape: for each third category in turn, the "N" of the row
// element's line carried to the column element's, then back.
void ReporterNonAutreForme(TDocGrille& doc, TMarqueur& marqueur) {
    const TForme forme = doc.Forme;
    const int n = forme.Elements();
    for (int z = 1; z <= NombreZones(forme); ++z) {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                if (doc.Case({z, r, c}) != kOui) {
                    continue;
                }
                const TPaireElements o = PaireDeCellule(forme, {z, r, c});
                for (int tiers = 1; tiers <= forme.Rubriques(); ++tiers) {
                    if (tiers == o.A || tiers == o.B) {
                        continue;
                    }
                    const TTransfertsRegleC transferts(forme, o, tiers);
                    for (const bool versColonne : {true, false}) {
                        for (int t = 1; t <= n; ++t) {
                            const auto [coteA, coteB] = transferts(t);
                            if (doc.Case(versColonne ? coteA : coteB) == kNon) {
                                marqueur.PlacerMarque(kNon, versColonne ? coteB : coteA);
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

void TMarqueur::ReporterNonZones() {
    const TAuteur auteur(*this, kRegleC);
    if (doc_.Forme != kFormeGrd) {
        ReporterNonAutreForme(doc_, *this);
        return;
    }
    // The 4 x 5 grid keeps its own order of transfers: its journals are
    // written in it.
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int r = 1; r <= kTailleZone; ++r) {
            for (int c = 1; c <= kTailleZone; ++c) {
                if (doc_.Case({z, r, c}) != kOui) {
                    continue;
                }
                for (const TTransfert& tr : kTransferts[static_cast<std::size_t>(z)]) {
                    for (int t = 1; t <= kTailleZone; ++t) {
                        const TPaireCases cases = CasesDuTransfert(tr, r, c, t);
                        if (doc_.Case(cases.Lue) == kNon) {
                            PlacerMarque(kNon, cases.Marquee);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace amarovelis
