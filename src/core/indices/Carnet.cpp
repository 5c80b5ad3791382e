/*
 * Keeps the notebook that goes with a grid: clues in numbered order, the reason for each
 * journalled move, and the save points. Ecrire turns it into tab-separated lines, headed by a
 * checksum of the grid's names. Reasons are keyed by journal index, so they must follow the
 * journal: AccorderRaisons drops those that no longer match it. While etranger_ is set, new clues,
 * reasons and save points are ignored.
 */
#include "Carnet.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "LigneJeu.hpp"
#include "Phrase.hpp"

namespace amarovelis::indices {

namespace {

// Tabs and line ends would cut a field: sentences never hold them.
std::string SansSeparateurs(std::string texte) {
    for (char& c : texte) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return texte;
}

}  // namespace

std::string NomCarnet(const std::string& nomGrille) {
    return nomGrille + ".indices";
}

std::string SommeConception(const TDocGrille& doc) {
    // FNV-1a over the names, each closed by a zero byte.
    std::uint32_t somme = 2166136261u;
    const auto ajouter = [&somme](std::string_view texte) {
        for (const char c : texte) {
            somme ^= static_cast<std::uint8_t>(c);
            somme *= 16777619u;
        }
        // The closing zero byte: xor with 0 leaves the sum as it is.
        somme *= 16777619u;
    };
    ajouter(doc.Titre.str());
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        ajouter(doc.Rubrique(r).str());
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            ajouter(doc.Element(r, e).str());
        }
    }
    // Eight hexadecimal digits and the final zero.
    char texte[9];
    std::snprintf(texte, sizeof texte, "%08x", static_cast<unsigned>(somme));
    return texte;
}

std::string TCarnet::Ecrire(const TDocGrille& doc) const {
    std::string texte(kEnteteCarnet);
    texte += '\n';
    texte += std::string(kLigneGrille) + '\t' + SansSeparateurs(Cp1252VersUtf8(doc.Titre.str())) +
             '\t' + SommeConception(doc) + '\n';
    // The save points and the reasons before the clues: an unreadable copy
    // kept among the clues comes after them, and reading keeps the first.
    if (!hypotheses_.empty()) {
        texte += kLigneHypotheses;
        for (const int point : hypotheses_) {
            texte += '\t' + std::to_string(point);
        }
        texte += '\n';
    }
    for (const auto& [coup, raison] : raisons_) {
        // The map runs in ascending order, so the first reason at or past the journal's end means
        // that the rest are past it too.
        if (coup >= doc.IndexJournal) {
            break;
        }
        texte += std::string(kLigneCoup) + '\t' + std::to_string(coup) + '\t' + raison.Entree +
                 '\t' + SansSeparateurs(raison.Texte) + '\n';
    }
    for (const TEntreeCarnet& entree : entrees_) {
        if (!entree.Indice) {
            // An entry with no readable clue goes back out exactly as its line stands, so that
            // saving does not lose it.
            texte += entree.Ligne + '\n';
            continue;
        }
        if (!entree.Coche) {
            texte += std::string(kLigneEcartee) + '\t';
        }
        texte +=
            LigneJeu(*entree.Indice) + '\t' + SansSeparateurs(Phrase(*entree.Indice, doc)) + '\n';
    }
    return texte;
}

void TCarnet::DefinirHypotheses(const std::vector<int>& points) {
    if (!etranger_) {
        hypotheses_ = points;
    }
}

void TCarnet::Remplacer() {
    *this = TCarnet();
}

int TCarnet::Numero(const TIndiceGrille& indice) const {
    for (std::size_t k = 0; k < entrees_.size(); ++k) {
        // An entry without a clue never equals one, so it is passed over, yet it still counts in
        // the numbering.
        if (entrees_[k].Indice == indice) {
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

int TCarnet::Ajouter(const TIndiceGrille& indice) {
    if (etranger_) {
        return 0;
    }
    // A clue already held keeps its number and its tick; 0 is left to mean that nothing was added.
    if (const int numero = Numero(indice)) {
        return numero;
    }
    TEntreeCarnet entree;
    entree.Indice = indice;
    entree.Ligne = LigneJeu(indice);
    entrees_.push_back(std::move(entree));
    return static_cast<int>(entrees_.size());
}

bool TCarnet::Retirer(int numero) {
    if (numero < 1 || numero > static_cast<int>(entrees_.size())) {
        return false;
    }
    // Later entries move down by one: once 2 is removed, the former 3 answers to 2, so numbers
    // obtained earlier must be looked up again.
    entrees_.erase(entrees_.begin() + (numero - 1));
    return true;
}

bool TCarnet::Cocher(int numero, bool coche) {
    if (numero < 1 || numero > static_cast<int>(entrees_.size())) {
        return false;
    }
    entrees_[static_cast<std::size_t>(numero - 1)].Coche = coche;
    return true;
}

const TRaison* TCarnet::Raison(int coup) const {
    const auto trouvee = raisons_.find(coup);
    return trouvee == raisons_.end() ? nullptr : &trouvee->second;
}

void TCarnet::PoserRaison(int coup, const TRaison& raison) {
    if (!etranger_) {
        raisons_[coup] = raison;
    }
}

void TCarnet::OublierRaisonsDepuis(int coup) {
    raisons_.erase(raisons_.lower_bound(coup), raisons_.end());
}

bool TCarnet::AccorderRaisons(const TDocGrille& doc) {
    for (const auto& [coup, raison] : raisons_) {
        // The index is tested first, so that no entry past the journal's end is read. The stored
        // text reveals a move undone and replaced by another at the same index.
        if (coup >= doc.IndexJournal || doc.Entree(coup).str() != raison.Entree) {
            OublierRaisonsDepuis(coup);
            // Later reasons rest on moves after the mismatch and go with it. The loop must stop
            // here, since the element it stands on has just been erased.
            return true;
        }
    }
    return false;
}

}  // namespace amarovelis::indices
