/*
 * Turns a finished check or a found step into lines of UTF-8 text, without solving anything
 * itself. RapportVerification starts from the check's message and adds a section for clues in
 * conflict, then one for differing cells, each only when its list holds something. RapportEtape
 * gives one line: a mark with its reason, or else the message.
 */
#include "Rapport.hpp"

#include <cstddef>
#include <string>

#include "indices/Phrase.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

// A cell of the grid it came from: its zone is one of that grid's.
std::string NomCellule(const TCellule& c) {
    return "Z" + std::to_string(c.Zone) + " " + std::to_string(c.Ligne) + " " +
           std::to_string(c.Colonne);
}

}  // namespace

std::string NomMarque(const TCellule& cellule, TMarque marque) {
    return NomCellule(cellule) + " " + std::string(1, marque);
}

std::string RapportVerification(const TDocGrille& doc, const TVerification& verification,
                                const indices::TIndicesRetenus& retenus) {
    std::string texte = verification.Message + "\n";
    if (!verification.Conflit.empty()) {
        texte += "Indices en conflit :\n";
        for (const int k : verification.Conflit) {
            // k is a position in retenus, where Numeros and Indices go in parallel; the printed
            // number comes from Numeros, so it need not be k + 1.
            const auto i = static_cast<std::size_t>(k);
            texte += "  " + std::to_string(retenus.Numeros[i]) + ". " +
                     indices::Phrase(retenus.Indices[i], doc) + "\n";
        }
    }
    if (!verification.Differences.empty()) {
        texte += "Cases qui diff\u00e8rent :\n";
        for (const TCellule& c : verification.Differences) {
            const TPaire p = PaireDe(doc.Forme, c);
            texte += "  " + NomCellule(c) + " : " + NomElement(doc, p.A, p.a) + " \u2021 " +
                     NomElement(doc, p.B, p.b) + "\n";
        }
    }
    return texte;
}

std::string RapportEtape(const TResultatEtape& resultat) {
    // The second test guards the dereference; an outcome without a step falls through to its
    // message.
    if (resultat.Issue == TIssueEtape::Etape && resultat.Etape) {
        const auto& p = resultat.Etape->Proposition;
        return NomMarque(p.Cellule, p.Marque) + " : " + p.Explication + "\n";
    }
    return resultat.Message + "\n";
}

}  // namespace amarovelis::solveur
