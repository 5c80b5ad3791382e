#include "Paires.hpp"

#include <cstddef>

#include "Texte.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

struct TAdresse {
    int Zone;
    int RubriqueA;
    bool AEnLigne;
    int RubriqueB;
};

// Zone by zone, the first name sought first on the zone's rows, then on its
// columns: the order in which the marks reach the journal.
template <typename Visiter>
void PourChaqueAdresse(TForme forme, Visiter visiter) {
    for (int zone = 1; zone <= NombreZones(forme); ++zone) {
        const TRubriquesZone r = RubriquesZone(forme, zone);
        visiter(TAdresse{zone, r.Ligne, true, r.Colonne});
        visiter(TAdresse{zone, r.Colonne, false, r.Ligne});
    }
}

}  // namespace

void ChercherPaire(const TDocGrille& doc, int zone, int rubriqueA, int rubriqueB,
                   std::string_view a, std::string_view b, TMarque marque, bool aEnLigne,
                   const TPlacerCase& placerCase) {
    for (int i = 1; i <= doc.NombreElements(); ++i) {
        if (Rogner(doc.Element(rubriqueA, i).str()) != a) {
            continue;
        }
        for (int j = 1; j <= doc.NombreElements(); ++j) {
            if (Rogner(doc.Element(rubriqueB, j).str()) != b) {
                continue;
            }
            if (marque == kOui || marque == kNon) {
                placerCase(aEnLigne ? TCellule{zone, i, j} : TCellule{zone, j, i}, marque);
            }
        }
    }
}

void PlacerParNoms(const TDocGrille& doc, std::string_view a, std::string_view b, TMarque marque,
                   const TPlacerCase& placerCase) {
    PourChaqueAdresse(doc.Forme, [&](const TAdresse& adresse) {
        ChercherPaire(doc, adresse.Zone, adresse.RubriqueA, adresse.RubriqueB, a, b, marque,
                      adresse.AEnLigne, placerCase);
    });
}

std::string FormerPaire(std::string_view a, std::string_view b) {
    std::string item(a);
    item += ' ';
    item += kDoubleCroix;
    item += ' ';
    item += b;
    return item;
}

std::optional<TNomsPaire> DecouperPaire(std::string_view item) {
    const std::size_t p = item.find(kDoubleCroix);
    if (p == std::string_view::npos) {
        return std::nullopt;
    }
    // Characters 1 to p-2 and from p+2 on, counted from 1 with p the dagger's.
    const std::string_view premier = p >= 1 ? item.substr(0, p - 1) : std::string_view{};
    const std::string_view second =
        p + 2 < item.size() ? item.substr(p + 2, 255) : std::string_view{};
    return TNomsPaire{std::string(Rogner(premier)), std::string(Rogner(second))};
}

void PlacerListePaires(const TDocGrille& doc, const std::vector<std::string>& items,
                       const TPlacerCase& placerCase) {
    const std::size_t nombre = items.size();
    for (std::size_t k = 0; k < nombre; ++k) {
        if (const auto noms = DecouperPaire(items[k])) {
            PlacerParNoms(doc, noms->Premier, noms->Second, kNon, placerCase);
        }
    }
}

std::vector<TCellule> CellulesParNoms(const TDocGrille& doc, std::string_view a,
                                      std::string_view b) {
    std::vector<TCellule> cellules;
    PlacerParNoms(doc, a, b, kNon,
                  [&cellules](const TCellule& cellule, TMarque) { cellules.push_back(cellule); });
    return cellules;
}

}  // namespace amarovelis
