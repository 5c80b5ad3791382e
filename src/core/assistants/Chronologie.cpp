#include "Chronologie.hpp"

#include <array>
#include <cstddef>

#include "AssistantOuiNon.hpp"
#include "Casse.hpp"
#include "DocGrille.hpp"
#include "Paires.hpp"
#include "Texte.hpp"

namespace amarovelis {

namespace {

enum class TCondition { Toujours, PlusDeux, LesDeuxDeux, MoinsDeux };

// The three elements of the clue; an element of the chronology is written
// by its rank instead (1 to 5), with Role at -1.
enum TRole { P = 0, M = 1, G = 2 };

struct TRangee {
    TCondition Condition;
    TRole Premier;
    int Role2;  // a role, or -1 with Rang2 the rank in the chronology
    int Rang2;
};

constexpr int kChrono = -1;

// Rows 1 to 3: three different things. Rows 4 to 9: two places follow P, one
// precedes and one follows M, two precede G. Rows 10 to 12: with 2 from M to
// G, M is at most third and G at least fourth. Rows 16 to 18: with 2 from P
// to M, M is at least third and P at most second. Rows 13 to 15: with both,
// they are the first, third and fifth.
constexpr std::array<TRangee, 18> kTable = {{
    {TCondition::Toujours, P, M, 0},
    {TCondition::Toujours, P, G, 0},
    {TCondition::Toujours, M, G, 0},
    {TCondition::Toujours, P, kChrono, 4},
    {TCondition::Toujours, P, kChrono, 5},
    {TCondition::Toujours, M, kChrono, 1},
    {TCondition::Toujours, M, kChrono, 5},
    {TCondition::Toujours, G, kChrono, 1},
    {TCondition::Toujours, G, kChrono, 2},
    {TCondition::PlusDeux, P, kChrono, 3},
    {TCondition::PlusDeux, M, kChrono, 4},
    {TCondition::PlusDeux, G, kChrono, 3},
    {TCondition::LesDeuxDeux, P, kChrono, 2},
    {TCondition::LesDeuxDeux, M, kChrono, 2},
    {TCondition::LesDeuxDeux, G, kChrono, 4},
    {TCondition::MoinsDeux, P, kChrono, 3},
    {TCondition::MoinsDeux, M, kChrono, 2},
    {TCondition::MoinsDeux, G, kChrono, 3},
}};

bool ConditionRemplie(TCondition condition, const TSaisieChrono& s) {
    const bool plus = s.Plus == TDistance::Deux;
    const bool moins = s.Moins == TDistance::Deux;
    switch (condition) {
        case TCondition::Toujours:
            return true;
        case TCondition::PlusDeux:
            return plus;
        case TCondition::LesDeuxDeux:
            return plus && moins;
        case TCondition::MoinsDeux:
            return moins;
    }
    return false;
}

const std::string& Rubrique(const TSaisieChrono& s, int role) {
    return role == P ? s.RubriqueP : role == M ? s.RubriqueM : s.RubriqueG;
}

const std::string& Element(const TSaisieChrono& s, int role) {
    return role == P ? s.ElementP : role == M ? s.ElementM : s.ElementG;
}

bool Present(const std::vector<TNonChrono>& liste, std::string_view item) {
    for (const TNonChrono& non : liste) {
        if (MemeTexteSansCasse(non.Item, item)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool SaisieComplete(const TSaisieChrono& s) {
    return !s.Chrono.empty() && !s.ElementP.empty() && !s.ElementM.empty() && !s.ElementG.empty();
}

bool AjouterNon(std::vector<TNonChrono>& liste, std::string_view rubriqueX,
                std::string_view rubriqueY, std::string_view x, std::string_view y, int rangee) {
    if (rubriqueX == rubriqueY) {
        return false;  // two elements of one category need no N
    }
    if (Present(liste, FormerPaire(y, x)) || Present(liste, FormerPaire(x, y))) {
        return false;
    }
    liste.push_back({FormerPaire(x, y), rangee});
    return true;
}

TRechercheChrono RechercherIndices(const TDocGrille& doc, const TSaisieChrono& s) {
    if (!SaisieComplete(s)) {
        return {TIssueChrono::Incomplet, {}};
    }
    if (s.ElementP == s.ElementM || s.ElementP == s.ElementG || s.ElementM == s.ElementG) {
        return {TIssueChrono::MemeElement, {}};
    }
    const std::vector<std::string> chronologie =
        ElementsRubrique(doc, RubriqueNommee(doc, s.Chrono));
    TRechercheChrono resultat;
    for (std::size_t k = 0; k < kTable.size(); ++k) {
        const TRangee& r = kTable[k];
        if (!ConditionRemplie(r.Condition, s)) {
            continue;
        }
        const bool versChrono = r.Role2 == kChrono;
        const std::string_view rubrique2 = versChrono ? s.Chrono : Rubrique(s, r.Role2);
        const std::string_view element2 =
            !versChrono ? std::string_view(Element(s, r.Role2))
            : chronologie.empty()
                ? std::string_view()
                : std::string_view(chronologie[static_cast<std::size_t>(r.Rang2 - 1)]);
        AjouterNon(resultat.Non, Rubrique(s, r.Premier), rubrique2, Element(s, r.Premier), element2,
                   static_cast<int>(k) + 1);
    }
    return resultat;
}

std::string ExpliquerNon(const TSaisieChrono& s, int rangee) {
    const std::string p(Rogner(s.ElementP));
    const std::string m(Rogner(s.ElementM));
    const std::string g(Rogner(s.ElementG));
    const std::string ecart =
        "\xE9"
        "cart de 2 entre ";
    switch (rangee) {
        case 1:
            return p + " vient avant " + m;
        case 2:
            return p + " vient avant " + m + ", qui vient avant " + g;
        case 3:
            return m + " vient avant " + g;
        case 4:
        case 5:
            return "deux \xE9l\xE9ments suivent " + p;
        case 6:
            return "un \xE9l\xE9ment pr\xE9"
                   "c\xE8"
                   "de " +
                   m;
        case 7:
            return "un \xE9l\xE9ment suit " + m;
        case 8:
        case 9:
            return "deux \xE9l\xE9ments pr\xE9"
                   "c\xE8"
                   "dent " +
                   g;
        case 10:
        case 11:
        case 12:
            return ecart + m + " et " + g;
        case 13:
        case 14:
        case 15:
            return ecart + p + " et " + m + " et entre " + m + " et " + g;
        case 16:
        case 17:
        case 18:
            return ecart + p + " et " + m;
        default:
            return {};
    }
}

std::vector<TPaireMarquee> PairesChrono(const std::vector<TNonChrono>& liste) {
    std::vector<TPaireMarquee> paires;
    for (const TNonChrono& non : liste) {
        if (const auto noms = DecouperPaire(non.Item)) {
            paires.push_back({noms->Premier, noms->Second, kNon});
        }
    }
    return paires;
}

}  // namespace amarovelis
