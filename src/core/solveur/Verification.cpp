#include "Verification.hpp"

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
        if (const auto coup = DecoderCoup(doc.Entree(k).str())) {
            etat.Case(coup->Cellule) = coup->Apres;
        }
    }
    return etat;
}

std::string Pluriel(int n, const std::string& mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

}  // namespace

std::vector<int> IndicesEnConflit(const std::vector<indices::TIndiceGrille>& indices) {
    TDocGrille vide;
    if (CompterSolutions(vide, indices, 1).Nombre > 0) {
        return {};
    }
    std::vector<int> gardes;
    for (int i = 0; i < static_cast<int>(indices.size()); ++i) {
        gardes.push_back(i);
    }
    for (std::size_t k = 0; k < gardes.size();) {
        std::vector<indices::TIndiceGrille> essai;
        for (std::size_t j = 0; j < gardes.size(); ++j) {
            if (j != k) {
                essai.push_back(indices[static_cast<std::size_t>(gardes[j])]);
            }
        }
        if (CompterSolutions(vide, essai, 1).Nombre == 0) {
            gardes.erase(gardes.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
    return gardes;
}

std::optional<int> PremierCoupFautif(const TDocGrille& doc,
                                     const std::vector<indices::TIndiceGrille>& indices) {
    if (CompterSolutions(doc, indices, 1).Nombre > 0 ||
        CompterSolutions(TDocGrille{}, indices, 1).Nombre == 0) {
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
    if (const auto c = DecoderCoup(doc.Entree(coup).str())) {
        texte += " (" + NomCoup(doc, c->Cellule, c->Apres) + ")";
    }
    return texte + ".";
}

std::string MessageContradiction(const TDocGrille& doc,
                                 const std::vector<indices::TIndiceGrille>& indices) {
    const std::vector<int> conflit = IndicesEnConflit(indices);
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
    const TComptage seuls = CompterSolutions(TDocGrille{}, indices, kSansLimite);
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
        for (int z = 1; z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int c = 1; c <= kTailleZone; ++c) {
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
