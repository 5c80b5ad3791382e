/*
 * Reads French numbers, in digits or in words, from a text already cut into words. LireNombre
 * looks at the kind of the word at debut and passes it to LireChiffres or LireMots; NombresDuTexte
 * repeats this along the text, jumping to the end of each number found. Values are held in
 * hundredths, and Fin is the index just past the last word used. Reading is greedy: a number goes
 * on as long as the next word can extend it.
 */
#include "lecture/Nombres.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace amarovelis::lecture {

namespace {

// Values are scaled by this so that halves and decimals stay whole numbers: "demi" is 50, "7,5" is
// 750.
constexpr std::int64_t kCent = 100;

// Compares whole words exactly, so they must arrive in lower case and without accents.
std::optional<int> ValeurMot(std::string_view mot) {
    static constexpr std::array<std::pair<std::string_view, int>, 32> kMots = {{
        {"zero", 0},      {"un", 1},        {"une", 1},        {"deux", 2},
        {"trois", 3},     {"quatre", 4},    {"cinq", 5},       {"six", 6},
        {"sept", 7},      {"huit", 8},      {"neuf", 9},       {"dix", 10},
        {"onze", 11},     {"douze", 12},    {"treize", 13},    {"quatorze", 14},
        {"quinze", 15},   {"seize", 16},    {"vingt", 20},     {"vingts", 20},
        {"trente", 30},   {"quarante", 40}, {"cinquante", 50}, {"soixante", 60},
        {"septante", 70}, {"octante", 80},  {"huitante", 80},  {"nonante", 90},
        {"cent", 100},    {"cents", 100},   {"mille", 1000},   {"million", 1000000},
    }};
    if (mot == "millions") {
        return 1000000;
    }
    for (const auto& [texte, valeur] : kMots) {
        if (texte == mot) {
            return valeur;
        }
    }
    return std::nullopt;
}

// "deuxième" -> 2, "cinquième" -> 5, "vingtième" -> 20; the stem loses the
// final "e" of its number ("quatr-ième") or changes a letter ("neuv-ième").
std::optional<int> ValeurOrdinal(std::string_view mot) {
    if (mot.ends_with('s')) {
        mot.remove_suffix(1);
    }
    if (!mot.ends_with("ieme")) {
        return std::nullopt;
    }
    const std::string racine(mot.substr(0, mot.size() - 4));
    if (racine == "cinqu") {
        return 5;
    }
    if (racine == "neuv") {
        return 9;
    }
    // ValeurMot knows these two words, so without this test "uneieme" and "zeroieme" would pass as
    // ordinals.
    if (racine == "une" || racine == "zero") {
        return std::nullopt;
    }
    if (const auto valeur = ValeurMot(racine)) {
        return valeur;
    }
    // The stem as it stands is tried first ("deux"), then with its "e" put back: "trentieme"
    // leaves "trent", found as "trente".
    return ValeurMot(racine + "e");
}

bool EstDemi(std::string_view mot) {
    return mot == "demi" || mot == "demie" || mot == "demis" || mot == "demies";
}

bool EstPremier(std::string_view mot) {
    return mot == "premier" || mot == "premiere" || mot == "premiers" || mot == "premieres";
}

bool EstSecond(std::string_view mot) {
    return mot == "second" || mot == "seconde" || mot == "seconds" || mot == "secondes";
}

bool EstSuffixeOrdinal(std::string_view mot) {
    return mot == "er" || mot == "re" || mot == "ere" || mot == "e" || mot == "eme" ||
           mot == "ieme" || mot == "nd" || mot == "nde" || mot == "d" || mot == "de";
}

// Reads a number that starts with digits: groups of thousands first, then either a decimal part or
// an ordinal ending such as "2eme", not both.
std::optional<TNombre> LireChiffres(const std::vector<TMot>& mots, std::size_t debut) {
    const auto valeurDe = [](const std::string& chiffres) {
        std::int64_t valeur = 0;
        for (const char c : chiffres) {
            valeur = valeur * 10 + (c - '0');
        }
        return valeur;
    };
    const std::string& tete = mots[debut].Texte;
    // Past 15 digits the hundredths would not fit: such a run is no number.
    if (tete.size() > 15) {
        return std::nullopt;
    }
    std::int64_t valeur = valeurDe(tete);
    std::size_t fin = debut + 1;
    // Thousands set apart by a blank: "25 000", "1 250 000".
    if (tete.size() <= 3) {
        // Only groups of exactly three digits after a blank are joined, so "12 50" stays two
        // numbers. The bound on valeur stops the growth near 10^12, which still fits once turned
        // into hundredths.
        while (fin < mots.size() && mots[fin].Genre == TGenreMot::Chiffres &&
               mots[fin].Texte.size() == 3 && !mots[fin].Colle && valeur < 1000000000) {
            valeur = valeur * 1000 + valeurDe(mots[fin].Texte);
            ++fin;
        }
    }
    TNombre nombre{valeur * kCent, debut, fin, false};
    // The separator must touch the digits on both sides: "7,5" is one number, "7, 5" two.
    if (fin + 1 < mots.size() && (mots[fin].Texte == "," || mots[fin].Texte == ".") &&
        mots[fin].Colle && mots[fin + 1].Genre == TGenreMot::Chiffres && mots[fin + 1].Colle) {
        // A decimal part, kept to the hundredth: "7,5" -> 750.
        const std::string& decimales = mots[fin + 1].Texte;
        // The first decimal counts tens of hundredths, so "7,05" gives 705. Further digits are
        // cut, not rounded: "3,149" gives 314.
        std::int64_t centiemes = (decimales[0] - '0') * 10;
        if (decimales.size() > 1) {
            centiemes += decimales[1] - '0';
        }
        nombre.Centiemes += centiemes;
        nombre.Fin = fin + 2;
    } else if (fin < mots.size() && mots[fin].Genre == TGenreMot::Mot && mots[fin].Colle &&
               EstSuffixeOrdinal(mots[fin].Texte)) {
        nombre.Ordinal = true;
        nombre.Fin = fin + 1;
    }
    return nombre;
}

// What the words read so far allow next.
enum class TDernier { Rien, Unite, Dix, Dizaine, Cent };

// Adds up number words from left to right. groupe holds the part below a thousand and moves into
// total at "mille" or "million": "deux mille trois cent vingt et un" goes 2, then total 2000, then
// groupe 3, 300, 320, 321, and gives 232100 hundredths.
std::optional<TNombre> LireMots(const std::vector<TMot>& mots, std::size_t debut) {
    const std::string& tete = mots[debut].Texte;
    if (EstDemi(tete)) {
        return TNombre{kCent / 2, debut, debut + 1, false};
    }
    if (EstPremier(tete)) {
        return TNombre{kCent, debut, debut + 1, true};
    }
    if (EstSecond(tete)) {
        return TNombre{2 * kCent, debut, debut + 1, true};
    }

    std::int64_t total = 0;   // millions and thousands
    std::int64_t groupe = 0;  // below a thousand
    TDernier dernier = TDernier::Rien;
    int dizaine = 0;
    bool quatreSeul = false;  // "quatre" then "vingt" makes eighty
    bool milleLu = false;
    bool millionLu = false;
    bool ordinal = false;
    std::size_t fin = debut;

    // Takes one number word if it may follow what was read; false ends the number.
    const auto prendre = [&](int valeur) {
        // A unit, a ten or a multiple of ten may start here: nothing is read yet in this group, or
        // only its hundreds.
        const bool groupeOuvert = dernier == TDernier::Rien || dernier == TDernier::Cent;
        if (valeur == 0) {
            if (fin != debut) {
                return false;
            }
            dernier = TDernier::Unite;
            return true;
        }
        if (valeur < 10) {
            // "dix" takes 7, 8 or 9 after it, as in "dix-sept"; "dix" then "deux" ends the number
            // at 10.
            const bool apresDix = dernier == TDernier::Dix && valeur >= 7;
            if (!groupeOuvert && dernier != TDernier::Dizaine && !apresDix) {
                return false;
            }
            quatreSeul = valeur == 4 && groupeOuvert;
            groupe += valeur;
            dernier = TDernier::Unite;
            return true;
        }
        if (valeur < 20) {
            // Sixty and eighty go on with ten to sixteen: "soixante-douze" is 72. After "dix" the
            // state is Dix, so "quatre-vingt-dix-neuf" can still take its 9 and reach 99.
            const bool apresSoixante =
                dernier == TDernier::Dizaine && (dizaine == 60 || dizaine == 80);
            if (!groupeOuvert && !apresSoixante) {
                return false;
            }
            groupe += valeur;
            dernier = valeur == 10 ? TDernier::Dix : TDernier::Unite;
            return true;
        }
        if (valeur < 100) {
            // The 4 is already in groupe, so only 76 is added: "cent quatre-vingt" goes 100, 104,
            // 180.
            if (valeur == 20 && dernier == TDernier::Unite && quatreSeul) {
                groupe += 80 - 4;
                dizaine = 80;
            } else if (groupeOuvert) {
                groupe += valeur;
                dizaine = valeur;
            } else {
                return false;
            }
            dernier = TDernier::Dizaine;
            return true;
        }
        if (valeur == 100) {
            // "cent" opens a group or multiplies a lone unit from 2 to 9. "vingt-deux cents" ends
            // at 22, since 22 is no such factor.
            const bool facteur = dernier == TDernier::Unite && groupe >= 2 && groupe <= 9;
            if (!(groupe == 0 && dernier == TDernier::Rien) && !facteur) {
                return false;
            }
            groupe = std::max<std::int64_t>(groupe, 1) * 100;
            dernier = TDernier::Cent;
            return true;
        }
        if (valeur == 1000) {
            if (milleLu) {
                return false;
            }
            // "mille" alone counts as one thousand, whereas "million" below needs a number before
            // it.
            total += std::max<std::int64_t>(groupe, 1) * 1000;
            milleLu = true;
        } else {
            // Millions must come before thousands, and each may be read once.
            if (millionLu || milleLu || groupe == 0) {
                return false;
            }
            total += groupe * 1000000;
            millionLu = true;
        }
        groupe = 0;
        dernier = TDernier::Rien;
        return true;
    };

    while (fin < mots.size() && mots[fin].Genre == TGenreMot::Mot && !ordinal) {
        const std::string& mot = mots[fin].Texte;
        if (mot == "et") {
            // "vingt et un", "soixante et onze": "et" only before one or eleven.
            if (dernier != TDernier::Dizaine || dizaine == 80 || fin + 1 >= mots.size()) {
                break;
            }
            const std::string& apres = mots[fin + 1].Texte;
            const bool ordinalApres = apres == "unieme" || apres == "onzieme";
            if (apres != "un" && apres != "une" && apres != "onze" && !ordinalApres) {
                break;
            }
            // This adds to groupe without going through prendre, as the state was checked above;
            // both words are used up at once.
            groupe += apres == "onze" || apres == "onzieme" ? 11 : 1;
            dernier = TDernier::Unite;
            ordinal = ordinalApres;
            fin += 2;
            continue;
        }
        if (EstDemi(mot)) {
            // "une demi-heure": one half of the unit that follows.
            if (fin == debut + 1 && total == 0 && groupe == 1 && dernier == TDernier::Unite) {
                groupe = 0;
                ++fin;
                return TNombre{kCent / 2, debut, fin, false};
            }
            break;
        }
        std::optional<int> valeur = ValeurMot(mot);
        if (!valeur) {
            valeur = ValeurOrdinal(mot);
            ordinal = valeur.has_value();
        }
        if (!valeur || !prendre(*valeur)) {
            // A refused word must not mark the number before it: in "deux troisieme", the 2 is
            // returned as a plain number.
            ordinal = false;
            break;
        }
        ++fin;
    }
    // The first word was no number, or could not start one, as "million" alone.
    if (fin == debut) {
        return std::nullopt;
    }
    return TNombre{(total + groupe) * kCent, debut, fin, ordinal};
}

}  // namespace

std::optional<TNombre> LireNombre(const std::vector<TMot>& mots, std::size_t debut) {
    if (debut >= mots.size()) {
        return std::nullopt;
    }
    switch (mots[debut].Genre) {
        case TGenreMot::Chiffres:
            return LireChiffres(mots, debut);
        case TGenreMot::Mot:
            return LireMots(mots, debut);
        default:
            return std::nullopt;
    }
}

std::vector<TNombre> NombresDuTexte(const std::vector<TMot>& mots) {
    std::vector<TNombre> nombres;
    for (std::size_t i = 0; i < mots.size();) {
        if (const auto nombre = LireNombre(mots, i)) {
            nombres.push_back(*nombre);
            // A number found uses at least one word, so the loop moves on, and no word is counted
            // in two numbers.
            i = nombre->Fin;
        } else {
            ++i;
        }
    }
    return nombres;
}

}  // namespace amarovelis::lecture
