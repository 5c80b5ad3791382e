#include "Carnet.hpp"

#include <charconv>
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

constexpr std::string_view kGrille = "grille";
constexpr std::string_view kEcarte = "écarté";
constexpr std::string_view kCoup = "coup";

std::vector<std::string_view> Decouper(std::string_view texte, char separateur) {
    std::vector<std::string_view> morceaux;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find(separateur, debut);
        if (fin == std::string_view::npos) {
            morceaux.push_back(texte.substr(debut));
            return morceaux;
        }
        morceaux.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
}

// How many fields a kind's play line has, its name included.
std::size_t ChampsDuGenre(std::string_view genre) {
    if (genre == "chrono") {
        return 7;
    }
    if (genre == "ecart") {
        return 6;
    }
    return 4;
}

std::optional<TIndiceGrille> LireIndice(const std::vector<std::string_view>& champs,
                                        std::size_t debut) {
    if (champs.size() <= debut || !EstGenreIndice(champs[debut])) {
        return std::nullopt;
    }
    const std::size_t nombre = ChampsDuGenre(champs[debut]);
    if (champs.size() < debut + nombre) {
        return std::nullopt;
    }
    const std::vector<std::string_view> siens(
        champs.begin() + static_cast<std::ptrdiff_t>(debut),
        champs.begin() + static_cast<std::ptrdiff_t>(debut + nombre));
    TLectureIndice lu = LireChampsIndice(siens);
    if (auto* indice = std::get_if<TIndiceGrille>(&lu)) {
        return *indice;
    }
    return std::nullopt;
}

std::optional<int> LireEntier(std::string_view texte) {
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || valeur < 1) {
        return std::nullopt;
    }
    return valeur;
}

bool LireRaison(const std::vector<std::string_view>& champs, std::map<int, TRaison>& raisons) {
    if (champs.size() != 4 || champs[0] != kCoup || champs[2].size() != 5) {
        return false;
    }
    const auto coup = LireEntier(champs[1]);
    if (!coup || *coup > kCoupsMaximum) {
        return false;
    }
    raisons[*coup] = {std::string(champs[2]), std::string(champs[3])};
    return true;
}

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
    for (int r = 1; r <= kNombreRubriques; ++r) {
        ajouter(doc.Rubrique(r).str());
        for (int e = 1; e <= kNombreElements; ++e) {
            ajouter(doc.Element(r, e).str());
        }
    }
    char texte[9];
    std::snprintf(texte, sizeof texte, "%08x", static_cast<unsigned>(somme));
    return texte;
}

TCarnet TCarnet::Lire(std::string_view texte, const TDocGrille& doc) {
    TCarnet carnet;
    std::vector<std::string_view> lignes = Decouper(texte, '\n');
    if (!lignes.empty() && lignes.back().empty()) {
        lignes.pop_back();
    }
    const auto sansRetour = [](std::string_view ligne) {
        return ligne.ends_with('\r') ? ligne.substr(0, ligne.size() - 1) : ligne;
    };
    if (lignes.size() < 2 || sansRetour(lignes[0]) != kEnteteCarnet) {
        carnet.etranger_ = true;
        carnet.avis_ =
            "Le carnet d'indices n'a pas la forme attendue : il n'est pas appliqué et reste tel "
            "quel.";
        return carnet;
    }
    const std::vector<std::string_view> grille = Decouper(sansRetour(lignes[1]), '\t');
    if (grille.size() != 3 || grille[0] != kGrille || grille[2] != SommeConception(doc)) {
        carnet.etranger_ = true;
        const std::string titre = grille.size() >= 2 ? std::string(grille[1]) : std::string();
        carnet.avis_ = "Le carnet d'indices appartient à une autre grille (« " + titre +
                       " ») : il n'est pas appliqué et reste tel quel.";
        return carnet;
    }
    std::string illisibles;
    for (std::size_t k = 2; k < lignes.size(); ++k) {
        const int numero = static_cast<int>(k) + 1;
        const std::vector<std::string_view> champs = Decouper(sansRetour(lignes[k]), '\t');
        if (LireRaison(champs, carnet.raisons_)) {
            continue;
        }
        TEntreeCarnet entree;
        entree.Ligne = std::string(lignes[k]);
        entree.NumeroLigne = numero;
        entree.Coche = champs[0] != kEcarte;
        entree.Indice = LireIndice(champs, entree.Coche ? 0 : 1);
        if (!entree.Indice) {
            illisibles += (illisibles.empty() ? "" : ", ") + std::to_string(numero);
        }
        carnet.entrees_.push_back(std::move(entree));
    }
    if (!illisibles.empty()) {
        carnet.avis_ = "Carnet d'indices : ligne(s) " + illisibles +
                       " illisible(s), gardée(s) telle(s) quelle(s).";
    }
    return carnet;
}

std::string TCarnet::Ecrire(const TDocGrille& doc) const {
    std::string texte(kEnteteCarnet);
    texte += '\n';
    texte += std::string(kGrille) + '\t' + SansSeparateurs(Cp1252VersUtf8(doc.Titre.str())) + '\t' +
             SommeConception(doc) + '\n';
    for (const TEntreeCarnet& entree : entrees_) {
        if (!entree.Indice) {
            texte += entree.Ligne + '\n';
            continue;
        }
        if (!entree.Coche) {
            texte += std::string(kEcarte) + '\t';
        }
        texte +=
            LigneJeu(*entree.Indice) + '\t' + SansSeparateurs(Phrase(*entree.Indice, doc)) + '\n';
    }
    for (const auto& [coup, raison] : raisons_) {
        if (coup >= doc.IndexJournal) {
            break;
        }
        texte += std::string(kCoup) + '\t' + std::to_string(coup) + '\t' + raison.Entree + '\t' +
                 SansSeparateurs(raison.Texte) + '\n';
    }
    return texte;
}

void TCarnet::Remplacer() {
    *this = TCarnet();
}

int TCarnet::Numero(const TIndiceGrille& indice) const {
    for (std::size_t k = 0; k < entrees_.size(); ++k) {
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
        if (coup >= doc.IndexJournal || doc.Entree(coup).str() != raison.Entree) {
            OublierRaisonsDepuis(coup);
            return true;
        }
    }
    return false;
}

}  // namespace amarovelis::indices
