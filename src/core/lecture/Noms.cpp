/*
 * Finds a grid's element names in a text by reducing both sides to the same things: base forms for
 * words, values for numbers. The constructor cuts the names into pieces once, with extra entries
 * for hours as they are spoken. Trouver prepares the text the same way, tries the entries from
 * each word where a name may start, then settles the overlaps. FormesDeBase serves both sides, so
 * a form that is no real word does no harm unless another word yields it too.
 */
#include "lecture/Noms.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "DocGrille.hpp"
#include "Trouvaille.hpp"

namespace amarovelis::lecture {

namespace {

// Shorter bases would make "le" of "les" and "la" of "las": French endings
// are only undone on words long enough to carry them.
constexpr std::size_t kBaseMinimale = 3;

// Sizes count bytes. Duplicates do arise: "premiere" gives "premier" both through "ere" and by
// losing its last "e".
void Ajouter(std::vector<std::string>& formes, std::string forme) {
    if (forme.size() >= kBaseMinimale &&
        std::find(formes.begin(), formes.end(), forme) == formes.end()) {
        formes.push_back(std::move(forme));
    }
}

// The masculine forms a singular word may come from.
void AjouterMasculins(std::vector<std::string>& formes, const std::string& mot) {
    // Words arrive folded, so "ere" stands for "ère". Each ending that fits adds its form, since
    // spelling alone cannot choose: "danseuse" gives both "danseux" and "danseur".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kFeminins = {{
        {"ve", "f"},  // "sportive", "neuve"
        {"euse", "eux"},
        {"euse", "eur"},
        {"rice", "eur"},
        {"ere", "er"},
        {"elle", "el"},
        {"enne", "en"},
        {"onne", "on"},
        {"ette", "et"},
    }};
    Ajouter(formes, mot);
    for (const auto& [feminin, masculin] : kFeminins) {
        if (mot.ends_with(feminin)) {
            Ajouter(formes, mot.substr(0, mot.size() - feminin.size()) + std::string(masculin));
        }
    }
    if (mot.ends_with('e')) {
        Ajouter(formes, mot.substr(0, mot.size() - 1));
    }
}

// Unit signs and their abbreviations read as the word they stand for.
std::string_view Abreviation(std::string_view mot) {
    // The long forms are written folded, as the text's words are. "ans" needs its own entry
    // because Ajouter refuses "an", too short a base, when the plural is undone.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kUnites = {{
        {"\u20AC", "euro"},
        {"$", "dollar"},
        {"\u00A3", "livre"},
        {"h", "heure"},
        {"min", "minute"},
        {"kg", "kilo"},
        {"km", "kilometre"},
        {"\u00B0", "degre"},
        {"ans", "an"},
    }};
    for (const auto& [court, long_] : kUnites) {
        if (court == mot) {
            return long_;
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> FormesDeBase(const std::string& mot) {
    std::vector<std::string> formes;
    if (const std::string_view unite = Abreviation(mot); !unite.empty()) {
        formes.emplace_back(unite);
    }
    // Short words are kept whole, whatever their length.
    formes.push_back(mot);
    AjouterMasculins(formes, mot);
    // The plural is undone first, the feminine after: "sportives" gives "sportive", then
    // "sportif". "chevaux" takes both branches, gaining "cheval" here and "chevau" below.
    if (mot.ends_with("aux")) {
        AjouterMasculins(formes, mot.substr(0, mot.size() - 3) + "al");
    }
    if (mot.ends_with('s') || mot.ends_with('x')) {
        AjouterMasculins(formes, mot.substr(0, mot.size() - 1));
    }
    return formes;
}

std::vector<TNomGrille> NomsDeGrille(const TDocGrille& doc) {
    std::vector<TNomGrille> noms;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            // The entry keeps r and e, so leaving out an empty name does not renumber those that
            // follow.
            std::string nom = NomAffiche(doc.Element(r, e).str());
            if (!nom.empty()) {
                noms.push_back(TNomGrille{r, e, std::move(nom)});
            }
        }
    }
    return noms;
}

