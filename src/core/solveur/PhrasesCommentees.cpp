/*
 * Tells steps in condensed French prose: marks sharing an element are merged into one clause,
 * counts are spelled out, and a hypothesis becomes a short paragraph. Merging tries each side of
 * the cells as the shared element and keeps the side giving fewer clauses. The same clause
 * builders serve facts and suppositions, the mood being passed in as a set of verb forms. For a
 * hypothesis, the chain is first cut into runs of links resting on the same ground, then each run
 * goes through the clause builders.
 */
#include "PhrasesCommentees.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "Trouvaille.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

constexpr std::array<const char*, 20> kUnites = {
    "z\u00e9ro", "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
    "sept",      "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
    "quatorze",  "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
// Indexed by the tens digit. The first two entries are never read, as numbers below 20 come from
// kUnites, and 70 and 90 reuse the words for 60 and 80.
constexpr std::array<const char*, 10> kDizaines = {
    "",          "",         "vingt",    "trente",       "quarante",
    "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};

}  // namespace

// Numbers outside 0 to 99 stay in digits.
std::string NombreEnLettres(int n) {
    if (n < 0 || n > 99) {
        return std::to_string(n);
    }
    if (n < 20) {
        return kUnites[static_cast<std::size_t>(n)];
    }
    const int dizaine = n / 10;
    // Seventy and ninety count on from sixty and eighty.
    const int reste = dizaine == 7 || dizaine == 9 ? n % 10 + 10 : n % 10;
    std::string texte = kDizaines[static_cast<std::size_t>(dizaine)];
    // Only 20 to 60 and 80 get here, since 70 and 90 carry a remainder of at least 10. Eighty
    // takes its "s" only when nothing follows: « quatre-vingts », but « quatre-vingt-un ».
    if (reste == 0) {
        return dizaine == 8 ? texte + "s" : texte;
    }
    // 21 gives « vingt et un » and 71, with a remainder of 11, « soixante et onze ». The eighties
    // and nineties take a hyphen instead: 91 is « quatre-vingt-onze ».
    if ((reste == 1 || reste == 11) && dizaine != 8 && dizaine != 9) {
        return texte + " et " + kUnites[static_cast<std::size_t>(reste)];
    }
    return texte + "-" + kUnites[static_cast<std::size_t>(reste)];
}

std::string Que(std::string_view nom) {
    // The vowels a name may start with, accented ones in UTF-8.
    static constexpr std::array<std::string_view, 24> kVoyelles = {
        "A",      "E",      "I",      "O",      "U",      "a",      "e",      "i",
        "o",      "u",      "\u00c0", "\u00c2", "\u00c9", "\u00c8", "\u00ca", "\u00ce",
        "\u00cf", "\u00d4", "\u00e0", "\u00e2", "\u00e9", "\u00e8", "\u00ea", "\u00ee"};
    for (const std::string_view v : kVoyelles) {
        // Compares the whole UTF-8 sequence, because the first byte of "é" is shared with
        // consonants such as "ç".
        if (nom.starts_with(v)) {
            return "qu'" + std::string(nom);
        }
    }
    return "que " + std::string(nom);
}

namespace {

// One element of a pair, named.
struct TCote {
    int Rubrique;
    int Element;
    friend bool operator==(const TCote&, const TCote&) = default;
};

// Marks that share one element (the pivot) and the same mark.
struct TGroupe {
    TCote Pivot;
    TMarque Marque;
    std::vector<TCote> Autres;
};

// Groups come out in the order their pivot and mark first appear, and the elements within a group
// keep the order of the steps. An "O" and an "N" on the same pivot stay in separate groups, since
// one clause has one verb.
std::vector<TGroupe> Grouper(TForme forme, const std::vector<const TEtape*>& etapes,
                             bool pivotLigne) {
    std::vector<TGroupe> groupes;
    for (const TEtape* e : etapes) {
        const TPaire p = PaireDe(forme, e->Proposition.Cellule);
        const TCote ligne{p.A, p.a};
        const TCote colonne{p.B, p.b};
        const TCote pivot = pivotLigne ? ligne : colonne;
        const TCote autre = pivotLigne ? colonne : ligne;
        bool place = false;
        for (TGroupe& g : groupes) {
            if (g.Pivot == pivot && g.Marque == e->Proposition.Marque) {
                g.Autres.push_back(autre);
                place = true;
                break;
            }
        }
        if (!place) {
            groupes.push_back({pivot, e->Proposition.Marque, {autre}});
        }
    }
    return groupes;
}

std::string Nom(const TDocGrille& doc, const TCote& c) {
    return NomElement(doc, c.Rubrique, c.Element);
}

// The verb's forms in one mood.
struct TVerbe {
    const char* Oui;
    const char* OuiPluriel;
    const char* Non;
    const char* NonPluriel;
    // Has no trailing space, unlike the other forms: each « ni avec » added after it brings its
    // own, while the others are followed directly by "avec ".
    const char* Ni;
};
constexpr TVerbe kIndicatif = {" va ", " vont ", " ne va pas ", " ne vont pas ", " ne va"};
constexpr TVerbe kConditionnel = {" irait ", " iraient ", " n'irait pas ", " n'iraient pas ",
                                  " n'irait"};

// "X ne va ni avec A ni avec B", "X va avec A et avec B".
std::string ClauseSujet(const TDocGrille& doc, const TGroupe& g, const TVerbe& verbe) {
    std::string texte = Nom(doc, g.Pivot);
    if (g.Autres.size() == 1) {
        return texte + (g.Marque == kOui ? verbe.Oui : verbe.Non) + "avec " +
               Nom(doc, g.Autres.front());
    }
    if (g.Marque == kOui) {
        std::vector<std::string> avec;
        for (const TCote& c : g.Autres) {
            avec.push_back("avec " + Nom(doc, c));
        }
        return texte + verbe.Oui + Enumerer(avec);
    }
    // « Ni » replaces « pas », so this branch needs its own verb form and repeats « ni avec »
    // before each element.
    texte += verbe.Ni;
    for (const TCote& c : g.Autres) {
        texte += " ni avec " + Nom(doc, c);
    }
    return texte;
}

// "X, Y et Z ne vont pas avec A".
std::string ClauseObjet(const TDocGrille& doc, const TGroupe& g, const TVerbe& verbe) {
    std::vector<std::string> sujets;
    for (const TCote& c : g.Autres) {
        sujets.push_back(Nom(doc, c));
    }
    // Here the grouped elements are the subjects, so the verb agrees with their number; in
    // ClauseSujet the pivot is the single subject and the verb stays singular.
    const bool pluriel = sujets.size() > 1;
    const char* forme = g.Marque == kOui ? (pluriel ? verbe.OuiPluriel : verbe.Oui)
                                         : (pluriel ? verbe.NonPluriel : verbe.Non);
    return Enumerer(sujets) + forme + "avec " + Nom(doc, g.Pivot);
}

// One clause per element shared, on whichever side shares the most.
std::vector<std::string> Clauses(const TDocGrille& doc, const std::vector<const TEtape*>& etapes,
                                 const TVerbe& verbe) {
    const std::vector<TGroupe> parLigne = Grouper(doc.Forme, etapes, true);
    const std::vector<TGroupe> parColonne = Grouper(doc.Forme, etapes, false);
    // Three "N" marks X/A, Y/A and Z/A make three groups by row but one by column, told as « X, Y
    // et Z ne vont pas avec A ». A tie keeps the rows, with the row element as subject.
    const bool colonne = parColonne.size() < parLigne.size();
    std::vector<std::string> clauses;
    for (const TGroupe& g : colonne ? parColonne : parLigne) {
        clauses.push_back(colonne ? ClauseObjet(doc, g, verbe) : ClauseSujet(doc, g, verbe));
    }
    return clauses;
}

}  // namespace

std::string PhraseMarques(const TDocGrille& doc, const std::vector<const TEtape*>& etapes) {
    std::string texte;
    for (const std::string& clause : Clauses(doc, etapes, kIndicatif)) {
        texte += (texte.empty() ? "" : " ; ") + clause;
    }
    return texte;
}

std::string DebutLecture(const TEtape& etape, bool plateau) {
    std::string texte = NomIndices(etape.Indices);
    // Both forms NomIndices returns begin with a plain one-byte "l", so replacing one char is
    // enough: « L'indice 3 », « Les indices 2 et 5 ».
    texte[0] = 'L';
    if (etape.Genre == TGenreEtape::DeuxIndices) {
        texte += " ensemble";
    }
    if (plateau) {
        texte += ", avec les marques du plateau";
    }
    return texte + " : ";
}

// A count of zero is left out: 3 and 0 give « trois « N » » alone. ClauseRegles returns early when
// both are zero, so that its sentence never ends on nothing.
std::string MarquesEnLettres(int non, int oui) {
    std::vector<std::string> marques;
    if (non > 0) {
        marques.push_back(NombreEnLettres(non) + " \u00ab N \u00bb");
    }
    if (oui > 0) {
        marques.push_back(NombreEnLettres(oui) + " \u00ab O \u00bb");
    }
    return Enumerer(marques);
}

std::string ClauseRegles(int non, int oui) {
    if (non + oui == 0) {
        return {};
    }
    return ", et les r\u00e8gles en tirent " + MarquesEnLettres(non, oui);
}

namespace {

// What a link rests on, in a chain told in brief: the rules as one.
std::string Appui(const TEtape& m) {
    // The texts returned carry no « par », which the caller adds. All rules share one text, so
    // neighbouring links drawn by different rules fall into the same run; a nested hypothesis is
    // only mentioned, not told.
    if (!m.Chaine.empty()) {
        return "une seconde supposition";
    }
    if (m.Regle != 0) {
        return "les r\u00e8gles";
    }
    if (!m.Indices.empty()) {
        return NomIndices(m.Indices);
    }
    return "recoupement";
}

// What the contradiction names: "l'indice 9", "la règle A".
std::string Contredit(const TEtape& m) {
    // Unlike Appui, this keeps the rule's letter, because the contradiction is the point the
    // reader has to check.
    if (m.Regle != 0) {
        return std::string("la r\u00e8gle ") + m.Regle;
    }
    if (!m.Indices.empty()) {
        return NomIndices(m.Indices);
    }
    return {};
}

}  // namespace

std::string ParagrapheHypothese(const TDocGrille& doc, const TEtape& etape) {
    const TPaire p = PaireDe(doc.Forme, etape.Proposition.Cellule);
    const std::string a = NomElement(doc, p.A, p.a);
    const std::string b = NomElement(doc, p.B, p.b);
    // The step concludes the other mark than the one supposed.
    std::string texte = "Supposons " + Que(a) +
                        (etape.Proposition.Marque == kOui ? " n'aille pas avec " : " aille avec ") +
                        b + ".";
    // Consecutive links on the same ground read as one: "par l'indice 10,
    // 15 € irait avec Flûte et 20 € n'irait pas avec Batterie".
    std::vector<std::pair<std::string, std::vector<const TEtape*>>> appuis;
    const TEtape* contradiction = nullptr;
    for (const TEtape& m : etape.Chaine) {
        if (m.Contradiction) {
            contradiction = &m;
            continue;
        }
        // Exclusions drawn by a rule are left out of the story. Skipping them before the grounds
        // are compared also lets the links on either side join: clue 10, a rule's "N", then clue
        // 10 again make one run.
        if (m.Regle != 0 && m.Proposition.Marque == kNon) {
            continue;
        }
        const std::string appui = Appui(m);
        // Only the last run is compared, which preserves the order of the reasoning: clue 10, clue
        // 3, clue 10 stay three runs.
        if (appuis.empty() || appuis.back().first != appui) {
            appuis.push_back({appui, {}});
        }
        // Stores pointers into the step's own chain, which stays unchanged while the paragraph is
        // built.
        appuis.back().second.push_back(&m);
    }
    const std::string contredit = contradiction != nullptr ? Contredit(*contradiction) : "";
    // Reached when the chain holds nothing but contradictions and exclusions drawn by rules, or is
    // empty. The rules are then given as the whole reason.
    if (appuis.empty()) {
        texte += contredit.empty() ? " Les r\u00e8gles m\u00e8nent alors \u00e0 une contradiction."
                                   : " Les r\u00e8gles contredisent alors " + contredit + ".";
    } else {
        texte += " Alors,";
        for (std::size_t k = 0; k < appuis.size(); ++k) {
            // Clauses of one run are listed together after a single « par … », and runs are
            // separated by semicolons. The conditional marks them as holding only under the
            // supposition.
            texte += std::string(k == 0 ? "" : " ;") + " par " + appuis[k].first + ", " +
                     Enumerer(Clauses(doc, appuis[k].second, kConditionnel));
        }
        texte += contredit.empty() ? ", ce qui est impossible."
                                   : ", ce qui contredit " + contredit + ".";
    }
    // The conclusion returns to the indicative, as it holds without the supposition, and is left
    // without a final full stop.
    return texte + " Donc " + PhraseCase(doc, etape.Proposition.Cellule, etape.Proposition.Marque);
}

}  // namespace amarovelis::solveur
