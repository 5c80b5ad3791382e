/*
 * Turns UTF-8 text into words that can be compared byte for byte. Decouper reads one character at
 * a time through LireCaractere, which also advances the byte index, and lets the character's class
 * decide whether it separates, extends a word or stands alone. Letters are folded by AjouterPlie,
 * which Replier shares. Folding may change a word's length, so spans are taken from the byte index
 * and not from the folded text.
 */
#include "lecture/Normalisation.hpp"

#include <array>
#include <utility>

namespace amarovelis::lecture {

namespace {

// Invalid bytes read as U+FFFD one at a time, so that every byte belongs to
// exactly one character and the spans stay exact.
char32_t LireCaractere(std::string_view texte, std::size_t& i) {
    // char may be signed: without the cast, a byte above 0x7F could be negative and pass the ASCII
    // test below. The caller must ensure that i is inside the text.
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char premier = octet(i);
    int suite = 0;
    char32_t code = 0;
    if (premier < 0x80) {
        ++i;
        return premier;
    }
    // The first byte tells how many follow and holds the top bits. "é" is C3 A9: 0x03 shifted by
    // six bits, joined with 0x29, gives 0xE9.
    if ((premier & 0xE0) == 0xC0) {
        suite = 1;
        code = premier & 0x1F;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2;
        code = premier & 0x0F;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3;
        code = premier & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives up its first byte only; the rest is read
    // again.
    if (i + static_cast<std::size_t>(suite) >= texte.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char o = octet(i + static_cast<std::size_t>(k));
        // i moves by one, not past the byte that failed: in E9 followed by "t", the "t" is still
        // read as a letter.
        if ((o & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (o & 0x3F);
    }
    i += static_cast<std::size_t>(suite) + 1;
    return code;
}

// The letters of the Windows-1252 repertoire outside ASCII, folded. Letters
// outside the repertoire cannot come from a grid, so they stay as written.
std::string_view LettrePliee(char32_t c) {
    // Indexed from U+00C0: "É" is 0xC9, entry 9, "e". The two empty entries are the signs × and ÷;
    // an empty result means "no folding" to EstLettre and AjouterPlie.
    static constexpr std::array<std::string_view, 64> kLatin1 = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
    if (c >= 0xC0 && c <= 0xFF) {
        return kLatin1[c - 0xC0];
    }
    switch (c) {
        case 0x152:
        case 0x153:
            return "oe";
        case 0x160:
        case 0x161:
            return "s";
        case 0x17D:
        case 0x17E:
            return "z";
        case 0x178:
            return "y";
        default:
            return {};
    }
}

// The no-break and thin spaces count too, as French typography puts them before signs and between
// thousands.
bool EstBlanc(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == 0xA0 ||
           c == 0x202F || c == 0x2009 || c == 0x2007;
}

bool EstApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019 || c == 0x2BC;
}

// The longer dashes are left out, so they become punctuation and do not join words.
bool EstTrait(char32_t c) {
    return c == '-' || c == 0x2010 || c == 0x2011;
}

// ASCII digits only, which lets Decouper store each one as a single char.
bool EstChiffre(char32_t c) {
    return c >= '0' && c <= '9';
}

bool EstSymbole(char32_t c) {
    switch (c) {
        case '$':
        case '%':
        case '#':
        case '&':
        case '+':
        case '=':
        case '@':
        case 0x20AC:  // €
        case 0xA3:    // £
        case 0xA5:    // ¥
        case 0xA2:    // ¢
        case 0xB0:    // °
        case 0xBA:    // º
        case 0xAA:    // ª
        case 0x2030:  // ‰
        case 0xA7:    // §
        case 0xB2:
        case 0xB3:
        case 0xB9:
            return true;
        default:
            return false;
    }
}

// EstLettre accepts by elimination, so signs must be ruled out here. U+FFFD is among them, or an
// invalid byte would pass for a letter.
bool EstPonctuationLarge(char32_t c) {
    return (c >= 0x2010 && c <= 0x205E) || (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7 ||
           c == 0xFFFD;
}

// ASCII is settled first, then the folded letters; beyond these, whatever is no blank, apostrophe,
// hyphen, symbol or punctuation counts as a letter, so Greek or Cyrillic words stay whole.
bool EstLettre(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return true;
    }
    if (c < 0x80) {
        return false;
    }
    if (!LettrePliee(c).empty()) {
        return true;
    }
    return !EstBlanc(c) && !EstApostrophe(c) && !EstTrait(c) && !EstSymbole(c) &&
           !EstPonctuationLarge(c);
}

void AjouterUtf8(std::string& texte, char32_t c) {
    if (c < 0x80) {
        texte.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        texte.push_back(static_cast<char>(0xC0 | (c >> 6)));
        texte.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        texte.push_back(static_cast<char>(0xE0 | (c >> 12)));
        texte.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        texte.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        texte.push_back(static_cast<char>(0xF0 | (c >> 18)));
        texte.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        texte.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        texte.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// One character may add two letters: "Œuvre" becomes "oeuvre".
void AjouterPlie(std::string& texte, char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        texte.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (const std::string_view plie = LettrePliee(c); !plie.empty()) {
        texte += plie;
    } else {
        AjouterUtf8(texte, c);
    }
}

// The words that drop their vowel before another, written out in full.
std::string_view FormePleine(std::string_view elide) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kElisions = {{
        {"l", "le"},
        {"d", "de"},
        {"j", "je"},
        {"m", "me"},
        {"n", "ne"},
        {"s", "se"},
        {"t", "te"},
        {"c", "ce"},
        {"qu", "que"},
        {"jusqu", "jusque"},
        {"lorsqu", "lorsque"},
        {"puisqu", "puisque"},
        {"quoiqu", "quoique"},
    }};
    for (const auto& [court, plein] : kElisions) {
        if (court == elide) {
            return plein;
        }
    }
    return {};
}

// "s'il" is "si il", where every other "s'" is "se".
bool AvantIl(std::string_view texte, std::size_t i) {
    // i is a copy, so the caller's position does not move. Reading up to a fourth letter tells
    // "ils" from the start of "illustre".
    std::string mot;
    while (i < texte.size() && mot.size() <= 3) {
        const char32_t c = LireCaractere(texte, i);
        if (!EstLettre(c)) {
            break;
        }
        AjouterPlie(mot, c);
    }
    return mot == "il" || mot == "ils";
}

}  // namespace

std::string Replier(std::string_view utf8) {
    std::string texte;
    texte.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        AjouterPlie(texte, LireCaractere(utf8, i));
    }
    return texte;
}

std::vector<TMot> Decouper(std::string_view utf8) {
    std::vector<TMot> mots;
    bool colle = false;
    const auto ajouter = [&](std::string texte, TGenreMot genre, std::size_t debut,
                             std::size_t fin) {
        // The flag is stored before it is set for the next word; a blank clears it, so in "7 h"
        // the "h" is not glued.
        mots.push_back(TMot{std::move(texte), genre, debut, fin, colle && !mots.empty()});
        colle = true;
    };
    // Looks ahead without moving i. At the end it gives 0, which is neither letter nor digit.
    const auto suivant = [&](std::size_t i) {
        std::size_t j = i;
        return j < utf8.size() ? LireCaractere(utf8, j) : char32_t{0};
    };

    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t debut = i;
        const char32_t c = LireCaractere(utf8, i);
        if (EstBlanc(c)) {
            colle = false;
        } else if (EstChiffre(c)) {
            std::string chiffres(1, static_cast<char>(c));
            // Testing single bytes is enough, since no byte of a longer UTF-8 sequence falls among
            // the ASCII digits.
            while (i < utf8.size() && EstChiffre(static_cast<char32_t>(utf8[i]))) {
                chiffres.push_back(utf8[i++]);
            }
            ajouter(std::move(chiffres), TGenreMot::Chiffres, debut, i);
        } else if (EstLettre(c)) {
            std::string lettres;
            AjouterPlie(lettres, c);
            while (i < utf8.size()) {
                // Read through j, so that a character which does not belong to the word is left
                // for the main loop.
                std::size_t j = i;
                const char32_t d = LireCaractere(utf8, j);
                if (EstLettre(d)) {
                    AjouterPlie(lettres, d);
                    i = j;
                    continue;
                }
                if (!EstApostrophe(d)) {
                    break;
                }
                // In "l'enfant" the word becomes "le" with the span of "l'", and "enfant" follows
                // as a glued word.
                if (const std::string_view plein = FormePleine(lettres); !plein.empty()) {
                    // The apostrophe belongs to the elided word's span.
                    lettres = lettres == "s" && AvantIl(utf8, j) ? "si" : plein;
                    i = j;
                    break;
                }
                // An apostrophe with no letter after it is a closing quote or a stray sign: it is
                // left to become punctuation.
                if (!EstLettre(suivant(j))) {
                    break;
                }
                // "aujourd'hui" stays one word.
                lettres.push_back('\'');
                // The straight apostrophe is stored whichever was written, so both spellings
                // compare equal.
                i = j;
            }
            ajouter(std::move(lettres), TGenreMot::Mot, debut, i);
        } else if (EstTrait(c) && colle && (EstLettre(suivant(i)) || EstChiffre(suivant(i)))) {
            // A hyphen joins: "vingt-cinq", "Saint-Malo" read as two glued words.
        } else {
            // A hyphen lands here when a blank precedes it or no letter or digit follows. The sign
            // keeps its original bytes, so "€" can be looked up as written.
            std::string signe(utf8.substr(debut, i - debut));
            ajouter(std::move(signe), EstSymbole(c) ? TGenreMot::Symbole : TGenreMot::Ponctuation,
                    debut, i);
        }
    }
    return mots;
}

}  // namespace amarovelis::lecture
