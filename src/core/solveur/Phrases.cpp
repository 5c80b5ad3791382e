/*
 * Builds the French sentences that explain a step, from a single mark up to a whole hypothesis
 * with its chain of links. A cell is first turned into its two elements, which are named and
 * joined by a verb whose mood tells a fact from a supposition. Hypotheses are told recursively,
 * because a link may carry a chain of its own. Clue numbers go through a per-thread numbering that
 * a scope object can replace for a while.
 */
#include "Phrases.hpp"

#include <cstddef>

#include "Trouvaille.hpp"
#include "solveur/Permis.hpp"

namespace amarovelis::solveur {

std::string NomElement(const TDocGrille& doc, int r, int e) {
    return NomAffiche(doc.Element(r, e).str());
}

std::string PhraseCase(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(doc.Forme, cellule);
    return NomElement(doc, p.A, p.a) + (marque == kOui ? " va avec " : " ne va pas avec ") +
           NomElement(doc, p.B, p.b);
}

std::string PhraseSupposee(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(doc.Forme, cellule);
    return "Si " + NomElement(doc, p.A, p.a) +
           (marque == kOui ? " allait avec " : " n'allait pas avec ") + NomElement(doc, p.B, p.b);
}

std::string PhraseConditionnelle(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(doc.Forme, cellule);
    return NomElement(doc, p.A, p.a) + (marque == kOui ? " irait avec " : " n'irait pas avec ") +
           NomElement(doc, p.B, p.b);
}

std::string NomCoup(const TDocGrille& doc, const TCellule& cellule, TMarque marque) {
    const TPaire p = PaireDe(doc.Forme, cellule);
    return NomElement(doc, p.A, p.a) + " \u2021 " + NomElement(doc, p.B, p.b) + " = " +
           std::string(1, marque);
}

namespace {

// Points at the caller's vector without owning it; null means clues are numbered by rank.
thread_local const std::vector<int>* numerotation = nullptr;

// With numbers {2, 5, 9}, index 1 reads as 5. An index outside the vector falls back to its rank,
// so index 3 reads as 4.
int Numero(int index) {
    if (numerotation != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < numerotation->size()) {
        return (*numerotation)[static_cast<std::size_t>(index)];
    }
    return index + 1;
}

}  // namespace

// Keeps the address, not a copy, so the vector must outlive this object. The previous pointer is
// saved first, which lets scopes nest as long as they end in reverse order.
TNumerotationIndices::TNumerotationIndices(const std::vector<int>& numeros)
    : precedente_(numerotation) {
    numerotation = &numeros;
}

TNumerotationIndices::~TNumerotationIndices() {
    numerotation = precedente_;
}

std::string NomIndice(int index) {
    return "l'indice " + std::to_string(Numero(index));
}

// A single clue takes the singular form. The list is expected not to be empty: Par and Contredit
// test for that before calling.
std::string NomIndices(const std::vector<int>& index) {
    if (index.size() == 1) {
        return NomIndice(index.front());
    }
    std::vector<std::string> numeros;
    for (const int i : index) {
        numeros.push_back(std::to_string(Numero(i)));
    }
    return "les indices " + Enumerer(numeros);
}

namespace {

// What a link rests on, as a chain names it: « par la règle B », « par
// l'indice 3 », « par recoupement » for the board's marks alone.
std::string Par(const TEtape& maillon) {
    // A rule takes precedence over clues when a link carries both.
    if (maillon.Regle != 0) {
        return std::string("par la r\u00e8gle ") + maillon.Regle;
    }
    if (!maillon.Indices.empty()) {
        return "par " + NomIndices(maillon.Indices);
    }
    return "par recoupement";
}

// What the contradiction goes against: « l'indice 5 », « la règle A »; empty
// for the board's marks alone.
std::string Contredit(const TEtape& maillon) {
    if (maillon.Regle != 0) {
        return std::string("la r\u00e8gle ") + maillon.Regle;
    }
    if (!maillon.Indices.empty()) {
        return NomIndices(maillon.Indices);
    }
    return "";
}

// Declared ahead because Maillon and Supposition call each other, once per level of nested
// hypothesis.
std::string Supposition(const TDocGrille& doc, const TEtape& etape, bool dedans);

std::string Maillon(const TDocGrille& doc, const TEtape& m) {
    // Tested first, since a contradiction is worded by what it goes against and not by its own
    // mark. A link with a chain comes next and is told whole, in brackets.
    if (m.Contradiction) {
        const std::string contre = Contredit(m);
        return contre.empty() ? "ce qui est impossible" : "ce qui contredit " + contre;
    }
    if (!m.Chaine.empty()) {
        return "(" + Supposition(doc, m, true) + ")";
    }
    return Par(m) + ", " + PhraseConditionnelle(doc, m.Proposition.Cellule, m.Proposition.Marque);
}

// « Si Bruno allait avec Zèbre : par la règle B, Bruno n'irait pas avec Chat,
// ce qui contredit l'indice 1. Donc Bruno ne va pas avec Zèbre »; inside a
// hypothesis, « si de plus … ; donc Bruno n'irait pas avec Vert ».
std::string Supposition(const TDocGrille& doc, const TEtape& etape, bool dedans) {
    // The proposition holds the conclusion, so what was supposed is the opposite mark: a step
    // concluding "N" opens with « Si … allait avec … ».
    const TMarque supposee = etape.Proposition.Marque == kOui ? kNon : kOui;
    std::string texte = PhraseSupposee(doc, etape.Proposition.Cellule, supposee);
    if (dedans) {
        // Drops the two letters of "Si" and keeps the space after them, giving « si de plus Bruno
        // allait … ».
        texte = "si de plus" + texte.substr(2);
    }
    // The contradiction is set aside so that it closes the sentence wherever it stands in the
    // chain; if there were several, the last would be told.
    const TEtape* fin = nullptr;
    std::string liens;
    for (const TEtape& m : etape.Chaine) {
        if (m.Contradiction) {
            fin = &m;
        } else {
            liens += (liens.empty() ? "" : " ; ") + Maillon(doc, m);
        }
    }
    if (liens.empty()) {
        // Nothing drawn: the supposed mark goes against the clue itself.
        const std::string contre = fin != nullptr ? Contredit(*fin) : "";
        // The plural applies only when clues are what is named. A rule is named alone, so it stays
        // singular even if the link also lists several clues.
        const bool plusieurs = fin != nullptr && fin->Regle == 0 && fin->Indices.size() > 1;
        texte += contre.empty() ? ", ce serait impossible"
                 : plusieurs    ? ", " + contre + " seraient contredits"
                                : ", " + contre + " serait contredit";
    } else {
        texte += " : " + liens;
        if (fin != nullptr) {
            texte += ", " + Maillon(doc, *fin);
        }
    }
    // Inside another hypothesis the conclusion still depends on the outer one, hence the
    // conditional. At the outer level it is established and takes the indicative.
    return texte + (dedans ? " ; donc " + PhraseConditionnelle(doc, etape.Proposition.Cellule,
                                                               etape.Proposition.Marque)
                           : ". Donc " + PhraseCase(doc, etape.Proposition.Cellule,
                                                    etape.Proposition.Marque));
}

}  // namespace

std::string PhraseMaillon(const TDocGrille& doc, const TEtape& maillon) {
    return Maillon(doc, maillon);
}

std::string PhraseHypothese(const TDocGrille& doc, const TEtape& etape) {
    return Supposition(doc, etape, false);
}

}  // namespace amarovelis::solveur