TRepertoireNoms::TRepertoireNoms(const std::vector<TNomGrille>& noms) {
    for (const TNomGrille& nom : noms) {
        // Names go through the same cutting as the text, so accents, elisions and hyphens come out
        // alike on both sides.
        const std::vector<TMot> mots = Decouper(nom.Nom);
        TNomDecoupe decoupe{nom.Rubrique, nom.Element, {}};
        for (std::size_t i = 0; i < mots.size();) {
            if (const auto nombre = LireNombre(mots, i)) {
                // A number of one word stays that word too: "Neuf" may be new.
                const bool unMot = mots[i].Genre == TGenreMot::Mot && nombre->Fin == i + 1;
                // Digits and numbers of several words get no forms: they can match by value alone.
                decoupe.Pieces.push_back(TPiece{
                    unMot ? FormesDeBase(mots[i].Texte) : std::vector<std::string>{}, nombre});
                i = nombre->Fin;
                continue;
            }
            decoupe.Pieces.push_back(TPiece{FormesDeBase(mots[i].Texte), std::nullopt});
            ++i;
        }
        // A name without words would have no piece to fail on and would match at each start.
        if (!decoupe.Pieces.empty()) {
            // The spoken forms are built before decoupe is moved from below, while its pieces are
            // still there.
            for (std::vector<TPiece>& dite : HeuresDites(decoupe.Pieces)) {
                noms_.push_back(TNomDecoupe{nom.Rubrique, nom.Element, std::move(dite)});
            }
            noms_.push_back(std::move(decoupe));
        }
    }
}

// "7 h 15" and "7 h 45" are a quarter past and to, "12 h" is "midi", "0 h"
// and "24 h" are "minuit"; the name as written is not repeated here.
std::vector<std::vector<TRepertoireNoms::TPiece>> TRepertoireNoms::HeuresDites(
    const std::vector<TPiece>& pieces) {
    const auto mot = [](const std::string& texte) { return TPiece{FormesDeBase(texte), {}}; };
    const auto entier = [](const TPiece& piece) -> std::optional<std::int64_t> {
        // Only a whole cardinal can be an hour or minutes: "7,5" is 750 hundredths, which leaves
        // 50 and is refused.
        if (!piece.Nombre || piece.Nombre->Ordinal || piece.Nombre->Centiemes % 100 != 0) {
            return std::nullopt;
        }
        return piece.Nombre->Centiemes / 100;
    };
    // The shape wanted is a number, "heure", and perhaps a second number; "h" passes because
    // "heure" is among its forms.
    if (pieces.size() < 2 || pieces.size() > 3 || pieces[1].Nombre ||
        std::find(pieces[1].Formes.begin(), pieces[1].Formes.end(), "heure") ==
            pieces[1].Formes.end()) {
        return {};
    }
    const std::optional<std::int64_t> heure = entier(pieces[0]);
    const std::optional<std::int64_t> minutes =
        pieces.size() == 3 ? entier(pieces[2]) : std::optional<std::int64_t>(0);
    if (!heure || !minutes || *heure > 24) {
        return {};
    }
    // The ways of saying an hour, with "heure(s)" after a number.
    const auto heureDite = [&](std::int64_t h) {
        // The positions stay 0, as Trouver compares only value and ordinal flag. This form must
        // come first: the case of whole hours erases the first entry.
        std::vector<std::vector<TPiece>> formes = {
            {TPiece{{}, TNombre{h * 100, 0, 0, false}}, pieces[1]}};
        if (h == 12) {
            formes.push_back({mot("midi")});
        }
        if (h == 0 || h == 24) {
            formes.push_back({mot("minuit")});
        }
        return formes;
    };
    std::vector<std::vector<TPiece>> dites;
    const auto suivre = [&](std::int64_t h, const std::vector<std::string>& fin) {
        // forme is a copy, so each way of saying the hour gets its own ending: "12 h 15" gives "12
        // h et quart" and "midi et quart".
        for (std::vector<TPiece> forme : heureDite(h)) {
            for (const std::string& texte : fin) {
                forme.push_back(mot(texte));
            }
            dites.push_back(std::move(forme));
        }
    };
    switch (*minutes) {
        case 0:
            suivre(*heure, {});
            dites.erase(dites.begin());  // the name itself
            break;
        case 15:
            suivre(*heure, {"et", "quart"});
            break;
        case 30:
            // "demi" is enough for "demie" as well, whose forms include it.
            suivre(*heure, {"et", "demi"});
            break;
        case 45:
            // Counted back from the next hour: 11 h 45 passes 12 and so gains "midi moins le
            // quart", 23 h 45 passes 24 and gains "minuit moins le quart".
            suivre(*heure + 1, {"moins", "le", "quart"});
            break;
        default:
            break;
    }
    return dites;
}

