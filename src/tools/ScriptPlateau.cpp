#include "ScriptPlateau.hpp"

#include <cstddef>
#include <utility>

#include "Cp1252.hpp"
#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Ecarts.hpp"
#include "LectureScript.hpp"
#include "Partie.hpp"
#include "Trouvaille.hpp"

namespace amarovelis::outil {

namespace {

using TLue = std::variant<TInstruction, std::string>;

// "c.e": category 1 to 4, element 1 to 5.
bool LireElement(std::string_view champ, int& rubrique, int& element) {
    if (champ.size() != 3 || champ[1] != '.' || champ[0] < '1' || champ[0] > '9' ||
        champ[2] < '1' || champ[2] > '5') {
        return false;
    }
    rubrique = champ[0] - '0';
    element = champ[2] - '0';
    return true;
}

TLue LireEcart(const std::vector<std::string_view>& champs) {
    if (champs.size() != 6) {
        return std::string(
            "ecart attend cinq champs : ÉCART (1 à 4 ou ?), RUBRIQUE ordonnée, ÉLÉMENT (1), "
            "ÉLÉMENT (2) écrits rubrique.élément, SENS (petit ou inconnu).");
    }
    TInstruction instruction;
    instruction.Ordre = TOrdre::Ecart;
    TQuestionEcart& q = instruction.Ecart;
    const std::string_view ecart = champs[1];
    if (ecart.size() != 1 || ((ecart[0] < '1' || ecart[0] > '4') && ecart[0] != '?')) {
        return "écart « " + std::string(ecart) + " » : 1 à 4 ou ? attendu.";
    }
    q.Ecart = ecart[0] == '?' ? 0 : ecart[0] - '0';
    const std::string_view chrono = champs[2];
    if (chrono.size() != 1 || chrono[0] < '1' || chrono[0] > '0' + kNombreRubriques) {
        return "rubrique « " + std::string(chrono) + " » : elle n'existe pas (1 à 4).";
    }
    q.Chrono = chrono[0] - '0';
    for (int k = 0; k < 2; ++k) {
        int& rubrique = k == 0 ? q.Rubrique1 : q.Rubrique2;
        int& element = k == 0 ? q.Element1 : q.Element2;
        const std::string_view champ = champs[static_cast<std::size_t>(3 + k)];
        if (!LireElement(champ, rubrique, element) || rubrique > kNombreRubriques) {
            return "élément « " + std::string(champ) +
                   " » : rubrique.élément attendu, rubrique 1 à 4 et élément 1 à 5.";
        }
    }
    if (champs[5] != "petit" && champs[5] != "inconnu") {
        return "sens « " + std::string(champs[5]) + " » : petit ou inconnu attendu.";
    }
    q.SensConnu = champs[5] == "petit";
    return instruction;
}

void Ecrire(std::ostream& sortie, std::string_view utf8) {
    sortie.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    sortie << '\n';
}

void ListerTrouvailles(const TInstruction& instruction, const std::vector<TTrouvaille>& liste,
                       std::ostream& sortie) {
    sortie << "ligne " << instruction.NumeroLigne << " : " << liste.size() << '\n';
    for (const TTrouvaille& t : liste) {
        Ecrire(sortie, Cp1252VersUtf8(t.Item));
    }
}

std::vector<TTrouvaille> Chercher(const TDocGrille& doc, const TInstruction& instruction,
                                  TEtatEcart& etat) {
    if (instruction.Ordre == TOrdre::Deductions) {
        return ChercherDeductions(doc);
    }
    std::vector<TTrouvaille> liste;
    ChercherEcart(doc, instruction.Ecart, etat, liste);
    return liste;
}

}  // namespace

std::optional<TLue> LireLignePlateau(const std::vector<std::string_view>& champs) {
    if (champs[0] == "ecart") {
        return LireEcart(champs);
    }
    if (champs[0] == "deductions") {
        if (champs.size() != 1) {
            return TLue(std::string("deductions ne prend aucun champ."));
        }
        TInstruction instruction;
        instruction.Ordre = TOrdre::Deductions;
        return TLue(instruction);
    }
    return std::nullopt;
}

std::optional<TErreurScript> VerifierLignesPlateau(const TDocGrille& doc,
                                                   const std::vector<TInstruction>& instructions) {
    for (const TInstruction& instruction : instructions) {
        if (instruction.Ordre != TOrdre::Ecart) {
            continue;
        }
        const TQuestionEcart& q = instruction.Ecart;
        if (!EstOrdonnee(doc, q.Chrono)) {
            return TErreurScript{instruction.NumeroLigne,
                                 "la rubrique " + std::to_string(q.Chrono) + " « " +
                                     Cp1252VersUtf8(doc.Rubrique(q.Chrono)) +
                                     " » n'est pas ordonnée."};
        }
        for (const auto& [r, e] : {std::pair{q.Rubrique1, q.Element1}, {q.Rubrique2, q.Element2}}) {
            if (doc.Element(r, e).empty()) {
                return TErreurScript{instruction.NumeroLigne, "l'élément " + std::to_string(r) +
                                                                  "." + std::to_string(e) +
                                                                  " n'a pas de nom."};
            }
        }
    }
    return std::nullopt;
}

TResultatCommande JouerLignePlateau(TPartie& partie, const TRegles& regles,
                                    const TInstruction& instruction, std::ostream& sortie) {
    // One working state per line: a line composes its sentence anew, and
    // each search overwrites what it reads of the state.
    TEtatEcart etat;
    const std::vector<TTrouvaille> liste = Chercher(partie.Document(), instruction, etat);
    ListerTrouvailles(instruction, liste, sortie);
    if (liste.empty()) {
        return {};
    }
    const TResultatCommande resultat = partie.PlacerPaires(PairesDe(liste), regles);
    if (!Chercher(partie.Document(), instruction, etat).empty()) {
        Ecrire(sortie, instruction.Ordre == TOrdre::Deductions
                           ? "Attention, de nouvelles déductions ont été découvertes."
                           : "Attention, de nouvelles informations sur l'écart ont été "
                             "découvertes.");
    }
    return resultat;
}

}  // namespace amarovelis::outil
