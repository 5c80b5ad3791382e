#include "Verification.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "Journal.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Solveur.hpp"

namespace amarovelis::solveur {

namespace {

constexpr int kSansLimite = 2'000'000;

// The board after the first coups moves of the journal.
TDocGrille EtatApres(const TDocGrille& doc, int coups) {
    TDocGrille etat = doc;
    ReinitialiserMarques(etat);
    for (int k = 1; k <= coups; ++k) {
        if (const auto coup = CoupDuJournal(doc, k)) {
            etat.Case(coup->Cellule) = coup->Apres;
        }
    }
    return etat;
}

std::string Pluriel(int n, const std::string& mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

// Divide and conquer over the clues (QuickXplain): about 2k log(n / k)
// counts for k clues in conflict among n, where leaving them out one at a
// time takes n. Taken in the order given, it finds the clues that adding
// them one by one in that order runs into first, again and again; from the
// last clue to the first, that is the set that leaving them out one at a
// time from the first keeps.
class TConflit {
  public:
    TConflit(const std::vector<indices::TIndiceGrille>& indices, TForme forme)
        : indices_(indices), vide_(PlateauVide(forme)) {}

    bool Admettent(const std::vector<int>& choisis) const {
        std::vector<indices::TIndiceGrille> liste;
        liste.reserve(choisis.size());
        for (const int i : choisis) {
            liste.push_back(indices_[static_cast<std::size_t>(i)]);
        }
        return CompterSolutions(vide_, liste, 1).Nombre > 0;
    }

    // Those of candidats that, with base, admit no solution; ajoutes tells
    // whether base has just grown (when it has not, it is known to admit one).
    std::vector<int> Chercher(const std::vector<int>& base, bool ajoutes,
                              const std::vector<int>& candidats) const {
        if (ajoutes && !Admettent(base)) {
            return {};
        }
        if (candidats.size() == 1) {
            return candidats;
        }
        const auto milieu = candidats.begin() + static_cast<std::ptrdiff_t>(candidats.size() / 2);
        const std::vector<int> premiers(candidats.begin(), milieu);
        const std::vector<int> derniers(milieu, candidats.end());
        std::vector<int> avecPremiers = base;
        avecPremiers.insert(avecPremiers.end(), premiers.begin(), premiers.end());
        const std::vector<int> dansDerniers = Chercher(avecPremiers, true, derniers);
        std::vector<int> avecTrouves = base;
        avecTrouves.insert(avecTrouves.end(), dansDerniers.begin(), dansDerniers.end());
        std::vector<int> conflit = Chercher(avecTrouves, !dansDerniers.empty(), premiers);
        conflit.insert(conflit.end(), dansDerniers.begin(), dansDerniers.end());
        return conflit;
    }

  private:
    const std::vector<indices::TIndiceGrille>& indices_;
    TDocGrille vide_;
};

}  // namespace

std::vector<int> IndicesEnConflit(const std::vector<indices::TIndiceGrille>& indices,
                                  TForme forme) {
    if (CompterSolutions(PlateauVide(forme), indices, 1).Nombre > 0) {
        return {};
    }
    // The clues from the last to the first: the earlier ones are left out first.
    std::vector<int> ordre;
    for (int i = static_cast<int>(indices.size()); i-- > 0;) {
        ordre.push_back(i);
    }
    std::vector<int> conflit = TConflit(indices, forme).Chercher({}, false, ordre);
    std::sort(conflit.begin(), conflit.end());
    return conflit;
}

std::optional<int> PremierCoupFautif(const TDocGrille& doc,
                                     const std::vector<indices::TIndiceGrille>& indices) {
    if (CompterSolutions(doc, indices, 1).Nombre > 0 ||
        CompterSolutions(PlateauVide(doc.Forme), indices, 1).Nombre == 0) {
        return std::nullopt;
    }
    int coup = doc.NombreCoups();
    while (coup > 1 && CompterSolutions(EtatApres(doc, coup - 1), indices, 1).Nombre == 0) {
        --coup;
    }
    return coup;
}

std::string MessageCoupFautif(const TDocGrille& doc, int coup) {
    std::string texte = "Le plateau contredit les indices depuis le coup " + std::to_string(coup);
    if (const auto c = CoupDuJournal(doc, coup)) {
        texte += " (" + NomCoup(doc, c->Cellule, c->Apres) + ")";
    }
    return texte + ".";
}

std::string MessageContradiction(const TDocGrille& doc,
                                 const std::vector<indices::TIndiceGrille>& indices) {
    const std::vector<int> conflit = IndicesEnConflit(indices, doc.Forme);
    if (!conflit.empty()) {
        return "Les indices se contredisent : " + NomIndices(conflit) + ".";
    }
    if (const auto coup = PremierCoupFautif(doc, indices)) {
        return MessageCoupFautif(doc, *coup);
    }
    return "Le plateau contredit les indices.";
}

TVerification VerifierGrille(const TDocGrille& doc,
                             const std::vector<indices::TIndiceGrille>& indices) {
    TVerification v;
    const TComptage seuls = CompterSolutions(PlateauVide(doc.Forme), indices, kSansLimite);
    v.Nombre = seuls.Nombre;
    if (v.Nombre == 0) {
        v.Conflit = IndicesEnConflit(indices);
        v.Message = "Les indices n'admettent aucune solution : " + NomIndices(v.Conflit) +
                    " se contredisent.";
        return v;
    }
    if (v.Nombre == 1) {
        v.Message = "Les indices admettent une seule solution.";
    } else {
        const int n = doc.NombreElements();
        for (int z = 1; z <= doc.NombreZones(); ++z) {
            for (int l = 1; l <= n; ++l) {
                for (int c = 1; c <= n; ++c) {
                    const TCellule cellule{z, l, c};
                    if (MarqueDans(seuls.Solutions[0], cellule) !=
                        MarqueDans(seuls.Solutions[1], cellule)) {
                        v.Differences.push_back(cellule);
                    }
                }
            }
        }
        v.Message = "Les indices admettent " + Pluriel(v.Nombre, "solution") +
                    " ; deux d'entre elles diff\u00e8rent sur " +
                    Pluriel(static_cast<int>(v.Differences.size()), "case") + ".";
    }
    v.NombreAvecPlateau = CompterSolutions(doc, indices, kSansLimite).Nombre;
    if (v.NombreAvecPlateau == 0) {
        v.CoupFautif = PremierCoupFautif(doc, indices);
        v.Message += "\n" + (v.CoupFautif ? MessageCoupFautif(doc, *v.CoupFautif)
                                          : std::string("Le plateau contredit les indices."));
    } else {
        v.Message +=
            "\nAvec les marques du plateau : " + Pluriel(v.NombreAvecPlateau, "solution") + ".";
    }
    return v;
}

}  // namespace amarovelis::solveur