std::vector<TNomTrouve> TRepertoireNoms::Trouver(const std::vector<TMot>& mots) const {
    // Per word: its base forms, and the number that starts there if any.
    std::vector<std::vector<std::string>> formes;
    formes.reserve(mots.size());
    for (const TMot& mot : mots) {
        formes.push_back(FormesDeBase(mot.Texte));
    }
    std::vector<std::optional<TNombre>> nombreEn(mots.size());
    // A name may neither start nor end inside a number: "cinq ans" is not
    // found in "vingt-cinq ans".
    std::vector<bool> dansNombre(mots.size() + 1, false);
    // The first word of a number is left unmarked, so a name may start there. The extra slot in
    // dansNombre is for a name that ends with the text, where k equals mots.size().
    for (const TNombre& nombre : NombresDuTexte(mots)) {
        nombreEn[nombre.Debut] = nombre;
        for (std::size_t k = nombre.Debut + 1; k < nombre.Fin; ++k) {
            dansNombre[k] = true;
        }
    }
    const auto accord = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (const std::string& x : a) {
            if (std::find(b.begin(), b.end(), x) != b.end()) {
                return true;
            }
        }
        return false;
    };

    std::vector<TNomTrouve> candidats;
    for (std::size_t debut = 0; debut < mots.size(); ++debut) {
        if (dansNombre[debut]) {
            continue;
        }
        for (const TNomDecoupe& nom : noms_) {
            std::size_t k = debut;
            bool trouve = true;
            for (const TPiece& piece : nom.Pieces) {
                if (k >= mots.size()) {
                    trouve = false;
                    break;
                }
                const std::optional<TNombre>& lu = nombreEn[k];
                // A number is taken whole, however many words it fills: a name's "25" meets
                // "vingt-cinq" and k moves on by two. Debut and Fin are not compared, being
                // positions in two different texts.
                if (piece.Nombre && lu && lu->Centiemes == piece.Nombre->Centiemes &&
                    lu->Ordinal == piece.Nombre->Ordinal) {
                    k = lu->Fin;
                } else {
                    // Otherwise the word itself is tried: the name "Neuf", kept as a number and as
                    // a word, also matches "neuve". Digits are refused here, since they match by
                    // value.
                    trouve = !piece.Formes.empty() && mots[k].Genre != TGenreMot::Chiffres &&
                             accord(piece.Formes, formes[k]);
                    ++k;
                }
                if (!trouve) {
                    break;
                }
            }
            const TNomTrouve candidat{debut, k, nom.Rubrique, nom.Element};
            // Two ways of saying one name may cover the same words.
            if (trouve && !dansNombre[k] &&
                std::find(candidats.begin(), candidats.end(), candidat) == candidats.end()) {
                candidats.push_back(candidat);
            }
        }
    }

    // Longest first; a span equal to one kept is kept too, any other overlap is hidden.
    std::stable_sort(
        candidats.begin(), candidats.end(),
        [](const TNomTrouve& a, const TNomTrouve& b) { return a.Fin - a.Debut > b.Fin - b.Debut; });
    std::vector<TNomTrouve> retenus;
    // Only names already kept can hide another. With [0, 3), [2, 4) and [3, 5), the first hides
    // the second, and the third stays because the second is gone. At equal length the earlier
    // start wins, the stable sort having kept the order of discovery.
    for (const TNomTrouve& candidat : candidats) {
        const bool cache = std::any_of(retenus.begin(), retenus.end(), [&](const TNomTrouve& r) {
            const bool meme = r.Debut == candidat.Debut && r.Fin == candidat.Fin;
            return !meme && r.Debut < candidat.Fin && candidat.Debut < r.Fin;
        });
        if (!cache) {
            retenus.push_back(candidat);
        }
    }
    // Names sharing a span stay in the order of noms_, which follows the list given to the
    // constructor.
    std::stable_sort(retenus.begin(), retenus.end(),
                     [](const TNomTrouve& a, const TNomTrouve& b) { return a.Debut < b.Debut; });
    return retenus;
}

}  // namespace amarovelis::lecture
