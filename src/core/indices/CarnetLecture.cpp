// Reading a notebook's text: every line is a clue, a reason, the save points
// or unreadable, and an unreadable line is kept byte for byte.
#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Carnet.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "LigneJeu.hpp"

namespace amarovelis::indices {

namespace {

constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";
// Unreadable lines named one by one; past that, counted.
constexpr std::size_t kIllisiblesNommees = 10;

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

std::string_view SansRetour(std::string_view ligne) {
    return ligne.ends_with('\r') ? ligne.substr(0, ligne.size() - 1) : ligne;
}

// Digits grouped by three with a space, as « 3 812 lignes ».
std::string EnChiffres(std::size_t nombre) {
    const std::string chiffres = std::to_string(nombre);
    std::string texte;
    for (std::size_t k = 0; k < chiffres.size(); ++k) {
        if (k > 0 && (chiffres.size() - k) % 3 == 0) {
            texte += ' ';
        }
        texte += chiffres[k];
    }
    return texte;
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

// The clue's fields, then at most its sentence: a field more is what two
// lines merged, or another program's, which a save would lose.
std::optional<TIndiceGrille> LireIndice(const std::vector<std::string_view>& champs,
                                        std::size_t debut, TForme forme) {
    if (champs.size() <= debut || !EstGenreIndice(champs[debut])) {
        return std::nullopt;
    }
    const std::size_t nombre = ChampsDuGenre(champs[debut]);
    if (champs.size() < debut + nombre || champs.size() > debut + nombre + 1) {
        return std::nullopt;
    }
    const std::vector<std::string_view> siens(
        champs.begin() + static_cast<std::ptrdiff_t>(debut),
        champs.begin() + static_cast<std::ptrdiff_t>(debut + nombre));
    TLectureIndice lu = LireChampsIndice(siens, forme);
    if (auto* indice = std::get_if<TIndiceGrille>(&lu)) {
        return *indice;
    }
    return std::nullopt;
}

// A number as the notebook writes it: digits, no sign, no leading zero.
std::optional<int> LireNombre(std::string_view texte, int minimum) {
    if (texte.empty() || (texte.size() > 1 && texte[0] == '0')) {
        return std::nullopt;
    }
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || valeur < minimum ||
        valeur > kCoupsMaximum) {
        return std::nullopt;
    }
    return valeur;
}

// "hypotheses", then the number of moves before each save point.
std::optional<std::vector<int>> LireHypotheses(const std::vector<std::string_view>& champs) {
    if (champs.size() < 2 || champs[0] != kLigneHypotheses) {
        return std::nullopt;
    }
    std::vector<int> points;
    for (std::size_t k = 1; k < champs.size(); ++k) {
        const auto point = LireNombre(champs[k], 0);
        if (!point) {
            return std::nullopt;
        }
        points.push_back(*point);
    }
    return points;
}

// "coup", the move's number, its journal entry, the reason.
std::optional<std::pair<int, TRaison>> LireRaison(const std::vector<std::string_view>& champs) {
    if (champs.size() != 4 || champs[0] != kLigneCoup || champs[2].size() != 5) {
        return std::nullopt;
    }
    const auto coup = LireNombre(champs[1], 1);
    if (!coup) {
        return std::nullopt;
    }
    return std::pair{*coup, TRaison{std::string(champs[2]), std::string(champs[3])}};
}

bool SelonJournal(const TDocGrille& doc, int coup, const TRaison& raison) {
    return coup < doc.IndexJournal && doc.Entree(coup).str() == raison.Entree;
}

std::string AvisIllisibles(const std::vector<int>& numeros) {
    if (numeros.size() > kIllisiblesNommees) {
        return "Carnet d'indices : " + EnChiffres(numeros.size()) +
               " lignes illisibles, la première ligne " + EnChiffres(std::size_t(numeros[0])) +
               ", gardées telles quelles.";
    }
    std::string liste;
    for (const int numero : numeros) {
        liste += (liste.empty() ? "" : ", ") + std::to_string(numero);
    }
    return "Carnet d'indices : ligne(s) " + liste + " illisible(s), gardée(s) telle(s) quelle(s).";
}

}  // namespace

TCarnet TCarnet::NonLu(std::string avis) {
    TCarnet carnet;
    carnet.etranger_ = true;
    carnet.avis_ = std::move(avis);
    return carnet;
}

TCarnet TCarnet::Lire(std::string_view texte, const TDocGrille& doc) {
    TCarnet carnet;
    const auto aPart = [](const std::string& avis) {
        return NonLu(avis + " : il n'est pas appliqué et reste tel quel.");
    };
    if (texte.starts_with(kMarqueOrdre)) {
        texte.remove_prefix(kMarqueOrdre.size());
    }
    if (texte.size() > kTailleCarnetMaximum) {
        return aPart("Le carnet d'indices dépasse " + EnChiffres(kTailleCarnetMaximum) + " octets");
    }
    std::size_t retours = 0;
    for (const char c : texte) {
        retours += c == '\n' ? 1 : 0;
    }
    const std::size_t nombreLignes = retours + (texte.empty() || texte.ends_with('\n') ? 0 : 1);
    if (nombreLignes > kLignesCarnetMaximum) {
        return aPart("Le carnet d'indices dépasse " + EnChiffres(kLignesCarnetMaximum) + " lignes");
    }
    std::vector<std::string_view> lignes = Decouper(texte, '\n');
    if (!lignes.empty() && lignes.back().empty()) {
        lignes.pop_back();
    }
    // Nothing yet: this grid's notebook, written in full at the next save.
    if (lignes.empty()) {
        return carnet;
    }
    if (SansRetour(lignes[0]) != kEnteteCarnet) {
        return aPart("Le carnet d'indices n'a pas la forme attendue");
    }
    if (lignes.size() == 1) {
        return carnet;
    }
    const std::vector<std::string_view> grille = Decouper(SansRetour(lignes[1]), '\t');
    if (grille.size() != 3 || grille[0] != kLigneGrille || grille[2] != SommeConception(doc)) {
        const std::string titre = grille.size() >= 2 ? std::string(grille[1]) : std::string();
        return aPart("Le carnet d'indices appartient à une autre grille (« " + titre + " »)");
    }
    // A move's reason is the line that agrees with the journal, or else the
    // first; the save points are the first line of them. Any other such line
    // is unreadable: a stray copy never replaces the real one.
    std::map<int, std::size_t> raisonRetenue;
    std::optional<std::size_t> hypothesesRetenues;
    for (std::size_t k = 2; k < lignes.size(); ++k) {
        const std::vector<std::string_view> champs = Decouper(SansRetour(lignes[k]), '\t');
        if (const auto raison = LireRaison(champs)) {
            const auto [place, nouvelle] = raisonRetenue.try_emplace(raison->first, k);
            if (!nouvelle && !SelonJournal(doc, raison->first, carnet.raisons_[raison->first]) &&
                SelonJournal(doc, raison->first, raison->second)) {
                place->second = k;
            }
            if (place->second == k) {
                carnet.raisons_[raison->first] = raison->second;
            }
        } else if (!hypothesesRetenues && LireHypotheses(champs)) {
            hypothesesRetenues = k;
            carnet.hypotheses_ = *LireHypotheses(champs);
        }
    }
    std::vector<int> illisibles;
    for (std::size_t k = 2; k < lignes.size(); ++k) {
        const int numero = static_cast<int>(k) + 1;
        const std::vector<std::string_view> champs = Decouper(SansRetour(lignes[k]), '\t');
        if (const auto raison = LireRaison(champs); raison && raisonRetenue[raison->first] == k) {
            continue;
        }
        if (hypothesesRetenues == k) {
            continue;
        }
        TEntreeCarnet entree;
        entree.Ligne = std::string(lignes[k]);
        entree.NumeroLigne = numero;
        entree.Coche = champs[0] != kLigneEcartee;
        entree.Indice = LireIndice(champs, entree.Coche ? 0 : 1, doc.Forme);
        if (!entree.Indice) {
            illisibles.push_back(numero);
        }
        carnet.entrees_.push_back(std::move(entree));
    }
    if (!illisibles.empty()) {
        carnet.avis_ = AvisIllisibles(illisibles);
    }
    return carnet;
}

}  // namespace amarovelis::indices
